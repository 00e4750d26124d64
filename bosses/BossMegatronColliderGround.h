#pragma once
// The mech boss's landing hit box: shown while it comes down from a jump, it
// hurts and knocks down the hero once and hides.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class BossMegatron;

class BossMegatronColliderGround : public engine::Component {
public:
    engine::Ref<BossMegatron> boss;

    const char* TypeName() const override { return "BossMegatronColliderGround"; }
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Show(bool show);
    int hits() const { return hits_; }

private:
    int hits_ = 0;
};
