/*
 * Reads the UI label in Start and writes its shaped text back; an object without a label gets an
 * error line instead.
 */
#include "core/ConvertUIText.h"

#include "core/DebugCustom.h"
#include "core/Fa.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ConvertUIText)

void ConvertUIText::Start() {
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        DebugCustom::LogError("[ConvertUIText] No UI text on the object=" + name());
        return;
    }
    label->SetText(Fa::faConvert(label->text));
}
