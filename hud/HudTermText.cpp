/*
 * Refresh looks up term's translation and passes it to DisplayText for the Text beside it.
 */
#include "hud/HudTermText.h"

#include "core/DisplayText.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(HudTermText)

void HudTermText::Refresh() {
    if (auto* text = GetComponent<engine::Text>()) DisplayText::Set(text, engine::Localization::GetTranslation(term));
}
