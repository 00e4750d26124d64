#pragma once
// The mech boss's smash hit box: shown while a smash plays, it hurts the hero
// at every contact.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class BossMegatron;

class BossMegatronWeapon : public engine::Component {
public:
    engine::Ref<BossMegatron> boss;

    const char* TypeName() const override { return "BossMegatronWeapon"; }
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Show(bool show);
    int hits() const { return hits_; }

private:
    int hits_ = 0;
};
