/*
 * Runs the tank boss as a loop of timed steps driven by the frame update, finished animations and
 * the rocket's events. After the entrance tween the cannon is armed; its finished animation fires
 * the rocket, and the hit or miss event picks plasma or charge. The plasma burst ends on a timer
 * and arms the cannon again, while the charge runs as a tween and ends in another charge or in
 * plasma. Rearm sets the flags that Attack reads, and isReadyAttack holds Attack back until the
 * delay has passed.
 */
#include "bosses/BossMegatank.h"

#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "bosses/BossHud.h"
#include "bosses/BossMegatankColliderWheel.h"
#include "bosses/RocketBossMegatank.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/SO_BossMegatankStats.h"
#include "data/StatAssetCache.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "weapons/BaseMuzzle.h"
#include "weapons/BulletPlasma.h"

REGISTER_COMPONENT(BossMegatank)

namespace {

// Null when the stats are not loaded or are of another type, so the value getters below each carry
// a fallback.
const SO_BossMegatankStats* AssetOf(const BaseUnit& u) {
    return dynamic_cast<const SO_BossMegatankStats*>(u.baseStats.get());
}

void Shake(float amount, float duration) {
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(amount, duration);
}

engine::Transform* BulletGroup() {
    return PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr;
}

}  // namespace

void BossMegatank::Awake() {
    BaseEnemy::Awake();
    EventDispatcher::Instance()->RegisterListener(
        EventID::RocketMegatankHitPlayer, [this](EventDispatcher::Sender) { OnRocketHitPlayer(); }, this);
    EventDispatcher::Instance()->RegisterListener(
        EventID::RocketMegatankMissPlayer, [this](EventDispatcher::Sender) { OnRocketMissPlayer(); }, this);
}

void BossMegatank::LoadScriptableObject() {
    baseStats =
        SO_BaseUnitStats::Load(StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MEGATANK, {level}));
}

void BossMegatank::Renew() {
    BaseUnit::Renew();
    canMove = true;
    isFinalBoss = true;
    isEffectMeleeWeapon = false;
    isReadyAttack = false;
    target = nullptr;
    // The hit box stays off until StartGore turns it on, so touching the parked tank does not
    // count as a charge.
    if (BossMegatankColliderWheel* wheel = colWheel.get()) wheel->Show(false);
    transform()->SetParent(nullptr, true);
    UpdateTransformPoints();
    UpdateHealthBar(false);
}

void BossMegatank::UpdateHealthBar(bool) { BossHud::Show(id, HpPercent()); }

// ---------------------------------------------------------------- values

float BossMegatank::PlasmaDamage() const {
    const auto* a = AssetOf(*this);
    // Rage damage needs both the asset and health at or below half; otherwise the plain stats
    // damage holds.
    return a && IsRage() ? a->RageGunDamage() : stats.damage;
}

float BossMegatank::PlasmaSpeed() const {
    const auto* a = AssetOf(*this);
    if (!a) return 5;
    return IsRage() ? a->RageBulletSpeed() : a->BulletSpeed();
}

float BossMegatank::PlasmaInterval() const {
    const auto* a = AssetOf(*this);
    // The asset value is used as shots per second, while the caller needs seconds between shots: 4
    // becomes 0.25. A zero rate cannot be inverted, so it falls back to the normal attack rate.
    if (a && IsRage() && a->RageAttackTimeSecond() > 0) return 1.0f / a->RageAttackTimeSecond();
    return stats.AttackRate();
}

float BossMegatank::RocketDamage() const {
    const auto* a = AssetOf(*this);
    if (!a) return stats.damage;
    return IsRage() ? a->RageRocketDamage() : a->RocketDamage();
}

float BossMegatank::GoreDamage() const {
    const auto* a = AssetOf(*this);
    if (!a) return stats.damage;
    return IsRage() ? a->RageGoreDamage() : a->GoreDamage();
}

float BossMegatank::PlasmaDuration() const {
    const auto* a = AssetOf(*this);
    return a ? a->PlasmaDuration() : 2;
}

// ---------------------------------------------------------------- frame

void BossMegatank::UnitUpdate() {
    if (isDead) return;
    // Entrance clears isMovingToBase itself, so the drive starts once and not as a new tween each
    // frame.
    if (isMovingToBase) Entrance();
    if (isReadyAttack) Attack();
}

void BossMegatank::Entrance() {
    isMovingToBase = false;
    PlayAnimationMove();
    engine::Tween::Move(transform(), basePosition, kEntranceTime)
        .SetOwner(this)
        .OnStart([] { Shake(0.3f, 3); })
        .OnComplete([this] {
            // The tween can finish after the tank has died, and then the fight must not start.
            if (isDead) return;
            EventDispatcher::Instance()->PostEvent(EventID::FinalBossStart, this);
            PlayAnimationIdle();
            StopMoving();
            ActiveCannon();
        });
}

