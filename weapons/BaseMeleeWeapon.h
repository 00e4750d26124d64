#pragma once
// The melee weapon: its per-level stats, the strike sound, the slash effect
// that follows the hero's bone and the "WHAM" text of a killing strike. The
// hero deals the damage; the kinds differ only in their stat path.
#include <memory>
#include <string>

#include "data/SO_MeleeWeaponStats.h"
#include "engine/TemplateRef.h"
#include "weapons/BaseWeapon.h"
#include "weapons/MeleeWeaponType.h"
#include "weapons/WindBlade.h"

namespace engine {
class SkeletonAnimation;
}

class BaseMeleeWeapon : public BaseWeapon {
public:
    std::shared_ptr<const SO_MeleeWeaponStats> baseStats;
    engine::Ref<WindBlade> windEffect;
    MeleeWeaponType type = MeleeWeaponType::Knife;
    engine::TemplateRef effectTextPrefab;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        BaseWeapon::DeclareFields(f);
        f.Add("windEffect", &BaseMeleeWeapon::windEffect)
            .Add("meleeWeaponType", &BaseMeleeWeapon::type)  // "type" names the component
            .Add("effectTextPrefab", &BaseMeleeWeapon::effectTextPrefab);
    }
    const char* TypeName() const override { return "BaseMeleeWeapon"; }

    void Init(int level) override;
    void LoadScriptableObject() override;
    void Attack(const AttackData&) override {}
    virtual void ActiveEffect(bool isActive);
    virtual void InitEffect(engine::SkeletonAnimation* skeleton, const std::string& boneName);
    virtual void SpawnEffectText(engine::Vector2 position, engine::Transform* parent);

    // Seconds between strikes (1 / attacks per second; a bad value is
    // reported when the asset loads and a safe one used).
    float AttackInterval() const { return attackInterval_; }

protected:
    virtual const char* StatsPathFormat() const { return ""; }

private:
    float attackInterval_ = 1;
};
