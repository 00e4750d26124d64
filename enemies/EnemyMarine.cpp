/*
 * Takes an enemy through a scripted entrance and then a chase-and-strike loop. The entrance is a
 * chain of callbacks: the FadeIn tween ends in FadeInDone, whose jump animation ends in
 * DropToWater, whose own tween sets isAppearDone and isReadyAttack and lifts isImmortal. Attack
 * does nothing before that. Afterwards it either moves toward the target or starts a swing; the
 * swing's event deals the damage and its completion clears flagAttack, which allows the next move
 * or swing.
 */
#include "enemies/EnemyMarine.h"

#include <cmath>

#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/StatAssetCache.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(EnemyMarine)

void EnemyMarine::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(kStatsPath, {level}));
}

void EnemyMarine::Start() {
    BaseEnemy::Start();
    // Guards against a second registration should Start run again on the same object.
    if (listening_) return;
    listening_ = true;
    // A pooled marine keeps this listener; it puts away only a marine out.
    EventDispatcher::Instance()->RegisterListener(
        EventID::BossSubmarineDie,
        [this](EventDispatcher::Sender) {
            if (gameObject()->activeInHierarchy()) Deactive();
        },
        this);
}

void EnemyMarine::Active(int unitLevel, engine::Vector2 position, float underWater) {
    BaseEnemy::Active(id, unitLevel, position);
    underWaterY = underWater;
}

// A reused marine has to go through the whole entrance again, so the flags that DropToWater set
// are taken back and it stays immortal until the drop ends. The base call runs first so that these
// values have the last word.
void EnemyMarine::Renew() {
    BaseEnemy::Renew();
    ActiveSensor(false);
    isAppearDone = false;
    flagAttack = false;
    isImmortal = true;
}

BaseEnemy* EnemyMarine::GetFromPool() {
    if (PoolingController::Exists()) {
        if (EnemyMarine* pooled = PoolingController::Instance()->poolEnemyMarine.New()) return pooled;
    }
    return MakeFromPrefab<EnemyMarine>();
}

void EnemyMarine::Deactive() { BaseEnemy::Deactive(); }

void EnemyMarine::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolEnemyMarine.Store(this);
}

void EnemyMarine::FadeIn() {
    // Hides the marine at once, before the tween makes its first step.
    AlphaSetter(0);
    engine::Tween::Float(this, 0, 1, kFadeTime, [this](float a) { AlphaSetter(a); }).OnComplete([this] {
        FadeInDone();
    });
}

void EnemyMarine::FadeInDone() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, jumpForward, false);
}

void EnemyMarine::DropToWater() {
    PlayAnimationIdle();
    // While the tween owns the height, gravity and leftover jump velocity must not move the body,
    // and with the colliders off nothing can block the drop. The completion callback undoes all of
    // this, so a drop that never completes would leave the marine immortal and without colliders.
    if (engine::Rigidbody2D* body = rigid.get()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
    }
    if (engine::Collider2D* c = bodyCollider.get()) c->gameObject()->SetActive(false);
    if (engine::Collider2D* c = footCollider.get()) c->gameObject()->SetActive(false);
    engine::Tween::MoveY(transform(), underWaterY, kDropTime).SetOwner(this).OnComplete([this] {
        if (engine::Rigidbody2D* body = rigid.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        if (engine::Collider2D* c = bodyCollider.get()) c->gameObject()->SetActive(true);
        if (engine::Collider2D* c = footCollider.get()) c->gameObject()->SetActive(true);
        isReadyAttack = true;
        isAppearDone = true;
        isImmortal = false;
    });
}

void EnemyMarine::UnitUpdate() {
    if (isDead || !isReadyAttack) return;
    Attack();
}

bool EnemyMarine::IsTargetInCloseRange() const {
    BaseUnit* t = target.get();
    if (!t) return false;
    const engine::Vector3 c = BodyCenterPoint()->position();
    const engine::Vector3 p = t->transform()->position();
    const float dx = c.x - p.x, dy = c.y - p.y;
    // Squares are compared, so 1.3 means a reach of about 1.14 units from this body centre to the
    // target's own position. A target 1 across and 0.5 down gives 1.25 and is in reach; 1 across
    // and 0.6 down gives 1.36 and is not.
    return dx * dx + dy * dy < kCloseRangeSqr && std::fabs(dy) < kCloseRangeHeight;
}

void EnemyMarine::Attack() {
    if (state != EnemyState::Attack || !isAppearDone) return;
    if (!LiveTarget()) {
        CancelCombat();
        return;
    }
    // During a swing the marine neither turns nor walks.
    if (flagAttack) return;
    UpdateDirection();
    if (IsTargetInCloseRange()) {
        const double now = engine::Time::time;
        if (now - lastTimeAttack > stats.AttackRate()) {
            lastTimeAttack = now;
            PlayAnimationIdle();
            StopMoving();
            flagAttack = true;
            // Track 1 plays the swing over the idle animation on track 0.
            if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, meleeAttack, false);
        }
        // Returns even while the attack interval is still running, so within reach no new move is
        // ordered.
        return;
    }
    PlayAnimationMove();
    Move();
}

void EnemyMarine::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    if (e.name != eventMeleeAttack || isDead) return;
    BaseUnit* t = target.get();
    // Reach is tested again at the moment of the blow, so a target that got away after the swing
    // began takes no damage.
    if (!t || !IsTargetInCloseRange()) return;
    engine::GameObject* root = t->transform()->root()->gameObject();
    if (!root->CompareTag(StaticValue::TAG_PLAYER) || !GameController::Exists()) return;
    if (BaseUnit* victim = GameController::Instance()->GetUnit(root)) victim->TakeDamage(GetCurentAttackData());
}

void EnemyMarine::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    const std::string& name = entry->animationName();
    if (name == meleeAttack) {
        flagAttack = false;
        // Emptying track 1 lets the animation on track 0 show again.
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetEmptyAnimation(1, 0);
    } else if (name == jumpForward) {
        DropToWater();
    }
}
