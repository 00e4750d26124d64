#pragma once
// The pan: a melee weapon with its own stat path.
#include "weapons/BaseMeleeWeapon.h"

class Pan : public BaseMeleeWeapon {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Melee Weapon/Pan/pan_lv{0}";
    static void DeclareFields(engine::Fields<Pan>& f) { BaseMeleeWeapon::DeclareFields(f); }
    const char* TypeName() const override { return "Pan"; }

protected:
    const char* StatsPathFormat() const override { return kStatsPath; }
};
