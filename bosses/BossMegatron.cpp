/*
 * Runs the mech boss: it drops in, waits for the info panel in campaign mode, then strings
 * together shots, smashes and jumps. Each attack is armed through Arm, which raises one flag after
 * a delay; Attack reads the flag and starts an animation or the walk to the hero. From there
 * animation events fire the bullet and begin the flight, and finished animations or tweens count
 * repeats and choose the next attack. After a series the choice is between the other two attacks,
 * so none follows itself.
 */
#include "bosses/BossMegatron.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/PoolingController.h"
#include "bosses/BossHud.h"
#include "bosses/BossMegatronColliderGround.h"
#include "bosses/BossMegatronWeapon.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/SO_BossMegatronStats.h"
#include "data/StatAssetCache.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "weapons/BaseMuzzle.h"
#include "weapons/BulletBossMegatron.h"

REGISTER_COMPONENT(BossMegatron)

namespace {

const SO_BossMegatronStats* AssetOf(const BaseUnit& u) {
    return dynamic_cast<const SO_BossMegatronStats*>(u.baseStats.get());
}

void Shake(float amount, float duration) {
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(amount, duration);
}

void ShowObject(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

void EnableCollider(engine::Collider2D* c, bool on) {
    if (c) c->SetEnabled(on);
}

bool EvenChance() { return engine::Random::Range(0, 1) == 0; }

}  // namespace

void BossMegatron::Awake() {
    BaseEnemy::Awake();
    EventDispatcher::Instance()->RegisterListener(
        EventID::ShowInfoBossDone, [this](EventDispatcher::Sender) { ViewInfoBossDone(); }, this);
}

void BossMegatron::LoadScriptableObject() {
    baseStats =
        SO_BaseUnitStats::Load(StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MEGATRON, {level}));
}

float BossMegatron::SmashDamage() const {
    const auto* a = AssetOf(*this);
    return a ? a->SmashDamage() : stats.damage;
}

float BossMegatron::JumpDamage() const {
    const auto* a = AssetOf(*this);
    return a ? a->JumpDamage() : stats.damage;
}

void BossMegatron::Renew() {
    BaseUnit::Renew();
    isFinalBoss = true;
    // The head and foot colliders stay off until ViewInfoBossDone, when the fight begins.
    EnableCollider(head.get(), false);
    EnableCollider(foot.get(), false);
    isEffectMeleeWeapon = false;
    canMove = true;
    isReadyAttack = false;
    fightStarted_ = false;
    IsSmashing = false;
    target = nullptr;
    transform()->SetParent(nullptr, true);
    // The marker is freed from the mech because Landing puts it on the ground while the mech is
    // still in the air; as a child it would move along with the fall.
    if (engine::GameObject* marker = effectWarningPoint.get()) {
        marker->transform()->SetParent(nullptr, true);
        marker->SetActive(false);
    }
    ShowObject(effectTrailFire.get(), false);
    ActiveGroundCollider(false);
    if (BossMegatronWeapon* w = weapon.get()) w->Show(false);
    SetKinematic(true);
    UpdateTransformPoints();
    UpdateHealthBar(false);
}

void BossMegatron::UpdateHealthBar(bool) { BossHud::Show(id, HpPercent()); }

void BossMegatron::SetKinematic(bool kinematic) {
    // The mech is placed by its moves; it never falls on its own, so its
    // body stays kinematic and only its speed is set while it walks.
    if (engine::Rigidbody2D* body = rigid.get()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // The argument only decides whether the speed is zeroed; the body type is the same either
        // way.
        if (kinematic) body->SetVelocity({0, 0});
    }
}

// ---------------------------------------------------------------- frame

void BossMegatron::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    if (flagMovingEntrance) Entrance();
    if (isReadyAttack) Attack();
}

