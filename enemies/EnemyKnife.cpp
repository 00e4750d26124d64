/*
 * Runs a melee soldier that closes in, slashes and hurts whoever is near when the blade lands.
 * Attack starts the slash and sets flagKnife; the skeleton's slash event deals the damage, and the
 * end of the animation clears the flag so that it can move and strike again. The skin depends on
 * game mode and map, and one variant also swaps the animation names that these steps compare
 * against.
 */
#include "enemies/EnemyKnife.h"

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemyLoadout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/BaseMeleeWeaponEnemy.h"
#include "weapons/WindBlade.h"

REGISTER_COMPONENT(EnemyKnife)

void EnemyKnife::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyKnife::UseShieldVariant() {
    isShield = true;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetSkin(skinMap2);
    // The names change together with the skin. HandleAnimationCompleted compares with meleeAttack,
    // so a shield slash that kept the old name there would leave flagKnife set.
    meleeAttack = meleeAttackShield;
    idle = idleShield;
    move = walkShield;
    moveFast = runShield;
    dieAnimationNames = dieShieldAnimationNames;
}

void EnemyKnife::InitSkin() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    int pick = -1;
    if (GameData::mode == GameMode::Campaign) {
        if (GameData::currentStage) {
            // Map numbers start at 1 and picks at 0: a stage on map 2 gives 1, the shield variant.
            // A missing stage or an id that fails to parse leaves -1, which keeps the default
            // skin, as does map 4 or above.
            if (const auto number = MapUtils::ParseStageId(GameData::currentStage->id)) pick = number->map - 1;
        }
    } else if (GameData::mode == GameMode::Survival) {
        pick = engine::Random::Range(0, 2);
    }
    if (!defaultSkin.empty()) anim->SetSkin(defaultSkin);
    // An unset skin name also falls through to the default, and with it the shield animations are
    // skipped.
    if (pick == 1 && !skinMap2.empty()) {
        UseShieldVariant();
    } else if (pick == 0 && !skinMap1.empty()) {
        anim->SetSkin(skinMap1);
    } else if (pick == 2 && !skinMap3.empty()) {
        anim->SetSkin(skinMap3);
    }
}

void EnemyKnife::InitWeapon() {
    if (knifePrefabs.empty()) {
        DebugCustom::LogError("Gun prefabs length = 0");
        return;
    }
    // The list size is passed in to get an index for it, which is why the empty list is turned
    // away first.
    const int index = EnemyLoadout::MapIndex(static_cast<int>(knifePrefabs.size()));
    BaseMeleeWeaponEnemy* made =
        EnemyLoadout::Make<BaseMeleeWeaponEnemy>(knifePrefabs[static_cast<size_t>(index)], transform(), "EnemyKnife");
    if (!made) return;
    knife = made;
    made->Active(skeletonAnimation.get(), knifeBone);
}

void EnemyKnife::InitSortingLayerSkeleton() {
    const int order = engine::Random::Range(200, 699);
    if (BaseMeleeWeaponEnemy* k = knife.get()) EnemyLoadout::SetSpriteOrder(k->gameObject(), order);
    EnemyLoadout::SetOrder(frontWeaponParts, order + 1);
    EnemyLoadout::SetOrder(behindWeaponParts, order - 1);
}

void EnemyKnife::SetCloseRange() {
    // One roll sets both the stopping range and the near sensor's radius, so they agree; it also
    // keeps a group from stopping at one distance.
    const float r = engine::Random::Range(1.0f, 1.6f);
    closeUpRange = r;
    if (NearSensor* near = nearSensor.get()) near->SetRadius(r);
}

void EnemyKnife::Renew() {
    BaseEnemy::Renew();
    canJump = true;
    // A soldier put away in mid-slash would otherwise return unable to attack.
    flagKnife = false;
}

void EnemyKnife::Active(const EnemySpawnData& spawnData) {
    BaseEnemy::Active(spawnData);
    canMove = true;
    canJump = true;
}

void EnemyKnife::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    Idle();
    Patrol();
    Attack();
}

void EnemyKnife::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    // No approach or new slash starts until the current slash animation ends.
    if (flagKnife) return;
    GetCloseToTarget();
    // Still closing in, so no slash yet; the attack clock is left alone and the first slash can
    // come on arrival.
    if (flagGetCloseToTarget) return;
    const double now = engine::Time::time;
    if (now - lastTimeAttack > stats.AttackRate()) {
        flagKnife = true;
        // Timed from the start of the slash: with a rate of 1.5 and a slash at 10.0, the next
        // needs a time past 11.5 and the animation finished.
        lastTimeAttack = now;
        PlayAnimationMeleeAttack();
        if (WindBlade* wind = windEffect.get()) wind->Active(true);
    }
}

void EnemyKnife::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    // The knife soldier never shoots: only the slash event counts.
    if (isDead || e.name != eventMeleeAttack) return;
    // Counts slashes that reach the event, including those that find no victim.
    ++slashes_;
    if (soundAttack) PlaySound(soundAttack);
    // By index: a victim's death may touch the list.
    for (size_t i = 0; i < nearbyVictims.size(); ++i) {
        BaseUnit* victim = nearbyVictims[i].get();
        // Victims are those near at this moment, not at the start of the slash, so one who has
        // left the list by then takes no damage.
        if (victim && !victim->isDead) victim->TakeDamage(GetCurentAttackData());
    }
}

void EnemyKnife::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead || entry->animationName() != meleeAttack) return;
    flagKnife = false;
    // Empties track 1 at once so that the finished slash pose does not stay over the movement
    // animations.
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetEmptyAnimation(1, 0);
}

void EnemyKnife::Die() {
    BaseEnemy::Die();
    EventDispatcher::Instance()->PostEvent(EventID::KillEnemyKnife, this);
}

BaseEnemy* EnemyKnife::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyKnife* pooled = PoolingController::Instance()->poolEnemyKnife.New()) return pooled;
    }
    return MakeFromPrefab<EnemyKnife>();
}

void EnemyKnife::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyKnife.Store(this);
}
