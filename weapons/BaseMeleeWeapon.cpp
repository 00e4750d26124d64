/*
 * Loads a melee weapon's level stats and runs its visual extras, the wind effect and the hit text.
 * LoadScriptableObject fetches the asset and works out the strike interval; Init then copies the
 * stats into the shared weapon fields. The effect is bound to a bone by InitEffect and switched by
 * ActiveEffect.
 */
#include "weapons/BaseMeleeWeapon.h"

#include "battle/EffectTextWHAM.h"
#include "battle/PoolingController.h"
#include "data/StatAssetCache.h"
#include "engine/BoneFollower.h"
#include "engine/GameObject.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(BaseMeleeWeapon)

void BaseMeleeWeapon::LoadScriptableObject() {
    if (!*StatsPathFormat()) return;
    const std::string path = StatAssetCache::FormatPath(StatsPathFormat(), {level});
    baseStats = SO_MeleeWeaponStats::Load(path);
    // The rate passes through a check before the division; 2 strikes per second give an interval
    // of 0.5 s.
    if (baseStats)
        attackInterval_ =
            1.0f / WeaponDataCheck::Above(baseStats->AttackTimePerSecond(), 0, 1, path, "_attackTimePerSecond");
}

void BaseMeleeWeapon::Init(int newLevel) {
    LoadOnce(newLevel);
    // Without an asset the fields keep the values they had.
    if (!baseStats) return;
    damage = baseStats->Damage();
    attackTimePerSecond = baseStats->AttackTimePerSecond();
    criticalRate = baseStats->CriticalRate();
    criticalDamageBonus = baseStats->CriticalDamageBonus();
}

void BaseMeleeWeapon::ActiveEffect(bool isActive) {
    if (windEffect) windEffect->Active(isActive);
}

void BaseMeleeWeapon::InitEffect(engine::SkeletonAnimation* skeleton, const std::string& boneName) {
    if (!windEffect) return;
    engine::GameObject* go = windEffect->gameObject();
    // Call this once per effect, as each call adds another follower.
    auto* follower = go->AddComponent<engine::BoneFollower>();
    follower->skeletonAnimation = skeleton;
    follower->boneName = boneName;
    // Detached with its world placement kept, so that the bone moves it and not the weapon.
    go->transform()->SetParent(nullptr, true);
}

void BaseMeleeWeapon::SpawnEffectText(engine::Vector2 position, engine::Transform* parent) {
    EffectTextWHAM* text = PoolingController::Instance()->poolTextWHAM.New();
    // The prefab is used only when the pool has no text to give.
    if (!text && effectTextPrefab) {
        engine::GameObject* go = effectTextPrefab.Instantiate();
        text = go ? go->GetComponent<EffectTextWHAM>() : nullptr;
    }
    if (text) text->Active({position.x, position.y, 0}, parent);
}
