/*
 * Sets up BaseGun for the Uzi with its own stats path and bullet pool. Both ways of firing are
 * overridden to name that pool.
 */
#pragma once
// The Uzi: quick shots with a little jitter, and the cross volley.
#include "weapons/BaseGun.h"

class GunUzi : public BaseGun {
public:
    // The level takes the place of {0}, so each level has its own asset.
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Uzi/gun_uzi_lv{0}";

    static void DeclareFields(engine::Fields<GunUzi>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunUzi"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;
    void ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint,
                             bool isFacingRight) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
