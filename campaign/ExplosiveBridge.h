#pragma once
// A bridge with charges: the hero's touch reddens it, starts the charges'
// "C4" clip and blows it half a second later. It is armed once: landing on it
// again never puts the blast off.
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"

class ExplosiveBridge : public engine::Component {
public:
    float delayExplode = 0.5f;
    std::vector<engine::Ref<engine::ClipAnimation>> c4;
    engine::Ref<engine::SpriteRenderer> sprite;

    static void DeclareFields(engine::Fields<ExplosiveBridge>& f) {
        f.Add("delayExplode", &ExplosiveBridge::delayExplode).Add("c4", &ExplosiveBridge::c4);
    }
    const char* TypeName() const override { return "ExplosiveBridge"; }

    bool IsArmed() const { return armed_; }
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void Arm();
    void Explode();

private:
    bool armed_ = false;
};
