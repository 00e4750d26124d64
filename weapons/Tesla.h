#pragma once
// The Tesla gun's lightning: a beam along the aim to the view's edge or the
// first obstacle; the enemy it strikes is the victim, and up to three bolts
// chain from it to the nearest enemies ahead of the hero and on screen. Each
// tick one record of the hero strikes them all and spends one unit of
// ammunition, when it struck anyone.
#include <array>
#include <vector>

#include "battle/BaseUnit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "weapons/BaseLightning.h"

class GunTesla;
class TeslaSub;

class Tesla : public BaseLightning {
public:
    static constexpr int kMaxChain = 3;
    static constexpr float kOnScreenMargin = 0.5f;
    static constexpr float kFallbackTick = 0.15f;

    engine::TemplateRef teslaSubPrefab;
    engine::Ref<engine::Transform> hitEffect;
    engine::LayerMask stopLayerMask;
    GunTesla* gun = nullptr;
    engine::AudioClipPtr soundActive;
    std::vector<engine::Ref<TeslaSub>> subs;
    float range = 10;
    float timerApplyDamage = 0;
    engine::Ref<BaseUnit> victim;
    engine::RaycastHit2D hit;
    engine::Ref<engine::AudioSource> audio;

    static void DeclareFields(engine::Fields<Tesla>& f) {
        BaseLightning::DeclareFields(f);
        f.Add("teslaSubPrefab", &Tesla::teslaSubPrefab)
            .Add("hitEffect", &Tesla::hitEffect)
            .Add("stopLayerMask", &Tesla::stopLayerMask)
            .Add("soundActive", &Tesla::soundActive);
    }
    const char* TypeName() const override { return "Tesla"; }

    void Awake() override;
    void Start() override;
    void OnEnable() override { timerApplyDamage = 0; }
    void OnDisable() override;
    void LateUpdate() override { ApplyDamage(); }

    void Active(bool isActive);
    void Trigger() override;
    // Up to the chain count of enemies ahead of the hero and on screen,
    // nearest to the victim first (ties keep the registry's order). The
    // list is reused between calls.
    const std::vector<BaseUnit*>& GetNearestEnemies();
    void DeactiveSubTesla();
    void ApplyDamage();
    float TickInterval() const;
    int ChainCount() const;

private:
    void CreateSubs();
    std::vector<BaseUnit*> nearest_;
    std::vector<float> nearestDistance_;
    std::vector<BaseUnit*> units_;
};
