/*
 * Connects BaseGun to the Scar-H's stats path and pool. Single shots and the cross volley are both
 * overridden, since each has its own cost but shares one bullet type.
 */
#pragma once
// The Scar-H: straight shots and the cross volley.
#include "weapons/BaseGun.h"

class GunScarH : public BaseGun {
public:
    // StatsPathFormat hands this to BaseGun; {0} marks the level.
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/ScarH/gun_scar_H_lv{0}";

    static void DeclareFields(engine::Fields<GunScarH>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "GunScarH"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;
    void ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint,
                             bool isFacingRight) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