void BossMegatron::UpdateDirection() {
    BaseUnit* t = target.get();
    // While an attack flag is up the facing is left alone here; before a smash StepToTarget turns
    // the mech itself.
    if (t && !flagSmash && !flagShoot && !flagJump) {
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get())
            anim->SetFlipX(t->transform()->position().x < transform()->position().x);
    }
    UpdateTransformPoints();
}

void BossMegatron::Entrance() {
    // Cleared first, so the delayed drop is set up once and not on each frame.
    flagMovingEntrance = false;
    engine::Tween::Move(transform(), basePosition, kDropTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kDropDelay)
        .SetOwner(this)
        .OnStart([this] {
            SetKinematic(true);
            if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, landing, false);
        })
        .OnComplete([this] { EndEntrance(); });
}

void BossMegatron::EndEntrance() {
    if (isDead) return;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, jumpToIdle, false);
    Shake(1.2f, 1);
    if (soundGrounded && SoundManager::Instance()) SoundManager::Instance()->PlaySfx(soundGrounded, 10);
    // In campaign mode the fight waits for the ShowInfoBossDone event, which calls
    // ViewInfoBossDone; other modes do not wait for a panel and call it directly.
    if (GameData::mode == GameMode::Campaign) {
        StartCoroutine(
            DelayAction([this] { EventDispatcher::Instance()->PostEvent(EventID::ShowInfoBossMegatron, this); },
                        StaticValue::waitOneSec));
    } else {
        ViewInfoBossDone();
    }
}

void BossMegatron::ViewInfoBossDone() {
    // The panel's button may be pressed once per fight; a dead or put-away
    // mech ignores it.
    if (isDead || fightStarted_ || !gameObject()->activeInHierarchy()) return;
    fightStarted_ = true;
    EnableCollider(head.get(), true);
    EnableCollider(foot.get(), true);
    ActiveShoot();
    EventDispatcher::Instance()->PostEvent(EventID::FinalBossStart, this);
    if (soundAppear) PlaySound(soundAppear);
}

// ---------------------------------------------------------------- arming

void BossMegatron::Arm(bool& flag) {
    isReadyAttack = false;
    StopMoving();
    PlayAnimationIdle();
    // The action runs after this method has returned, so it keeps a pointer to the flag; that
    // stays valid because the callers pass members of this object, and a local would not do.
    // Clearing all three flags before raising one keeps a single attack armed.
    bool* armed = &flag;
    StartCoroutine(DelayAction(
        [this, armed] {
            flagShoot = flagSmash = flagJump = false;
            *armed = true;
            isReadyAttack = true;
        },
        StaticValue::waitOneSec));
}

void BossMegatron::ActiveShoot() {
    countShoot = 0;
    // The total is drawn once per series: with 2, the first finished shot raises flagShoot again
    // and the second moves on to another attack.
    totalBulletShoot = engine::Random::Range(1, 2);
    Arm(flagShoot);
}

void BossMegatron::ActiveSmash() {
    countSmash = 0;
    totalSmash = engine::Random::Range(1, 2);
    Arm(flagSmash);
}

void BossMegatron::ActiveJump() { Arm(flagJump); }

void BossMegatron::Attack() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    // isReadyAttack stays true during the attack, so the jump and shoot flags are dropped before
    // their animation starts; otherwise it would restart every frame. flagSmash stays up because
    // the walk needs a step each frame, and StepToTarget drops it within reach.
    if (flagJump) {
        flagJump = false;
        ++jumps_;
        if (anim) anim->SetAnimation(1, jumpAttack, false);
    } else if (flagShoot) {
        flagShoot = false;
        if (anim) anim->SetAnimation(0, idleToShoot, false);
    } else if (flagSmash) {
        StepToTarget();
    }
}

