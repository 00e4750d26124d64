/*
 * Gives BaseGun the Bullpup's stats path and bullet stock, and overrides both the single shot and
 * the volley.
 */
#pragma once
// The Bullpup: shots with a little jitter, and the cross volley.
#include "weapons/BaseGun.h"

class GunBullpup : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Bullpup/gun_bullpup_lv{0}";

    static void DeclareFields(engine::Fields<GunBullpup>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunBullpup"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;
    // The facing flag is required by the override but not read; crossAimPoint is what goes on to
    // the volley.
    void ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint,
                             bool isFacingRight) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
