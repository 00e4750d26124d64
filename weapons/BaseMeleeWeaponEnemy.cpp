/*
 * Attaches an enemy's melee weapon to a skeleton bone: Awake finds or adds the follower, and
 * Active binds it and shows the weapon.
 */
#include "weapons/BaseMeleeWeaponEnemy.h"

#include "engine/core/GameObject.h"

REGISTER_COMPONENT(BaseMeleeWeaponEnemy)

void BaseMeleeWeaponEnemy::Awake() {
    if (!bone) bone = gameObject()->GetComponent<engine::BoneFollower>();
    if (!bone) bone = gameObject()->AddComponent<engine::BoneFollower>();
    bone->followLocalScale = false;
}

void BaseMeleeWeaponEnemy::Active(engine::SkeletonAnimation* skeleton, const std::string& knifeBone) {
    // With no skeleton the old binding stays.
    if (engine::BoneFollower* follower = bone.get(); follower && skeleton) follower->Set(skeleton, knifeBone);
    gameObject()->SetActive(true);
}
