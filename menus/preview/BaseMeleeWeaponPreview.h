#pragma once
// A melee weapon of the weapon preview: its look, its kind (which swing the
// figure plays) and the battle's stat asset for its rate. A swing hurts
// nobody: the dummy does not react to it.
#include <memory>
#include <string>

#include "data/SO_MeleeWeaponStats.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "weapons/MeleeWeaponType.h"
#include "weapons/WindBlade.h"

class BaseMeleeWeaponPreview : public engine::Component {
public:
    int id = 0;
    MeleeWeaponType type = MeleeWeaponType::Knife;
    std::string statsPath;
    std::shared_ptr<const SO_MeleeWeaponStats> baseStats;
    engine::Ref<WindBlade> windEffect;

    static void DeclareFields(engine::Fields<BaseMeleeWeaponPreview>& f) {
        f.Add("id", &BaseMeleeWeaponPreview::id)
            .Add("meleeWeaponType", &BaseMeleeWeaponPreview::type)
            .Add("stats", &BaseMeleeWeaponPreview::statsPath)
            .Add("windEffect", &BaseMeleeWeaponPreview::windEffect);
    }
    const char* TypeName() const override { return "BaseMeleeWeaponPreview"; }

    void Awake() override;

    virtual void ActiveEffect(bool isActive);
    // The slash follows the figure's bone from the root of the scene.
    virtual void InitEffect(engine::SkeletonAnimation* skeleton, const std::string& boneName);

    float AttackTimePerSecond() const { return baseStats ? baseStats->AttackTimePerSecond() : 0.0f; }
};
