#pragma once
// The Tesla Mini: one bolt that may stun, by the asset's chance.
#include "weapons/BaseGun.h"

class GunTeslaMini : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Tesla Mini/gun_tesla_mini_lv{0}";

    static void DeclareFields(engine::Fields<GunTeslaMini>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunTeslaMini"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
