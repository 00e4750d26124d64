#pragma once
// The Flame gun: its fire burns while the fire button is held.
#include "weapons/BaseGun.h"

class Flame;
class Shooter;

class GunFlame : public BaseGun {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Gun/Flame/gun_flame_lv{0}";

    Shooter* shooter = nullptr;
    engine::Ref<Flame> flame;

    static void DeclareFields(engine::Fields<GunFlame>& f) {
        BaseGun::DeclareFields(f);
        f.Add("flame", &GunFlame::flame);
    }
    const char* TypeName() const override { return "GunFlame"; }
    // Loads the asset and names a tick, charge or range that would break
    // the gun (the gun then uses a safe value).
    void LoadScriptableObject() override;
    void Attack(const AttackData&) override {}
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ActiveFlame(bool isActive);

protected:
    const char* StatsPathFormat() const override { return kStatsPath; }
};
