/*
 * Writes the translation of its term into the Text beside it; without one, Refresh does nothing.
 */
#include "battle/hud/HudTermText.h"

#include "core/DisplayText.h"
#include "engine/Localization.h"
#include "engine/Text.h"

REGISTER_COMPONENT(HudTermText)

void HudTermText::Refresh() {
    if (auto* text = GetComponent<engine::Text>()) DisplayText::Set(text, engine::Localization::GetTranslation(term));
}
