/*
 * Alternates a sweeping laser with volleys of poison. Each phase is armed by a delayed call that
 * raises a flag and reopens isReadyAttack; Attack then plays a lead-in animation, and the
 * animation handlers show the beam or start the volleys. All aiming goes through aimPoint, which
 * the aim bone and the laser follow each frame. The sweep ends by arming poison, and the closing
 * poison animation leads back to the laser. Death leaves this loop for a fall, an explosion and
 * removal.
 */
#include "bosses/BossVenom.h"

#include <algorithm>
#include <cmath>

#include "battle/EffectController.h"
#include "battle/PoisonTrap.h"
#include "battle/PoolingController.h"
#include "bosses/BossHud.h"
#include "bosses/LaserBossVenom.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/SO_BossVenomStats.h"
#include "data/StatAssetCache.h"
#include "engine/anim/BoneDriver.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "weapons/BulletPoisonBossVenom.h"

REGISTER_COMPONENT(BossVenom)

namespace {

const SO_BossVenomStats* AssetOf(const BaseUnit& u) {
    return dynamic_cast<const SO_BossVenomStats*>(u.baseStats.get());
}

engine::Vector2 Flat2(const engine::Vector3& p) { return {p.x, p.y}; }

}  // namespace

void BossVenom::Awake() {
    BaseEnemy::Awake();
    // The authored position is saved in local space, so ResetAim can restore it wherever the boss
    // stands.
    if (engine::Transform* point = aimPoint.get()) defaultAimPointPosition = Flat2(point->localPosition());
}

void BossVenom::Start() {
    BaseEnemy::Start();
    StartCoroutine(DelayAction([this] { AppearDone(); }, StaticValue::waitOneSec));
    if (const auto* a = AssetOf(*this)) delayShoot = a->DelayShootTime();
    EventDispatcher::Instance()->RegisterListener<engine::Vector2>(
        EventID::LaserPoisonHitGround,
        [this](EventDispatcher::Sender, engine::Vector2& at) {
            // Handles ground hits announced by event; StopLaser adds a trap of its own at the end
            // of a sweep.
            if (!isDead) SpawnPoisonTrap(at.x, at.y);
        },
        this);
}

void BossVenom::LoadScriptableObject() {
    baseStats =
        SO_BaseUnitStats::Load(StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_BOSS_VENOM, {level}));
}

void BossVenom::Renew() {
    BaseUnit::Renew();
    isFinalBoss = true;
    // The head cannot be hit until AppearDone turns its collider on.
    if (engine::Collider2D* h = head.get()) h->SetEnabled(false);
    if (engine::Rigidbody2D* body = rigid.get()) {
        // A kinematic body is not pulled by gravity, which leaves the tween in Fall in sole charge
        // of the drop.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
    }
    ShowLaser(false);
    isReadyAttack = false;
    isEffectMeleeWeapon = false;
    exploded_ = false;
    transform()->SetParent(nullptr, true);
    UpdateTransformPoints();
    UpdateHealthBar(false);
}

void BossVenom::UpdateHealthBar(bool) { BossHud::Show(id, HpPercent()); }

// ---------------------------------------------------------------- values

float BossVenom::PoisonDamage() const {
    const auto* a = AssetOf(*this);
    // The rage value needs both the asset and rage; in every other case the unit's own damage stat
    // is used.
    return a && IsRage() ? a->RageDamage() : stats.damage;
}

float BossVenom::PoisonSpeed() const {
    const auto* a = AssetOf(*this);
    if (!a) return 5;
    return IsRage() ? a->RageBulletSpeed() : a->BulletSpeed();
}

int BossVenom::VolleyCount() const {
    const auto* a = AssetOf(*this);
    if (!a) return 1;
    return IsRage() ? a->RageShootTimes() : a->ShootTimes();
}

float BossVenom::LaserDamage() const {
    const auto* a = AssetOf(*this);
    if (!a) return stats.damage;
    return IsRage() ? a->RageLaserDamage() : a->LaserDamage();
}

// ---------------------------------------------------------------- frame

