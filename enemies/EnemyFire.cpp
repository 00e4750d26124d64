/*
 * Runs a close-range flame soldier whose Fire object is switched on when a target enters the far
 * circle and off when it leaves, when the player dies, or when the soldier dies or is put away.
 * The near circle decides between running in and standing. The shoot clip plays on track 1 over
 * the run and on track 0 when standing.
 */
#include "enemies/EnemyFire.h"

#include <cmath>

#include "battle/PoolingController.h"
#include "core/EventDispatcher.h"
#include "data/StatAssetCache.h"
#include "enemies/Fire.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(EnemyFire)

void EnemyFire::Start() {
    BaseEnemy::Start();
    // A second registration would make one PlayerDie run FlameOff twice.
    if (listening_) return;
    listening_ = true;
    EventDispatcher::Instance()->RegisterListener(
        EventID::PlayerDie, [this](engine::Component*) { FlameOff(); }, this);
}

void EnemyFire::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyFire::FlameOff() {
    if (Fire* f = fire.get()) f->Deactive();
}

void EnemyFire::EmptyTrack1() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetEmptyAnimation(1, 0);
}

void EnemyFire::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    Idle();
    Patrol();
    Attack();
}

void EnemyFire::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    GetCloseToTarget();
}

void EnemyFire::SetCloseRange() {
    const float r = engine::Random::Range(2.0f, 3.0f);
    // One draw sets both values, so the range and the near circle agree: a draw of 2.4 goes to
    // each.
    closeUpRange = r;
    if (NearSensor* near = nearSensor.get()) near->SetRadius(r);
}

void EnemyFire::PlayAnimationShoot(int trackIndex) {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(trackIndex, shoot, true);
}

void EnemyFire::UpdateTransformPoints() {
    BaseEnemy::UpdateTransformPoints();
    Fire* f = fire.get();
    engine::Transform* effect = f ? f->fireEffect.get() : nullptr;
    if (!effect) return;
    engine::Vector3 s = effect->localScale();
    // Only x is set, to 1 or -1, so the flame points the way the soldier faces; y and z keep their
    // scale.
    s.x = IsFacingRight() ? 1.0f : -1.0f;
    effect->SetLocalScale(s);
}

void EnemyFire::OnUnitGetInFarSensor(BaseUnit* unit) {
    SetTarget(unit);
    if (Fire* f = fire.get()) f->Active();
    BaseUnit* t = target.get();
    NearSensor* near = nearSensor.get();
    if (!t) return;
    const engine::Vector3 a = t->transform()->position();
    const engine::Vector3 b = BodyCenterPoint()->position();
    const float d = std::hypot(a.x - b.x, a.y - b.y);
    // With a near radius of 2.5, a target 4 away makes him run and shoot, one 2 away makes him
    // stand and shoot. A unit that cannot move, or has no near sensor, also stands.
    if (near && d > near->Radius() && canMove) {
        flagGetCloseToTarget = true;
        PlayAnimationMoveFast();
        PlayAnimationShoot(1);
    } else {
        PlayAnimationShoot(0);
    }
}

void EnemyFire::OnUnitGetOutFarSensor(BaseUnit* unit) {
    FlameOff();
    if (!canMove) {
        CancelCombat();
        return;
    }
    BaseEnemy::OnUnitGetOutFarSensor(unit);
    EmptyTrack1();
}

void EnemyFire::OnUnitGetInNearSensor(BaseUnit* unit) {
    if (canMove) {
        flagGetCloseToTarget = false;
        PlayAnimationIdle();
        StopMoving();
        // Shooting moves to track 0 before track 1 is emptied, so the shoot clip is not left
        // without a track.
        PlayAnimationShoot(0);
        EmptyTrack1();
    }
    if (!unit) return;
    for (const auto& v : nearbyVictims)
        if (v.get() == unit) return;
    nearbyVictims.emplace_back(unit);
}

void EnemyFire::OnUnitGetOutNearSensor(BaseUnit* unit) {
    if (canMove) {
        // The sensor stays off for 0.5 s, and the chase flag is set only once it is back on.
        if (NearSensor* near = nearSensor.get()) near->gameObject()->SetActive(false);
        StartCoroutine(DelayAction(
            [this] {
                if (NearSensor* near = nearSensor.get()) near->gameObject()->SetActive(true);
                PlayAnimationMoveFast();
                PlayAnimationShoot(1);
                flagGetCloseToTarget = true;
                flagMove = true;
            },
            engine::WaitForSeconds{kSensorReshowDelay}));
    }
    // References whose unit no longer exists are dropped in the same pass.
    std::erase_if(nearbyVictims, [unit](const engine::Ref<BaseUnit>& v) { return !v || v.get() == unit; });
}

void EnemyFire::Die() {
    // The flame dies with its soldier and takes its slow with it.
    FlameOff();
    BaseEnemy::Die();
    EventDispatcher::Instance()->PostEvent(EventID::KillEnemyFire, this);
}

void EnemyFire::Deactive() {
    // A unit can be put away without dying, so Die alone would not put out the flame.
    FlameOff();
    BaseEnemy::Deactive();
}

BaseEnemy* EnemyFire::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyFire* pooled = PoolingController::Instance()->poolEnemyFire.New()) return pooled;
    }
    return MakeFromPrefab<EnemyFire>();
}

void EnemyFire::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyFire.Store(this);
}
