#pragma once
// The guitar: a melee weapon with its own stat path.
#include "weapons/BaseMeleeWeapon.h"

class Guitar : public BaseMeleeWeapon {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Melee Weapon/Guitar/guitar_lv{0}";
    static void DeclareFields(engine::Fields<Guitar>& f) { BaseMeleeWeapon::DeclareFields(f); }
    const char* TypeName() const override { return "Guitar"; }

protected:
    const char* StatsPathFormat() const override { return kStatsPath; }
};
