#pragma once
// The submarine's charge hit box: shown by each charge, it strikes the
// player unit it touches once (damage, a push, a shake) and hides itself.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class BossSubmarine;

class BossSubmarineColliderGore : public engine::Component {
public:
    static constexpr float kPushForce = 6;

    engine::Ref<BossSubmarine> boss;

    const char* TypeName() const override { return "BossSubmarineColliderGore"; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
