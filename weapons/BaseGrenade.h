#pragma once
// A thrown grenade (every grenade id): a pooled physics object that explodes
// at once on an enemy, or half a second after touching anything else but the
// hero, and hurts every unit in its radius with a distance falloff.
#include <array>
#include <memory>

#include "battle/AttackData.h"
#include "data/SO_GrenadeStats.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/BaseWeapon.h"

class BaseGrenade : public BaseWeapon {
public:
    static constexpr const char* kDefaultStatsPath = "Scriptable Object/Grenade/Grenade Base/grenade_base_lv{0}";
    static constexpr size_t kMaxVictims = 10;
    // Stocked at the first throw: grenades in the air and blast texts on screen.
    static constexpr size_t kStockGrenades = 1, kStockTexts = 2;

    std::shared_ptr<const SO_GrenadeStats> baseStats;
    engine::TemplateRef effectTextPrefab;
    engine::LayerMask layerVictim;
    bool isExploding = false;
    AttackData attackData;
    std::array<engine::Collider2D*, kMaxVictims> victims{};
    engine::Ref<engine::Rigidbody2D> rigid;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        BaseWeapon::DeclareFields(f);
        f.Add("effectTextPrefab", &BaseGrenade::effectTextPrefab).Add("layerVictim", &BaseGrenade::layerVictim);
    }
    const char* TypeName() const override { return "BaseGrenade"; }

    void ApplyOptions(BaseUnit*) override {}
    // The stats through the grenade table's path for this id, as the menu
    // reads them; the shared grenade path when the table has no entry.
    void LoadScriptableObject() override;
    void Attack(const AttackData&) override {}

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // A pooled grenade, or a new one from the template.
    static BaseGrenade* Create(const engine::TemplateRef& prefab);
    virtual void Active(const AttackData& attackData, engine::Vector3 startPoint, engine::Vector2 throwForce,
                        engine::Transform* parent);
    virtual void Deactive();
    // Hurts the units in the circle and posts GrenadeKillEnemyAtOnce with the
    // number of enemies this blast killed, each counted once.
    virtual void Explode();
    void SpawnEffectText();

    // The kill count of the last explosion (tests read it).
    int lastKillCount = 0;

private:
    engine::Coroutine DelayedExplode();
};
