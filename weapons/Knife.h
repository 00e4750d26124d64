#pragma once
// The knife: a melee weapon with its own stat path.
#include "weapons/BaseMeleeWeapon.h"

class Knife : public BaseMeleeWeapon {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Melee Weapon/Knife/knife_lv{0}";
    static void DeclareFields(engine::Fields<Knife>& f) { BaseMeleeWeapon::DeclareFields(f); }
    const char* TypeName() const override { return "Knife"; }

protected:
    const char* StatsPathFormat() const override { return kStatsPath; }
};
