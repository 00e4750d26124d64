/*
 * Runs a soldier with two weapons, of which one is active at a time. The near sensor drives the
 * choice: entering it lists the unit as a victim and draws the knife, leaving it brings the gun
 * back. Attack then follows isUsingGun, on a separate timer for each weapon. flagKnife spans one
 * slash, from its start in Attack to the end of the melee animation, and blocks any new shot or
 * slash meanwhile. Damage falls in between, on the animation's melee event.
 */
#include "enemies/EnemySniper.h"

#include <cmath>

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/SO_EnemySniperStats.h"
#include "data/StatAssetCache.h"
#include "data/StaticGunData.h"
#include "enemies/EnemyLoadout.h"
#include "engine/anim/BoneDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/BaseMeleeWeaponEnemy.h"
#include "weapons/GunEnemyAWP.h"
#include "weapons/WindBlade.h"

REGISTER_COMPONENT(EnemySniper)

void EnemySniper::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

// Gives 0 when the loaded stats are absent or of another type, which Attack takes as no slashing
// at all.
float EnemySniper::KnifeRate() const {
    const auto* asset = dynamic_cast<const SO_EnemySniperStats*>(baseStats.get());
    return asset ? asset->KnifeAttackTimePerSecond() : 0.0f;
}

void EnemySniper::InitWeapon() {
    const int gunCount = static_cast<int>(gunPrefabs.size());
    // One index serves both weapons, so gun and knife come from the same map. It is bounded by the
    // gun count, hence the second check for knives: with three guns and two knives, index 2 takes
    // gun 2 but falls back to knife 0.
    const int index = EnemyLoadout::MapIndex(gunCount > 0 ? gunCount : static_cast<int>(knifePrefabs.size()));
    if (gunPrefabs.empty()) {
        DebugCustom::LogError("Gun prefabs length = 0");
    } else {
        const size_t i = index < gunCount ? static_cast<size_t>(index) : 0;
        if (GunEnemyAWP* made = EnemyLoadout::Make<GunEnemyAWP>(gunPrefabs[i], transform(), "EnemySniper")) {
            gun = made;
            made->Active(skeletonAnimation.get(), gunBone);
        }
    }
    if (knifePrefabs.empty()) {
        DebugCustom::LogError("Knife prefabs length = 0");
    } else {
        const size_t i = index < static_cast<int>(knifePrefabs.size()) ? static_cast<size_t>(index) : 0;
        if (auto* made = EnemyLoadout::Make<BaseMeleeWeaponEnemy>(knifePrefabs[i], transform(), "EnemySniper")) {
            knife = made;
            made->Active(skeletonAnimation.get(), knifeBone);
        }
    }
}

void EnemySniper::InitSortingLayerSkeleton() {
    const int order = engine::Random::Range(200, 699);
    // Gun and knife can share one order because SwitchWeapon never leaves both active.
    if (GunEnemyAWP* g = gun.get()) {
        if (engine::SpriteRenderer* s = g->spr.get()) s->sortingOrder = order;
    }
    if (BaseMeleeWeaponEnemy* k = knife.get()) EnemyLoadout::SetSpriteOrder(k->gameObject(), order);
    EnemyLoadout::SetOrder(frontWeaponParts, order + 1);
    EnemyLoadout::SetOrder(behindWeaponParts, order - 1);
}

void EnemySniper::SetCloseRange() {
    const float r = engine::Random::Range(0.9f, 1.25f);
    // The stopping range and the sensor get the same radius, so the knife comes out at the
    // distance where the sniper counts as close.
    closeUpRange = r;
    if (NearSensor* near = nearSensor.get()) near->SetRadius(r);
}

void EnemySniper::SwitchWeapon(bool useGun) {
    isUsingGun = useGun;
    if (GunEnemyAWP* g = gun.get()) g->gameObject()->SetActive(useGun);
    if (BaseMeleeWeaponEnemy* k = knife.get()) k->gameObject()->SetActive(!useGun);
    ResetAim();
}

void EnemySniper::ShowLaser(bool isActive) {
    if (GunEnemyAWP* g = gun.get()) g->ActiveLaserAim(isActive);
}

void EnemySniper::Renew() {
    BaseEnemy::Renew();
    // A life that ended in mid-slash may leave this set, and Attack would then refuse both weapons
    // in the next one.
    flagKnife = false;
    SwitchWeapon(true);
    ShowLaser(false);
}

void EnemySniper::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    TrackAimPoint();
    Idle();
    // A sniper that may move walks its patrol legs between fights instead of
    // standing in the walk pose.
    Patrol();
    Attack();
    // Set after Attack, so the sight line follows the target as that call left it.
    if (gun) ShowLaser(static_cast<bool>(target));
}

