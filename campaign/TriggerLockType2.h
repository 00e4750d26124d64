#pragma once
// A scenery switch: the hero walking in shows and hides scenery (a gate
// closing behind him) and moves the camera's left limit up to a point. It
// acts on its first contact only: anything else touching it first spends it
// without a change. A part of the hero's own (his melee sensor, reaching out
// before his body) is not "anything else" and leaves it armed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class TriggerLockType2 : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objShow, objHide;
    engine::Ref<engine::Transform> cameraMarginPoint;

    static void DeclareFields(engine::Fields<TriggerLockType2>& f) {
        f.Add("objShow", &TriggerLockType2::objShow)
            .Add("objHide", &TriggerLockType2::objHide)
            .Add("cameraMarginPoint", &TriggerLockType2::cameraMarginPoint);
    }
    const char* TypeName() const override { return "TriggerLockType2"; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Collider2D* col_ = nullptr;
};
