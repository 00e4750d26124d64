/*
 * Adds smash and jump damage to the base unit stats.
 */
#pragma once
// Per-level stat asset of the mech boss.
#include "data/SO_BaseUnitStats.h"

class SO_BossMegatronStats : public SO_BaseUnitStats {
public:
    float SmashDamage() const { return _smashDamage; }
    float JumpDamage() const { return _jumpDamage; }
    // Keep equal to the name in the kinds table of SO_BaseUnitStats.cpp.
    const char* AssetType() const override { return "SO_BossMegatronStats"; }

protected:
    void ReadFields(const Json& j) override;

    float _smashDamage = 0;
    float _jumpDamage = 0;
};