void BossMegatank::UpdateDirection() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
        if (isMovingToBase) {
            anim->SetFlipX(basePosition.x < transform()->position().x);
        } else if (BaseUnit* t = target.get()) {
            anim->SetFlipX(t->transform()->position().x < transform()->position().x);
        }
    }
    UpdateTransformPoints();
}

void BossMegatank::FaceTarget() {
    if (!target) return;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get())
        anim->SetFlipX(target->transform()->position().x < transform()->position().x);
    UpdateTransformPoints();
}

void BossMegatank::Attack() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    // The flag is dropped at once so the animation is not restarted each frame; the rocket itself
    // leaves in HandleAnimationCompleted. With both flags down, Attack idles until the next
    // rearming.
    if (flagCannon) {
        FaceTarget();
        flagCannon = false;
        if (anim) anim->SetAnimation(1, cannonShoot, false);
        return;
    }
    if (!flagPlasma) return;  // waiting for the rocket or the charge
    FaceTarget();
    BaseUnit* t = LiveTarget();
    if (t && aimPlasma) aimPlasma->SetPosition(t->BodyCenterPoint()->position());
    // The timer runs even when there is nobody to shoot at, so a burst without a target still
    // ends. With the fallback duration of 2 seconds and an interval of 0.5, about four shots fit
    // in.
    if (countGunPlasma >= PlasmaDuration()) {
        ActiveCannon();
        return;
    }
    countGunPlasma += engine::Time::deltaTime;
    const double now = engine::Time::time;
    if (now - lastTimeAttack > PlasmaInterval()) {
        lastTimeAttack = now;
        if (anim) {
            engine::TrackEntryPtr e = anim->SetAnimation(1, gunShoot, false);
            e->mixAttachmentThreshold = 1;
            e->mixDuration = 0;
            anim->AddEmptyAnimation(1, 0.5f, 0.1f);
        }
        ShootPlasma();
    }
}

void BossMegatank::ShootPlasma() {
    BaseUnit* t = LiveTarget();
    engine::Transform* point = firePointPlasma.get();
    if (!t || !point) return;
    // The gun turns to the hero: the release point's rotation is the shot's.
    const engine::Vector3 from = point->position();
    // Attack has just put aimPlasma on the hero's body, so both choices aim at the same spot. A
    // point 3 right and 3 up of the muzzle gives atan2(3, 3), or 45 degrees.
    const engine::Vector3 to = aimPlasma ? aimPlasma->position() : t->BodyCenterPoint()->position();
    point->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg);
    BulletPlasma* bullet =
        PoolingController::Exists() ? PoolingController::Instance()->poolBulletPlasma.New() : nullptr;
    if (!bullet) {
        engine::GameObject* go = bulletPlasmaPrefab.Instantiate();
        bullet = go ? go->GetComponent<BulletPlasma>() : nullptr;
        if (!bullet) return;
    }
    const AttackData data(this, PlasmaDamage(), 0, false, WeaponType::NormalGun, -1);
    bullet->Active(&data, point, PlasmaSpeed(), BulletGroup());
    if (BaseMuzzle* m = muzzlePlasma.get()) m->Active();
    if (soundPlasma) PlaySound(soundPlasma);
    ++plasmaShots_;
}

void BossMegatank::ShootRocket() {
    BaseUnit* t = LiveTarget();
    engine::Transform* start = firePointCannon.get();
    if (!t || !start) {
        // Nothing to aim at: the cycle goes on with the plasma.
        ActivePlasma();
        return;
    }
    RocketBossMegatank* rocket =
        PoolingController::Exists() ? PoolingController::Instance()->poolRocketBossMegatank.New() : nullptr;
    if (!rocket) {
        engine::GameObject* go = rocketPrefab.Instantiate();
        rocket = go ? go->GetComponent<RocketBossMegatank>() : nullptr;
        // No rocket means no hit or miss event, and both attack flags are down, so without the
        // step to plasma the tank would stand still.
        if (!rocket) {
            DebugCustom::LogError("[BossMegatank] No rocket from template: " + rocketPrefab.path);
            ActivePlasma();
            return;
        }
    }
    const auto* a = AssetOf(*this);
    const AttackData data(this, RocketDamage(), a ? a->RocketRadius() : 0, false, WeaponType::NormalGun, -1);
    engine::Vector2 dir = cannonFireDirection;
    // The stored direction is meant for facing right; facing left, (0.5, 0.85) becomes (-0.5,
    // 0.85).
    if (!IsFacingRight()) dir.x = -dir.x;
    rocket->Active(data, start, t->transform(), dir);
    if (BaseMuzzle* m = dustMuzzle.get()) m->Active();
    if (soundCannon) PlaySound(soundCannon);
    ++rockets_;
}