void BossMegatron::StepToTarget() {
    BaseUnit* t = target.get();
    if (!t) {
        flagSmash = false;
        ActiveShoot();
        return;
    }
    const float dx = t->transform()->position().x - transform()->position().x;
    // Out of reach, with the mech at 10 and the hero at 4, dx is -6: the mech flips left and walks
    // with negative speed. The flip is set only when it differs from the current one.
    if (std::fabs(dx) > kSmashRange) {
        // A hero who slipped behind is followed: walking on away from him
        // would take the mech out of its arena for good.
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
            if ((dx < 0) != anim->flipX()) anim->SetFlipX(dx < 0);
        }
        UpdateTransformPoints();
        PlayAnimationMove();
        if (engine::Rigidbody2D* body = rigid.get()) body->SetVelocity({(dx < 0 ? -1.0f : 1.0f) * stats.moveSpeed, 0});
        return;
    }
    flagSmash = false;
    // The velocity set while walking lasts until cleared, so without this the mech would slide
    // through the smash.
    StopMoving();
    PlayAnimationMeleeAttack();
    if (soundPreSmash) PlaySound(soundPreSmash);
}

void BossMegatron::PlayAnimationMeleeAttack() {
    BaseEnemy::PlayAnimationMeleeAttack();
    IsSmashing = true;
    ++smashes_;
    // Shown for the smash, so a hero already standing in reach is hit too.
    if (BossMegatronWeapon* w = weapon.get()) w->Show(true);
}

// ---------------------------------------------------------------- animation

void BossMegatron::HandleAnimationStart(engine::TrackEntry* entry) {
    if (!entry || isDead) return;
    if (entry->animationName() == shoot) {
        if (BaseMuzzle* m = muzzle.get()) m->Active();
    }
}

void BossMegatron::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    if (isDead) return;
    if (e.name == eventFootStep) {
        Shake(0.3f, 0.5f);
        if (engine::ParticleSystem* dust = dustMove.get()) dust->Play();
        if (soundMove) PlaySound(soundMove);
    }
    if (e.name == eventMeleeAttack) Shake(0.3f, 0.5f);
    if (e.name == eventActiveTrail) ShowObject(effectTrailFire.get(), true);
    if (e.name == eventShoot) Shoot();
    if (e.name == eventFly) {
        SetKinematic(true);
        Shake(0.5f, 0.5f);
        if (soundJump) PlaySound(soundJump);
        // The goal is a fixed height above basePosition, not above the current one, so repeated
        // jumps do not drift. Only at the top is the ground collider switched on; it covers the
        // fall and goes off in EndLanding.
        engine::Tween::MoveY(transform(), basePosition.y + kFlyHeight, kFlyTime).SetOwner(this).OnComplete([this] {
            if (isDead) return;
            ActiveGroundCollider(true);
            ShowObject(effectTrailFire.get(), false);
            Landing();
        });
    }
}

void BossMegatron::Shoot() {
    engine::Transform* point = aimPoint.get();
    BaseUnit* t = LiveTarget();
    // A shot without a target is dropped, but the series still goes on, since shots are counted
    // when the animation completes and not here.
    if (!point || !t) return;
    const engine::Vector3 from = point->position();
    const engine::Vector3 to = t->BodyCenterPoint()->position();
    // A hero 2 units to the left at muzzle height gives atan2(0, -2), so 180 degrees.
    point->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg);
    BulletBossMegatron* bullet =
        PoolingController::Exists() ? PoolingController::Instance()->poolBulletBossMegatron.New() : nullptr;
    if (!bullet) {
        engine::GameObject* go = bulletPrefab.Instantiate();
        bullet = go ? go->GetComponent<BulletBossMegatron>() : nullptr;
        if (!bullet) return;
    }
    const AttackData data = GetCurentAttackData();
    const auto* a = AssetOf(*this);
    bullet->Active(&data, point, a ? a->BulletSpeed() : 8,
                   PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr);
    if (soundShoot) PlaySound(soundShoot);
    ++shots_;
}

