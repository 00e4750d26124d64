/*
 * Extends BaseGun with a splash radius check at load time and a launch that gives the rocket a
 * ready position besides its firing point.
 */
#pragma once
// The Rocket Chaser gun: one homing rocket with a splash per trigger.
#include "weapons/BaseGun.h"

class GunRocketChaser : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Rocket Chaser/gun_rocket_chaser_lv{0}";

    // May be left unset: firePoint, then the gun's own transform, stands in for it.
    engine::Ref<engine::Transform> rocketReadyPosition;

    static void DeclareFields(engine::Fields<GunRocketChaser>& f) {
        BaseGun::DeclareFields(f);
        f.Add("rocketReadyPosition", &GunRocketChaser::rocketReadyPosition);
    }
    const char* TypeName() const override { return "GunRocketChaser"; }
    void LoadScriptableObject() override;
    void ReleaseBullet(const AttackData& attackData) override;

protected:
    void StockProjectiles() override;
    const char* StatsPathFormat() const override { return kStatsPath; }
};
