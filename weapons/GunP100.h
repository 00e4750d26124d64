/*
 * Gives BaseGun the stats path and bullet pool of the P100, and overrides the two ways of firing
 * so that both draw on that pool.
 */
#pragma once
// The P100: spinning shots with a little jitter, and the cross volley.
#include "weapons/BaseGun.h"

class GunP100 : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/P100/gun_p100_lv{0}";

    // Adds no fields of its own, so the set is exactly BaseGun's.
    static void DeclareFields(engine::Fields<GunP100>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunP100"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;
    void ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint,
                             bool isFacingRight) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
