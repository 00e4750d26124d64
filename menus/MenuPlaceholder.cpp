/*
 * Builds one line from the player's currencies at start and sends it to the log and, if set, to
 * the text field. Missing player data gives a fixed message instead of a null access.
 */
#include "menus/MenuPlaceholder.h"

#include <string>

#include "core/DebugCustom.h"
#include "data/GameData.h"

REGISTER_COMPONENT(MenuPlaceholder)

void MenuPlaceholder::Start() {
    const _PlayerResourcesData* r = GameData::playerResources.get();
    const std::string text = r == nullptr ? std::string("NO PLAYER DATA")
                                          : "COIN " + std::to_string(r->coin) + "   GEM " + std::to_string(r->gem) +
                                                "   MEDAL " + std::to_string(r->medal) + "   TICKET " +
                                                std::to_string(r->tournamentTicket);
    DebugCustom::Log("[Menu] " + text);
    if (textResources) textResources->SetText(text);
}
