/*
 * Supplies BaseGun with the sniper rifle's stats path and bullet pool. Only the single shot is
 * overridden, so a cross volley is left to whatever BaseGun does.
 */
#pragma once
// The sniper rifle: one straight piercing shot.
#include "weapons/BaseGun.h"

class GunSniperRifle : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Sniper Rifle/gun_sniper_rifle_lv{0}";

    static void DeclareFields(engine::Fields<GunSniperRifle>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunSniperRifle"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
