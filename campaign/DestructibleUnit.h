#pragma once
// A breakable crate or barrel: a unit with health that projectiles find by its
// own collider. Destroyed, it plays its effect and, when set to, its blast
// hurts the enemies and obstacles within a unit of it. The blast is marked on
// the hit record so the victims take it although the obstacle is dead; a
// chain of blasts never comes back to an obstacle already destroyed.
#include <array>
#include <string>

#include "battle/BaseUnit.h"
#include "battle/EffectObjectName.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"

class DestructibleUnit : public BaseUnit {
public:
    static constexpr int kMaxVictims = 5;
    static constexpr float kBlastRadius = 1;

    bool isDealDamageAround = false;
    engine::LayerMask layerVictimExplode;
    EffectObjectName destructEffect = EffectObjectName::WoodBoxBroken;
    float yOffsetSpawnEffect = 0;
    engine::Ref<engine::SpriteRenderer> render;
    bool isBlinkingEffect = false;
    // The stat asset (health, blast damage) by resource path.
    std::string statsPath;

    static void DeclareFields(engine::Fields<DestructibleUnit>& f) {
        BaseUnit::DeclareFields(f);
        f.Add("isDealDamageAround", &DestructibleUnit::isDealDamageAround)
            .Add("layerVictimExplode", &DestructibleUnit::layerVictimExplode)
            .Add("destructEffect", &DestructibleUnit::destructEffect)
            .Add("yOffsetSpawnEffect", &DestructibleUnit::yOffsetSpawnEffect)
            .Add("render", &DestructibleUnit::render)
            .Add("statsPath", &DestructibleUnit::statsPath);
    }
    const char* TypeName() const override { return "DestructibleUnit"; }

    void Start() override;
    void EffectTakeDamage() override;
    void Die() override;
    using BaseUnit::TakeDamage;
    void TakeDamage(const AttackData& attackData) override;
    void LoadScriptableObject() override;

protected:
    void UnitUpdate() override;

private:
    void ChangeColorToDefault();
    std::array<engine::Collider2D*, kMaxVictims> victims{};
    // The map it was placed in: it leaves its parent to be its own root, so
    // it goes when that map goes.
    engine::Ref<engine::GameObject> home_;
    bool hadHome_ = false;
};
