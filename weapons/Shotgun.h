#pragma once
// The shotgun: one blast that passes through everything in its range, and a
// kick of the camera.
#include "weapons/BaseGun.h"

class Shotgun : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Shotgun/shotgun_lv{0}";

    static void DeclareFields(engine::Fields<Shotgun>& f) { BaseGun::DeclareFields(f); }
    const char* TypeName() const override { return "Shotgun"; }
    void LoadScriptableObject() override { LoadStatsAsset(); }
    void ReleaseBullet(const AttackData& attackData) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
