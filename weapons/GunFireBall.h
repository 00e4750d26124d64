#pragma once
// The Fire Ball gun: one growing fire ball per trigger.
#include "weapons/BaseGun.h"

class GunFireBall : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Fire Ball/gun_fire_ball_lv{0}";
    static constexpr float kFallbackTick = 0.2f;
    static constexpr float kFallbackDistance = 8;

    static void DeclareFields(engine::Fields<GunFireBall>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunFireBall"; }
    // Loads the asset and names a tick, charge or range that would break
    // the gun (the gun then uses a safe value).
    void LoadScriptableObject() override;
    void ReleaseBullet(const AttackData& attackData) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