void BossVenom::UnitUpdate() {
    if (isDead) return;
    if (engine::BoneDriver* driver = aimBone.get()) {
        // Copying the position every frame means that moving aimPoint is enough to turn the pose.
        if (engine::Transform* point = aimPoint.get()) driver->transform()->SetPosition(point->position());
    }
    // The laser looks at the aim point.
    if (LaserBossVenom* l = laser.get(); l && l->gameObject()->activeSelf()) {
        if (engine::Transform* point = aimPoint.get()) {
            const engine::Vector3 from = l->transform()->position();
            const engine::Vector3 to = point->position();
            // atan2 keeps the quadrant: from (0, 0) to an aim point at (-3, -3) it gives -135
            // degrees, where a plain ratio would give 45.
            l->transform()->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg);
        }
    }
    if (isReadyAttack) Attack();
}

void BossVenom::AppearDone() {
    if (isDead) return;
    isReadyAttack = true;
    if (engine::Collider2D* h = head.get()) h->SetEnabled(true);
    ActiveLaser();
    EventDispatcher::Instance()->PostEvent(EventID::FinalBossStart, this);
}

void BossVenom::Attack() {
    // The sweep advances only through Attack, so isReadyAttack has to stay true while the beam
    // moves. When the sweep ends here both flags are down, and the rest of the method does
    // nothing.
    SweepStep();
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (flagLaser) {
        flagLaser = false;
        if (anim) anim->SetAnimation(0, idleToLaser, false);
        if (soundLaser) PlaySound(soundLaser);
    } else if (flagPoison) {
        flagPoison = false;
        if (anim) anim->SetAnimation(0, idleToShoot, false);
    }
}

void BossVenom::ResetAim() {
    engine::Transform* point = aimPoint.get();
    if (!point) return;
    // The parent's rotation is cleared first, because the saved local position only gives the
    // original aim under an unrotated parent.
    if (engine::Transform* parent = point->parent()) parent->SetLocalRotation(0);
    point->SetLocalPosition({defaultAimPointPosition.x, defaultAimPointPosition.y, point->localPosition().z});
}

void BossVenom::AimAtTarget() {
    engine::Transform* point = aimPoint.get();
    BaseUnit* t = target.get();
    if (point && t) point->SetPosition(t->transform()->position());
}

void BossVenom::ActiveLaser() {
    if (isDead) return;
    DebugCustom::Log("Active laser");
    isReadyAttack = false;
    // The reset gives a fallback aim for when there is no target; with one, AimAtTarget overrides
    // it at once.
    ResetAim();
    AimAtTarget();
    if (engine::Transform* point = aimPoint.get()) {
        engine::Vector3 p = point->position();
        if (FurthestLaserPoint && NearestLaserPoint) {
            const float lo = FurthestLaserPoint->position().x;
            const float hi = NearestLaserPoint->position().x;
            // min and max let the two limits stand in either order. With limits at x = -6 and 2, a
            // target at 5 puts the aim at 2; the height stays the target's.
            p.x = std::clamp(p.x, std::min(lo, hi), std::max(lo, hi));
        }
        point->SetPosition(p);
    }
    timerScanLaser = 0;
    // Decided before the beam appears, so damage taken during the sweep does not add a pass.
    // Exactly half health still gives a single pass.
    isPingPongLaser = HpPercent() < 0.5f;
    StartCoroutine(DelayAction(
        [this] {
            flagLaser = true;
            flagPoison = false;
            isReadyAttack = true;
            if (soundChangeState1) PlaySound(soundChangeState1);
        },
        engine::WaitForSeconds{kChangeActionDelay}));
}

void BossVenom::ShowLaser(bool show) {
    if (LaserBossVenom* l = laser.get()) l->gameObject()->SetActive(show);
}

