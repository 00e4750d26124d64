#pragma once
// The Kame Power gun: charges while the fire button is held and releases
// one energy ball whose damage, speed and size follow the charge (half to
// full). Each attack of the hero arms it for one ball.
#include "engine/core/GameObject.h"
#include "weapons/BaseGun.h"

class Shooter;

class GunKamePower : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Kame Power/gun_kame_power_lv{0}";
    static constexpr float kFallbackChargeTime = 2;

    engine::Ref<engine::GameObject> chargeEffect;
    engine::Ref<engine::AudioSource> audioSourceCharge;
    float timerCharge = 0;
    bool isCharging = false;
    bool isReadyShoot = false;
    Shooter* shooter = nullptr;

    static void DeclareFields(engine::Fields<GunKamePower>& f) {
        BaseGun::DeclareFields(f);
        f.Add("chargeEffect", &GunKamePower::chargeEffect).Add("audioSourceCharge", &GunKamePower::audioSourceCharge);
    }
    const char* TypeName() const override { return "GunKamePower"; }
    // Loads the asset and names a tick, charge or range that would break
    // the gun (the gun then uses a safe value).
    void LoadScriptableObject() override;
    // Arms the gun: at most one ball per attack of the hero.
    void Attack(const AttackData&) override { isReadyShoot = true; }
    void OnCreate() override;
    void Update() override;

    void Shoot(bool isFire);
    void ReleaseBullet(const AttackData& attackData, float percentCharge);
    using BaseGun::ReleaseBullet;
    // Seconds to a full charge (checked when the asset loads).
    float ChargeTime() const;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
