/*
 * Plugs the AWP's stats path, bullet stock and single shot into the virtual hooks of BaseGun.
 */
#pragma once
// The AWP: one straight piercing shot.
#include "weapons/BaseGun.h"

class GunAWP : public BaseGun {
public:
    // Handed out by StatsPathFormat; {0} is the place for the gun's level.
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/AWP/gun_awp_lv{0}";

    static void DeclareFields(engine::Fields<GunAWP>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunAWP"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
