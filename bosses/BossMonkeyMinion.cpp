/*
 * Runs the small ape called by the boss: it walks from the spawn point to a random place, cannot
 * be hurt on the way, then throws stones at its target at a fixed rate. Renew resets a pooled
 * copy, the first UnitUpdate starts the walk, and the walk's completion opens the attack. From
 * then on Attack starts a throw, the animation event releases the stone and the animation's end
 * allows the next throw. The target comes from the boss through SetTarget.
 */
#include "bosses/BossMonkeyMinion.h"

#include <cmath>

#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/StatAssetCache.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/StoneBossMonkeyMinion.h"

REGISTER_COMPONENT(BossMonkeyMinion)

void BossMonkeyMinion::SetPoints(engine::Vector2 left, engine::Vector2 right) {
    mostLeftPoint = left;
    mostRightPoint = right;
    // With points at x 2 and 8 the minion stands somewhere between them, at the height of the left
    // point.
    standPosition = {engine::Random::Range(left.x, right.x), left.y};
}

void BossMonkeyMinion::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void BossMonkeyMinion::Start() {
    BaseEnemy::Start();
    // Pooled minions keep this listener: only a minion in play is put away.
    EventDispatcher::Instance()->RegisterListener(
        EventID::BossMonkeyDie,
        [this](EventDispatcher::Sender) {
            if (gameObject()->activeSelf()) Deactive();
        },
        this);
}

void BossMonkeyMinion::Renew() {
    BaseEnemy::Renew();
    ActiveSensor(false);
    flagThrow = false;
    flagEntrance = true;
    // Lifted in the completion of WalkIn, together with the start of attacks.
    isImmortal = true;
    isReadyAttack = false;
    if (soundAppear) PlaySound(soundAppear);
}

// Falls back to a fresh copy of the prefab when the pool does not exist or returns nothing.
BaseEnemy* BossMonkeyMinion::GetFromPool() {
    if (PoolingController::Exists()) {
        if (BossMonkeyMinion* pooled = PoolingController::Instance()->poolBossMonkeyMinion.New()) return pooled;
    }
    return MakeFromPrefab<BossMonkeyMinion>();
}

void BossMonkeyMinion::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolBossMonkeyMinion.Store(this);
}

void BossMonkeyMinion::UnitUpdate() {
    if (isDead) return;
    if (flagEntrance) WalkIn();
    if (isReadyAttack) {
        UpdateDirection();
        Attack();
    }
}

void BossMonkeyMinion::WalkIn() {
    // Lowered at once, since a second call would start another move on top of the first.
    flagEntrance = false;
    PlayAnimationMove();
    const float x = transform()->position().x;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetFlipX(standPosition.x < x);
    UpdateTransformPoints();
    const float speed = baseStats ? baseStats->MoveSpeed() : 0;
    // Distance over speed gives a steady pace: 6 units at speed 3 take 2 seconds. A speed of zero
    // gives time 0 and avoids the division.
    const float time = speed > 0 ? std::fabs(standPosition.x - x) / speed : 0;
    engine::Tween::Move(transform(), standPosition, time)
        .SetEase(engine::Ease::Linear)
        .SetOwner(this)
        .OnComplete([this] {
            // A minion that died on the way must not be made ready to attack.
            if (isDead) return;
            isReadyAttack = true;
            isImmortal = false;
            PlayAnimationIdle();
        });
}

void BossMonkeyMinion::UpdateDirection() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (anim) {
        if (BaseUnit* t = target.get()) anim->SetFlipX(t->transform()->position().x < transform()->position().x);
    }
    UpdateTransformPoints();
}

void BossMonkeyMinion::UpdateTransformPoints() {
    BaseEnemy::UpdateTransformPoints();
    engine::SpriteRenderer* bar = healthBar.get();
    // The bar has one anchor for each facing, so this has to run after the flip, as it does in
    // UpdateDirection.
    engine::Transform* anchor = IsFacingRight() ? healthBarRight.get() : healthBarLeft.get();
    if (!bar || !anchor) return;
    // Moves the bar's parent if there is one, so that everything under it moves along.
    engine::Transform* holder = bar->transform()->parent() ? bar->transform()->parent() : bar->transform();
    holder->SetPosition(anchor->position());
}

void BossMonkeyMinion::Attack() {
    if (state != EnemyState::Attack) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    // Holds back a new throw until the running animation has ended, even if the wait is already
    // over.
    if (flagThrow) return;
    const double now = engine::Time::time;
    // The rate is used as a gap in seconds between throw starts: with 2, a throw at 10.0 allows
    // the next one after 12.0.
    if (now - lastTimeAttack > stats.AttackRate()) {
        flagThrow = true;
        lastTimeAttack = now;
        PlayAnimationThrow();
    }
}

void BossMonkeyMinion::PlayAnimationThrow() {
    if (soundAttack) PlaySound(soundAttack);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, throwStone, false);
}

void BossMonkeyMinion::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    if (isDead || e.name != eventThrowStone) return;
    BaseUnit* t = LiveTarget();
    // The target can be lost between the start of the throw and this event; then no stone is made,
    // but the animation still ends and frees flagThrow.
    if (!t) return;
    StoneBossMonkeyMinion* stone = nullptr;
    if (PoolingController::Exists()) stone = PoolingController::Instance()->poolStoneBossMonkeyMinion.New();
    if (!stone) {
        engine::GameObject* go = stonePrefab.Instantiate();
        stone = go ? go->GetComponent<StoneBossMonkeyMinion>() : nullptr;
        if (!stone) {
            DebugCustom::LogError("[BossMonkeyMinion] Stone template has no stone: " + stonePrefab.path);
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    const float damage = baseStats ? baseStats->Damage() : 0;
    const AttackData data(this, damage, 0, false, WeaponType::NormalGun, -1);
    const engine::Vector3 centre = t->BodyCenterPoint()->position();
    // Without a start point the stone leaves from the minion's own position.
    engine::Transform* start = stoneStartPoint ? stoneStartPoint.get() : transform();
    stone->Launch(data, start, {centre.x, centre.y}, stoneDirection);
}

void BossMonkeyMinion::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    if (entry->animationName() == throwStone) {
        // Without this reset Attack would return early and the minion would throw once per
        // activation.
        flagThrow = false;
        PlayAnimationIdle();
    }
}