void BossVenom::SweepStep() {
    if (!isScanningLaser) return;
    engine::Transform* goal = nullptr;
    // Passes are timed, not ended by arrival: the first period heads for one end, a second is
    // added only for a ping-pong sweep, and then the laser stops. An aim that arrives early waits
    // there.
    if (timerScanLaser < kSweepTime)
        goal = pingPointLaser.get();
    else if (isPingPongLaser && timerScanLaser < 2 * kSweepTime)
        goal = pongPointLaser.get();
    else {
        StopLaser();
        return;
    }
    // The timer advances before the null check, so a missing point cannot keep the sweep from
    // ending.
    timerScanLaser += engine::Time::deltaTime;
    engine::Transform* point = aimPoint.get();
    if (!point || !goal) return;
    // Scaling by frame time keeps the speed the same at any frame rate, and MoveTowards does not
    // overshoot the goal.
    const engine::Vector2 next = engine::Vector2::MoveTowards(Flat2(point->position()), Flat2(goal->position()),
                                                              kAimSpeed * engine::Time::deltaTime);
    point->SetPosition({next.x, next.y, point->position().z});
}

void BossVenom::StopLaser() {
    isScanningLaser = false;
    timerScanLaser = 0;
    // The hit has to be read while the beam is still active, so the trap is placed before the
    // laser is hidden.
    if (LaserBossVenom* l = laser.get(); l && l->gameObject()->activeSelf() && l->HitsGround())
        SpawnPoisonTrap(l->hit.point.x, l->hit.point.y);
    ShowLaser(false);
    ResetAim();
    ++sweeps_;
    ActiveShootPoison();
}

void BossVenom::ActiveShootPoison() {
    if (isDead) return;
    DebugCustom::Log("Active shoot poison");
    isReadyAttack = false;
    // The aim is set before the pause, so the pose already faces the target; Volleys aims again
    // for each volley.
    ResetAim();
    AimAtTarget();
    StartCoroutine(DelayAction(
        [this] {
            flagLaser = false;
            flagPoison = true;
            isReadyAttack = true;
            if (soundChangeState2) PlaySound(soundChangeState2);
        },
        engine::WaitForSeconds{kChangeActionDelay}));
}

engine::Coroutine BossVenom::Volleys() {
    // The count is read once, so entering rage midway changes the poison's damage and speed but
    // not the number of volleys.
    const int count = VolleyCount();
    for (int i = 0; i < count; ++i) {
        if (soundShootPoison) PlaySound(soundShootPoison);
        AimAtTarget();
        // One play of this animation is one volley; its three events each fire from their own
        // point.
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, shootPoison, false);
        ++volleys_;
        co_await engine::WaitForSeconds{delayShoot};
    }
    // Completion of this animation is what leads back to the laser, so it has to play even after a
    // single volley.
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, shootToIdle, false);
}

void BossVenom::ShootPoisonFrom(size_t index) {
    // An index past the list counts as a missing point: with two points set, the third event fires
    // nothing.
    engine::Transform* point = index < poisonFirePoints.size() ? poisonFirePoints[index].get() : nullptr;
    BaseUnit* t = LiveTarget();
    if (!point || !t) return;
    const engine::Vector3 from = point->position();
    const engine::Vector3 to = t->BodyCenterPoint()->position();
    // The fire point is turned before the bullet receives it. From (0, 0) to a body centre at (-4,
    // 0) the angle is 180 degrees.
    point->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg);
    BulletPoisonBossVenom* bullet =
        PoolingController::Exists() ? PoolingController::Instance()->poolBulletPoisonBossVenom.New() : nullptr;
    if (!bullet) {
        engine::GameObject* go = bulletPrefab.Instantiate();
        bullet = go ? go->GetComponent<BulletPoisonBossVenom>() : nullptr;
        if (!bullet) return;
    }
    const AttackData data(this, PoisonDamage(), 0, false, WeaponType::NormalGun, -1);
    bullet->Active(&data, point, PoisonSpeed(),
                   PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr);
    ++poisonShots_;
}

