#pragma once
// A scenery switch: the hero walking in shows and hides scenery (a gate
// closing behind him) and moves the camera's left limit up to a point, once.
// Only the hero's body (the collider tagged "Player") acts on it; anything
// else passing through leaves it armed: the zone's soldiers and the coins
// they drop reach it before the hero does, and spending it on them left the
// scenery unchanged in every battle.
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
    bool used_ = false;
};
