/*
 * Turns a held fire button into charged shots. The ClickButtonShoot listener from OnCreate starts
 * or ends a charge, Update advances it and fires by itself once it is full, and both ways out go
 * through ReleaseBullet. That call does nothing until Attack has set isReadyShoot, so the button
 * decides how strong a ball is and the hero's attacks decide how often one may leave.
 */
#include "weapons/GunKamePower.h"

#include <algorithm>

#include "battle/BaseUnit.h"
#include "battle/Shooter.h"
#include "core/EventDispatcherExtension.h"
#include "engine/core/Time.h"
#include "weapons/BulletKamePower.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(GunKamePower)

void GunKamePower::StockProjectiles() { StockBullets(&PoolingController::poolBulletKamePower); }

void GunKamePower::LoadScriptableObject() {
    LoadStatsAsset();
    const auto* s = StatsAs<SO_GunKamePowerStats>();
    if (!s) return;
    WeaponDataCheck::Above(s->ChargeTime(), 0, kFallbackChargeTime, StatsPath(level), "_chargeTime");
}

void GunKamePower::OnCreate() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    shooter = Shooter::Of(gameObject());
    if (chargeEffect) chargeEffect->SetActive(false);
    EventDispatcherExtension::RegisterListener<bool>(this, EventID::ClickButtonShoot,
                                                     [this](engine::Component*, bool& isPressed) { Shoot(isPressed); });
}

float GunKamePower::ChargeTime() const {
    const auto* s = StatsAs<SO_GunKamePowerStats>();
    return s && s->ChargeTime() > 0 ? s->ChargeTime() : kFallbackChargeTime;
}

void GunKamePower::Shoot(bool isFire) {
    if (!gameObject()->activeInHierarchy()) return;
    if (!shooter) shooter = Shooter::Of(gameObject());
    if (isFire) {
        timerCharge = 0;
        isCharging = true;
        if (chargeEffect) chargeEffect->SetActive(true);
        if (audioSourceCharge) audioSourceCharge->Play();
        return;
    }
    // A release without a press before it (the gun was shown mid-hold) has
    // nothing charged.
    if (!isCharging) return;
    isCharging = false;
    if (chargeEffect) chargeEffect->SetActive(false);
    if (audioSourceCharge) audioSourceCharge->Stop();
    // A quick tap still counts as half a charge: with the fallback time of 2 s, a release after
    // 0.4 s gives 0.2, raised to 0.5, and one after 1.5 s gives 0.75.
    const float percent = std::clamp(timerCharge / ChargeTime(), 0.5f, 1.0f);
    if (shooter) ReleaseBullet(shooter->GetCurentAttackData(), percent);
}

void GunKamePower::Update() {
    if (!isCharging) return;
    timerCharge += engine::Time::deltaTime;
    if (timerCharge < ChargeTime()) return;
    // isCharging stays set, so a button held past full starts the next charge from zero.
    timerCharge = 0;
    if (shooter) ReleaseBullet(shooter->GetCurentAttackData(), 1);
}

void GunKamePower::ReleaseBullet(const AttackData& attackData, float percentCharge) {
    if (!isReadyShoot) return;
    // Disarmed before paying, so a shot that Spend refuses also uses up the hero's attack.
    isReadyShoot = false;
    if (!Spend(1)) return;
    BulletKamePower* ball = TakeProjectile(&PoolingController::poolBulletKamePower);
    if (ball) {
        AttackData shot = attackData;
        shot.damage *= percentCharge;
        ball->Active(shot, firePoint ? firePoint.get() : transform(), bulletSpeed * percentCharge, percentCharge,
                     nullptr);
    }
    ActiveMuzzle();
    PlaySoundAttack();
}
