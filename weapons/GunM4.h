/*
 * Ties the shared gun behaviour of BaseGun to the M4's own stats path and bullet pool. The
 * overrides choose what a shot costs and which pool it comes from.
 */
#pragma once
// The M4: shots with a little jitter, and the cross volley.
#include "weapons/BaseGun.h"

class GunM4 : public BaseGun {
public:
    // The {0} stands for the gun's level.
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/M4CQB/gun_M4_lv{0}";

    static void DeclareFields(engine::Fields<GunM4>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunM4"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;
    void ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint,
                             bool isFacingRight) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
