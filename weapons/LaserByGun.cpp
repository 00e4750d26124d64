/*
 * Draws a continuous beam and damages the enemies along it at a fixed interval. Each LateUpdate
 * traces the beam first and stores its end in hitPoint; ApplyDamage then casts only that far, so
 * units behind an obstacle are spared. GunLaser switches the beam through Active, and the gun
 * pointer supplies the interval, the attack data and the ammunition.
 */
#include "weapons/LaserByGun.h"

#include "battle/BaseUnit.h"
#include "battle/Shooter.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "weapons/GunLaser.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(LaserByGun)

void LaserByGun::Awake() {
    BaseBullet::Awake();
    aud = GetComponent<engine::AudioSource>();
    if (aud) {
        if (soundLaser) aud->SetClip(soundLaser);
        aud->SetLoop(true);
    }
    // The beam must never reach the hero, whatever the template lists.
    const int playerLayer = engine::Layers::NameToLayer("Player");
    if (playerLayer >= 0) victimLayerMask.value &= ~(1u << playerLayer);
    // DrawBeam divides by this count, so it must not be zero.
    if (noiseCount < 1) noiseCount = 1;
}

void LaserByGun::Start() {
    if (laserNoise) {
        // A line of 4 segments needs 5 points, hence the extra one.
        laserNoise->SetPositionCount(noiseCount + 1);
        laserNoise->SetWidth(noiseWidth, noiseWidth);
    }
    if (laserRender) laserRender->SetPositionCount(2);
}

void LaserByGun::Active(bool isActive) {
    // The first damage comes a full interval after switching on.
    timerApplyDamage = 0;
    gameObject()->SetActive(isActive);
    if (!aud) return;
    if (isActive)
        aud->Play();
    else
        aud->Stop();
}

void LaserByGun::LateUpdate() {
    if (laserRender) DrawBeam();
    ApplyDamage();
}

void LaserByGun::DrawBeam() {
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 right = transform()->right();
    const engine::Vector2 up = transform()->up();
    const engine::Vector2 from{p.x, p.y};
    hit = engine::Physics2D::Linecast(from, {p.x + right.x * laserRange, p.y + right.y * laserRange}, stopLayerMask);
    float step;
    if (hit) {
        hitPoint = {hit.point.x, hit.point.y, 0};
        // Spacing follows the visible length: a hit at distance 6 with 3 segments gives a step of
        // 2, so the inner points lie at 2 and 4.
        step = hit.distance / static_cast<float>(noiseCount);
    } else {
        hitPoint = {p.x + right.x * laserRange, p.y + right.y * laserRange, 0};
        step = laserRange / static_cast<float>(noiseCount);
    }
    laserRender->SetPosition(0, p);
    laserRender->SetPosition(1, hitPoint);
    if (hitEffect) hitEffect->SetPosition(hitPoint);
    if (!laserNoise) return;
    if (laserNoise->positionCount() != noiseCount + 1) laserNoise->SetPositionCount(noiseCount + 1);
    laserNoise->SetPosition(0, p);
    laserNoise->SetPosition(noiseCount, hitPoint);
    // Both ends stay fixed; only inner points are shifted sideways.
    for (int i = 1; i < noiseCount; ++i) {
        const float along = static_cast<float>(i) * step;
        const float side = engine::Random::Range(-noiseRandomOffset, noiseRandomOffset);
        laserNoise->SetPosition(i, {p.x + right.x * along + up.x * side, p.y + right.y * along + up.y * side, 0});
    }
}

float LaserByGun::TickInterval() const {
    const auto* s = gun ? gun->StatsAs<SO_GunLaserStats>() : nullptr;
    // A zero interval would deal damage every frame, so the fallback replaces it, as it does when
    // the gun or its stats are absent.
    return s && s->TimeApplyDamage() > 0 ? s->TimeApplyDamage() : kFallbackTick;
}

void LaserByGun::ApplyDamage() {
    timerApplyDamage += engine::Time::deltaTime;
    if (timerApplyDamage < TickInterval()) return;
    timerApplyDamage = 0;
    const engine::Vector3 p = transform()->position();
    const int n = engine::Physics2D::LinecastNonAlloc({p.x, p.y}, {hitPoint.x, hitPoint.y}, victims, victimLayerMask);
    // A tick that touches no collider in the victim mask costs no ammunition.
    if (n <= 0) return;
    Shooter* shooter = gun ? gun->shooter : nullptr;
    if (shooter) {
        const AttackData tick = shooter->GetGunAttackData();
        for (int i = 0; i < n; ++i) {
            BaseUnit* unit = FindEnemyUnit(victims[i].collider.get());
            if (unit && !unit->IsOutOfScreen()) unit->TakeDamage(tick);
        }
    }
    // Cleared so that no collider from this tick is kept for the next.
    for (auto& v : victims) v = {};
    // One unit per tick, however many victims were hit.
    if (gun) gun->ConsumeAmmo(1);
}