void BossMegatank::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    const std::string& name = entry->animationName();
    // Both names must match the skeleton's animations, because the rocket and the charge start
    // only from these completions.
    if (name == cannonShoot) {
        ShootRocket();
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetEmptyAnimation(1, 0);
    } else if (name == preGore) {
        StartGore();
    }
}

// ---------------------------------------------------------------- arming

void BossMegatank::Rearm(bool cannon, bool plasma) {
    // The flags change only after the delay, and the callers clear isReadyAttack first, so Attack
    // stays silent in between. Zeroing countGunPlasma gives each burst its full length. The
    // arguments are captured by value because they are gone by the time the action runs.
    StartCoroutine(DelayAction(
        [this, cannon, plasma] {
            flagCannon = cannon;
            flagPlasma = plasma;
            isReadyAttack = true;
            countGunPlasma = 0;
        },
        StaticValue::waitOneSec));
}

void BossMegatank::ActiveCannon() {
    DebugCustom::Log("Active cannon");
    isReadyAttack = false;
    ResetAim();
    Rearm(true, false);
}

void BossMegatank::ActivePlasma() {
    DebugCustom::Log("Active plasma");
    isReadyAttack = false;
    Rearm(false, true);
}

void BossMegatank::ActiveGore() {
    DebugCustom::Log("Active gore");
    isReadyAttack = false;
    ResetAim();
    StartCoroutine(DelayAction(
        [this] {
            // Both flags stay down, so Attack does nothing during a charge; the end of preGore on
            // track 0 is what calls StartGore.
            flagCannon = flagPlasma = false;
            isReadyAttack = true;
            if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
                anim->SetAnimation(0, preGore, false);
                anim->SetAnimation(1, gore2, true);
            }
            FaceTarget();
            if (soundPregore) PlaySound(soundPregore);
        },
        StaticValue::waitOneSec));
}

void BossMegatank::OnRocketHitPlayer() {
    // A dead or switched-off tank must not be rearmed by a late rocket.
    if (isDead || !gameObject()->activeInHierarchy()) return;
    ActivePlasma();
}

void BossMegatank::OnRocketMissPlayer() {
    if (isDead || !gameObject()->activeInHierarchy()) return;
    BaseUnit* t = target.get();
    // Only the horizontal gap counts: tank at 10 and hero at 11.5 gives 1.5, so plasma; hero at 14
    // gives 4, so a charge. Without a target the charge is chosen too, and StartGore then turns to
    // plasma.
    if (t && std::fabs(transform()->position().x - t->transform()->position().x) <= kCloseRange)
        ActivePlasma();
    else
        ActiveGore();
}

void BossMegatank::PrepareAttack() {
    PlayAnimationIdle();
    StopMoving();
    ActiveCannon();
}

void BossMegatank::TriggerAnimationPreGore() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    if (engine::TrackEntry* e = anim->GetCurrent(0); e && e->animationName() == preGore) return;
    anim->SetAnimation(0, preGore, false);
    anim->SetAnimation(1, gore2, true);
    FaceTarget();
}

void BossMegatank::OnCannonHitPlayer() {
    if (!isDead) ActivePlasma();
}

void BossMegatank::StartGore() {
    BaseUnit* t = target.get();
    if (!t) {
        ActivePlasma();
        return;
    }
    if (soundGore) PlaySound(soundGore);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
        anim->SetEmptyAnimation(1, 0);
        anim->SetAnimation(1, gore1, true);
        anim->SetAnimation(2, gore2, true);
    }
    if (BossMegatankColliderWheel* wheel = colWheel.get()) wheel->Show(true);
    // The goal is fixed here at the hero's current x and the tank's own height, so the hero can
    // still get out of the way. The tween takes kGoreTime whatever the distance: 8 units away
    // means an average of 8 units per second.
    destinationGore = {t->transform()->position().x, transform()->position().y};
    Shake(0.15f, 1);
    ++gores_;
    engine::Tween::MoveX(transform(), destinationGore.x, kGoreTime).SetOwner(this).OnComplete([this] { EndGore(); });
}

void BossMegatank::EndGore() {
    if (isDead) return;
    StopMoving();
    FaceTarget();
    transform()->SetPosition({destinationGore.x, destinationGore.y, transform()->position().z});
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
        // StartGore filled tracks 1 and 2 with looping animations, which would play on over the
        // idle one.
        anim->SetEmptyAnimation(1, 0);
        anim->SetEmptyAnimation(2, 0);
    }
    if (BossMegatankColliderWheel* wheel = colWheel.get()) wheel->Show(false);
    PlayAnimationIdle();
    // Below half health the counter goes 0, 1, 2: the first two charges lead to another, the third
    // resets it and hands over to plasma. At exactly half, rage values apply but the charge does
    // not repeat.
    if (HpPercent() < 0.5f && countGoreTime <= 1) {
        ++countGoreTime;
        ActiveGore();
    } else {
        countGoreTime = 0;
        ActivePlasma();
    }
}
