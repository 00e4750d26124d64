/*
 * Supplies the Famas's stats path and bullet stock to BaseGun, and overrides its two ways of
 * firing.
 */
#pragma once
// The Famas: straight shots and the cross volley.
#include "weapons/BaseGun.h"

class GunFamas : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Famas/gun_famas_lv{0}";

    static void DeclareFields(engine::Fields<GunFamas>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunFamas"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;
    // Costs numberCrossBullet rounds. The facing flag is not read; the volley gets its placement
    // from crossAimPoint.
    void ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint,
                             bool isFacingRight) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
