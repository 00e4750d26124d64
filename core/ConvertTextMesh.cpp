/*
 * Replaces the label's text with its shaped form in Start; without a world text it logs an error
 * and changes nothing.
 */
#include "core/ConvertTextMesh.h"

#include "core/DebugCustom.h"
#include "core/Fa.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"

REGISTER_COMPONENT(ConvertTextMesh)

void ConvertTextMesh::Start() {
    auto* label = GetComponent<engine::WorldText>();
    if (!label) {
        DebugCustom::LogError("[ConvertTextMesh] No world text on the object=" + name());
        return;
    }
    label->SetText(Fa::faConvert(label->text));
}