void BossMegatron::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    const std::string& name = entry->animationName();
    if (name == idleToShoot) {
        PlayAnimationShoot(0);
    } else if (name == shoot) {
        ++countShoot;
        // The next shot of a series skips the one-second delay, because isReadyAttack is still
        // true and only the flag was missing.
        if (countShoot < totalBulletShoot)
            flagShoot = true;
        else if (EvenChance())
            ActiveSmash();
        else
            ActiveJump();
    } else if (name == meleeAttack) {
        IsSmashing = false;
        if (BossMegatronWeapon* w = weapon.get()) w->Show(false);
        if (anim) anim->SetEmptyAnimation(1, 0);
        if (soundSmash) PlaySound(soundSmash);
        ++countSmash;
        // Raising flagSmash again goes through StepToTarget, so the mech walks first if the hero
        // has moved out of reach.
        if (countSmash < totalSmash)
            flagSmash = true;
        else if (EvenChance())
            ActiveShoot();
        else
            ActiveJump();
    } else if (name == jumpAttack) {
        if (anim) anim->SetAnimation(1, jumpToIdle, false);
    } else if (name == jumpToIdle) {
        // jumpToIdle ends the entrance, the take-off and the landing alike; emptying track 1 lets
        // the animation on track 0 show again.
        if (anim) anim->SetEmptyAnimation(1, 0);
    }
}

void BossMegatron::Landing() {
    BaseUnit* t = target.get();
    if (!t) return;
    float x = t->transform()->position().x + engine::Random::Range(-kLandingSpread, kLandingSpread);
    CameraFollow* cam = CameraFollow::Find();
    if (cam && cam->left && cam->right) {
        const float lo = cam->left->position().x + kEdgeMargin;
        const float hi = cam->right->position().x - kEdgeMargin;
        // On a view narrower than twice kEdgeMargin the limits cross, and std::clamp with lo above
        // hi is undefined, so x stays as drawn. Otherwise a draw beyond hi lands at hi.
        if (lo <= hi) x = std::clamp(x, lo, hi);
    }
    const engine::Vector3 p = transform()->position();
    // The sideways shift happens at the top of the flight and keeps the height, so the fall that
    // follows is vertical.
    transform()->SetPosition({x, p.y, p.z});
    if (engine::GameObject* marker = effectWarningPoint.get()) {
        marker->transform()->SetPosition({x, basePosition.y, 0});
        marker->SetActive(true);
    }
    // The delay leaves the marker on the ground for a while before the mech comes down on that x.
    engine::Tween::Move(transform(), {x, basePosition.y}, kDropTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kLandingDelay)
        .SetOwner(this)
        .OnStart([this] {
            if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, landing, false);
        })
        .OnComplete([this, x] { EndLanding(x); });
}

void BossMegatron::EndLanding(float) {
    if (isDead) return;
    ActiveGroundCollider(false);
    if (engine::ParticleSystem* dust = dustMove.get()) dust->Play();
    ShowObject(effectWarningPoint.get(), false);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, jumpToIdle, false);
    Shake(1.2f, 1);
    if (soundGrounded && SoundManager::Instance()) SoundManager::Instance()->PlaySfx(soundGrounded, 10);
    if (EvenChance())
        ActiveShoot();
    else
        ActiveSmash();
}

void BossMegatron::ActiveGroundCollider(bool isActive) {
    if (BossMegatronColliderGround* g = colliderCheckGround.get()) g->Show(isActive);
}

// ---------------------------------------------------------------- damage

void BossMegatron::TakeDamage(const AttackData& attackData) {
    // The base class handles the damage first, so the health read below is the new one, and a mech
    // that died keeps its skin.
    BaseEnemy::TakeDamage(attackData);
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim || isDead) return;
    const float hp = HpPercent();
    std::string skin = defaultSkin;
    // At 0.4 the skin is skin50, at 0.1 it is skin25. The default skin is not put back here, so a
    // damaged look stays even if health rises above half.
    if (hp > 0.25f && hp < 0.5f)
        skin = skin50;
    else if (hp < 0.25f)
        skin = skin25;
    if (skin != defaultSkin && anim->skinName() != skin) anim->SetSkin(skin);
}
