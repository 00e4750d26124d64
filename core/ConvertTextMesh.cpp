#include "core/ConvertTextMesh.h"

#include "core/DebugCustom.h"
#include "core/Fa.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/WorldText.h"

REGISTER_COMPONENT(ConvertTextMesh)

void ConvertTextMesh::Start() {
    auto* label = GetComponent<engine::WorldText>();
    if (!label) {
        DebugCustom::LogError("[ConvertTextMesh] No world text on the object=" + name());
        return;
    }
    label->SetText(Fa::faConvert(label->text));
}
