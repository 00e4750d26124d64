#pragma once
// The Laser gun: keeps its beam on while the fire button is held. It follows
// ClickButtonShoot itself, so the hero's attack pace plays nothing for it and
// it never plays the release sound.
#include "engine/core/TemplateRef.h"
#include "weapons/BaseGun.h"

class LaserByGun;
class Shooter;

class GunLaser : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Laser/gun_laser_lv{0}";

    engine::Ref<engine::Transform> laserPoint;
    engine::TemplateRef laserPrefab;
    Shooter* shooter = nullptr;
    engine::Ref<LaserByGun> laser;

    static void DeclareFields(engine::Fields<GunLaser>& f) {
        BaseGun::DeclareFields(f);
        f.Add("laserPoint", &GunLaser::laserPoint).Add("laserPrefab", &GunLaser::laserPrefab);
    }
    const char* TypeName() const override { return "GunLaser"; }
    // Loads the asset and names a tick, charge or range that would break
    // the gun (the gun then uses a safe value).
    void LoadScriptableObject() override;
    void Attack(const AttackData&) override {}
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Nothing while the gun is hidden. Pressed with no ammunition: OutOfAmmo
    // and nothing lights up.
    void ActiveLaser(bool isActive);
    void CreateLaser();

protected:
    const char* StatsPathFormat() const override { return kStatsPath; }
};
