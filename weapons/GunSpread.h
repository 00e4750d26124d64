#pragma once
// The Spread gun: a fan of five bullets for one unit of ammunition.
#include "weapons/BaseGun.h"

class GunSpread : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Spread/gun_spread_lv{0}";
    static constexpr float kFanStepDegrees = 10;

    static void DeclareFields(engine::Fields<GunSpread>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunSpread"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
