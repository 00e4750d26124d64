/*
 * Loads the weapon's stat asset and drives its optional slash effect: InitEffect ties the effect
 * to a bone of the figure, and ActiveEffect switches it.
 */
#include "menus/preview/BaseMeleeWeaponPreview.h"

#include "engine/anim/BoneFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(BaseMeleeWeaponPreview)

void BaseMeleeWeaponPreview::Awake() {
    if (!statsPath.empty()) baseStats = SO_MeleeWeaponStats::Load(statsPath);
    if (!baseStats)
        engine::Log::Error("Melee weapon preview " + std::to_string(id) + ": no stat asset at \"" + statsPath + "\"");
}

void BaseMeleeWeaponPreview::ActiveEffect(bool isActive) {
    if (windEffect) windEffect->Active(isActive);
}

void BaseMeleeWeaponPreview::InitEffect(engine::SkeletonAnimation* skeleton, const std::string& boneName) {
    if (!windEffect || !skeleton) return;
    // An existing follower is reused, so a repeated call changes its target instead of adding a
    // second one.
    auto* follower = windEffect->GetComponent<engine::BoneFollower>();
    if (!follower) follower = windEffect->gameObject()->AddComponent<engine::BoneFollower>();
    // Once detached, the effect no longer moves with the weapon; the follower places it.
    windEffect->transform()->SetParent(nullptr);
    follower->Set(skeleton, boneName);
}