void EnemySniper::TrackAimPoint() {
    BaseUnit* t = target.get();
    if (!t) {
        ActiveAim(false);
        return;
    }
    // The aim drops when the target is nearly overhead or underfoot, or during a slash. With the
    // sniper at x 10, a target at 10.5 lowers it and one at 9 raises it. The aim bone follows the
    // body in either case.
    ActiveAim(std::fabs(transform()->position().x - t->transform()->position().x) >= 0.7f && !flagKnife);
    if (engine::BoneDriver* driver = aimBone.get()) driver->transform()->SetPosition(t->BodyCenterPoint()->position());
}

void EnemySniper::OnUnitGetInFarSensor(BaseUnit* unit) {
    SetTarget(unit);
    // Cleared so that a new target does not set the sniper running; its Attack never calls
    // GetCloseToTarget.
    flagGetCloseToTarget = false;
}

void EnemySniper::OnUnitGetOutFarSensor(BaseUnit*) { CancelCombat(); }

void EnemySniper::OnUnitGetInNearSensor(BaseUnit* unit) {
    flagGetCloseToTarget = false;
    PlayAnimationIdle();
    StopMoving();
    if (unit) {
        bool listed = false;
        // A unit listed twice would take the damage of one slash twice.
        for (const auto& v : nearbyVictims) listed = listed || v.get() == unit;
        if (!listed) nearbyVictims.emplace_back(unit);
    }
    SwitchWeapon(false);
}

void EnemySniper::OnUnitGetOutNearSensor(BaseUnit* unit) {
    SwitchWeapon(true);
    // References whose unit is gone are dropped along with the one leaving.
    std::erase_if(nearbyVictims, [unit](const engine::Ref<BaseUnit>& v) { return !v || v.get() == unit; });
}

void EnemySniper::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    const double now = engine::Time::time;
    if (isUsingGun) {
        // A slash begun before the hero stepped out must finish before the rifle may fire.
        if (flagKnife) return;
        if (now - lastTimeAttack > stats.AttackRate()) {
            lastTimeAttack = now;
            PlayAnimationShoot(1);
        }
        return;
    }
    const float rate = KnifeRate();
    if (flagKnife || flagGetCloseToTarget || rate <= 0) return;
    // The knife rate counts slashes per second and is inverted, unlike the gun's value, which is
    // compared as seconds: a rate of 2 waits 0.5 s. The test above keeps zero out of the division.
    if (now - lastTimeKnife > 1.0 / rate) {
        flagKnife = true;
        lastTimeKnife = now;
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, meleeAttack, false);
        if (WindBlade* wind = windEffect.get()) wind->Active(true);
    }
}

void EnemySniper::ReleaseAttackAt(BaseUnit* victim) {
    GunEnemyAWP* g = gun.get();
    if (!g) return;
    EnemyLoadout::AimAt(g->firePoint.get(), victim);
    g->Attack(this, victim);
}

void EnemySniper::HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) {
    BaseEnemy::HandleAnimationEvent(entry, e);
    if (isDead || e.name != eventMeleeAttack) return;
    ++slashes_;
    // Each slash hits every living unit in the near circle, not just the target. Going by index
    // keeps the loop valid if a hit changes the list.
    for (size_t i = 0; i < nearbyVictims.size(); ++i) {
        BaseUnit* victim = nearbyVictims[i].get();
        if (victim && !victim->isDead) victim->TakeDamage(GetCurentAttackData());
    }
}

void EnemySniper::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    // Only the end of the slash releases flagKnife; clearing it on another animation would let a
    // second slash cut into the first.
    if (!entry || isDead || entry->animationName() != meleeAttack) return;
    flagKnife = false;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetEmptyAnimation(1, 0);
}

void EnemySniper::TakeDamage(const AttackData& attackData) {
    // Read before the base call, which may set isDead; comparing both values singles out the
    // killing hit.
    const bool wasAlive = !isDead;
    BaseEnemy::TakeDamage(attackData);
    // Only the killing hit counts: later hits on the body are ignored anyway.
    if (!wasAlive || !isDead || attackData.weaponId == -1 || !GameData::staticGunData) return;
    const StaticGunData* gunRecord = GameData::staticGunData->Find(attackData.weaponId);
    if (gunRecord && gunRecord->id == StaticValue::GUN_ID_AWP)
        EventDispatcher::Instance()->PostEvent(EventID::KillEnemySniperByGunAWP, this);
}

void EnemySniper::Die() {
    BaseEnemy::Die();
    // UnitUpdate stops at once for a dead sniper, so the sight line has to be put out here.
    ShowLaser(false);
    EventDispatcher::Instance()->PostEvent(EventID::KillEnemySniper, this);
}

BaseEnemy* EnemySniper::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemySniper* pooled = PoolingController::Instance()->poolEnemySniper.New()) return pooled;
    }
    return MakeFromPrefab<EnemySniper>();
}

void EnemySniper::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemySniper.Store(this);
}
