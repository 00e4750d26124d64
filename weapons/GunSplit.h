#pragma once
// The Split gun: one bullet that bursts into five on its first enemy.
#include "weapons/BaseGun.h"

class GunSplit : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Split/gun_split_lv{0}";

    static void DeclareFields(engine::Fields<GunSplit>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunSplit"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