void BossVenom::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    if (isDead) return;
    if (e.name == eventShootLaser) {
        ShowLaser(true);
        // The beam stands still for half a second before it starts to move.
        StartCoroutine(DelayAction(
            [this] {
                isScanningLaser = true;
                engine::Transform* point = aimPoint.get();
                BaseUnit* t = target.get();
                // Compares the aim, set before the wind-up, with where the target is now. Aim at x
                // = 2 and target at -1 sweeps to the furthest point first; otherwise, or with
                // either missing, the nearest comes first.
                const bool rightOfTarget = point && t && point->position().x > t->transform()->position().x;
                pingPointLaser = rightOfTarget ? FurthestLaserPoint.get() : NearestLaserPoint.get();
                pongPointLaser = rightOfTarget ? NearestLaserPoint.get() : FurthestLaserPoint.get();
            },
            StaticValue::waitHalfSec));
    } else if (e.name == eventShootPoison1) {
        ShootPoisonFrom(0);
    } else if (e.name == eventShootPoison2) {
        ShootPoisonFrom(1);
    } else if (e.name == eventShootPoison3) {
        ShootPoisonFrom(2);
    }
}

void BossVenom::HandleAnimationCompleted(engine::TrackEntry* entry) {
    if (!entry) return;
    const std::string& name = entry->animationName();
    // Tested before isDead, since the death animation finishes when the boss is already dead and
    // the check below would skip the fall.
    if (std::find(dieAnimationNames.begin(), dieAnimationNames.end(), name) != dieAnimationNames.end()) {
        Fall();
        return;
    }
    if (isDead) return;
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (name == idleToLaser) {
        if (anim) anim->SetAnimation(0, shootLaser, false);
    } else if (name == idleToShoot) {
        StartCoroutine(Volleys());
    } else if (name == shootToIdle) {
        PlayAnimationIdle();
        ResetAim();
        // Closes the loop: after the pause ActiveLaser runs again, and it does nothing if the boss
        // has died meanwhile.
        StartCoroutine(DelayAction([this] { ActiveLaser(); }, engine::WaitForSeconds{kChangeActionDelay}));
    }
}

void BossVenom::Fall() {
    // Dead: it drops onto the ground below it, explodes there and is removed
    // a second later. Without ground below it explodes where it is.
    const engine::Vector3 p = transform()->position();
    float groundY = p.y;
    // The mask holds only the ground layer, so the ray cannot stop on the boss or other units.
    const uint32_t ground = 1u << StaticValue::LAYER_GROUND();
    if (engine::RaycastHit2D hit = engine::Physics2D::Raycast({p.x, p.y}, {0, -1}, kFallDepth, ground)) {
        const engine::Transform* body = BodyCenterPoint();
        // Raises the resting height by how far the body centre hangs below the pivot. Pivot at 5,
        // centre at 3 and ground at 0 give 2 plus kRestHeight; a centre above the pivot adds
        // nothing.
        groundY = hit.point.y + std::max(0.0f, p.y - body->position().y) + kRestHeight;
    }
    // Free-fall time, so a drop of 4.905 takes 1 s plus the 0.05 margin. The clamp avoids the root
    // of a negative number when the resting height is above the pivot, and the margin keeps the
    // duration above zero.
    const float time = std::sqrt(2 * std::max(0.0f, p.y - groundY) / 9.81f) + 0.05f;
    engine::Tween::MoveY(transform(), groundY, time).SetEase(engine::Ease::InQuad).SetOwner(this).OnComplete([this] {
        // Guards against a second explosion if more than one death animation completes; Renew
        // clears it.
        if (exploded_) return;
        exploded_ = true;
        EffectController::Instance()->SpawnParticleEffect(EffectObjectName::ExplosionBomb, transform()->position());
        Invoke("Explode", 1.0f, [this] { Deactive(); });
    });
}

void BossVenom::StartDie() {
    BaseEnemy::StartDie();
    // Stopped directly rather than through StopLaser, which would leave a trap and arm the poison
    // phase.
    isScanningLaser = false;
    ShowLaser(false);
}

void BossVenom::SpawnPoisonTrap(float x, float y) {
    // A pooled trap is preferred and the prefab is the fallback; if neither gives one, no puddle
    // is placed or counted.
    PoisonTrap* trap = PoolingController::Exists() ? PoolingController::Instance()->poolPoisonTrap.New() : nullptr;
    if (!trap) {
        engine::GameObject* go = poisonTrapPrefab.Instantiate();
        trap = go ? go->GetComponent<PoisonTrap>() : nullptr;
        if (!trap) return;
    }
    trap->Active(x, y);
    ++puddles_;
}
