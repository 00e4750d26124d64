#pragma once
// The Tesla gun: keeps its chain lightning on while the fire button is held.
#include "engine/core/TemplateRef.h"
#include "weapons/BaseGun.h"

class Shooter;
class Tesla;

class GunTesla : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Tesla/gun_tesla_lv{0}";

    engine::Ref<engine::Transform> teslaPoint;
    engine::TemplateRef teslaPrefab;
    Shooter* shooter = nullptr;
    engine::Ref<Tesla> tesla;

    static void DeclareFields(engine::Fields<GunTesla>& f) {
        BaseGun::DeclareFields(f);
        f.Add("teslaPoint", &GunTesla::teslaPoint).Add("teslaPrefab", &GunTesla::teslaPrefab);
    }
    const char* TypeName() const override { return "GunTesla"; }
    // Loads the asset and names a tick, charge or range that would break
    // the gun (the gun then uses a safe value).
    void LoadScriptableObject() override;
    void Attack(const AttackData&) override {}
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ActiveTesla(bool isActive);
    void CreateTesla();

protected:
    const char* StatsPathFormat() const override { return kStatsPath; }
};
