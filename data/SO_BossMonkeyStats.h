/*
 * Holds three parallel sets of stone, spike and minion numbers for the ape boss. The class knows
 * nothing of current health: it hands out all sets, and the caller picks one.
 */
#pragma once
// Per-level stat asset of the ape boss; the hp65 and hp35 sets apply below 65 % and 35 % health.
#include "data/SO_BaseUnitStats.h"

class SO_BossMonkeyStats : public SO_BaseUnitStats {
public:
    float StoneDamage() const { return _stoneDamage; }
    float SpikeDamage() const { return _spikeDamage; }
    float SpikeSpeed() const { return _spikeSpeed; }
    float SpikeDelay() const { return _spikeDelay; }
    int NumberSpikes() const { return _numberSpikes; }
    int NumberMinions() const { return _numberMinions; }
    // One level for all sets: the hp65 and hp35 groups change the number of minions but carry no
    // level of their own.
    int LevelMinions() const { return _levelMinions; }
    // With an HP() of 1000, this set would apply from just under 650 down to 350, and the hp35 set
    // below 350.
    float Hp65_StoneDamage() const { return _hp65_stoneDamage; }
    float Hp65_SpikeDamage() const { return _hp65_spikeDamage; }
    float Hp65_SpikeSpeed() const { return _hp65_spikeSpeed; }
    float Hp65_SpikeDelay() const { return _hp65_spikeDelay; }
    int Hp65_NumberSpikes() const { return _hp65_numberSpikes; }
    int Hp65_NumberMinions() const { return _hp65_numberMinions; }
    float Hp35_StoneDamage() const { return _hp35_stoneDamage; }
    float Hp35_SpikeDamage() const { return _hp35_spikeDamage; }
    float Hp35_SpikeSpeed() const { return _hp35_spikeSpeed; }
    float Hp35_SpikeDelay() const { return _hp35_spikeDelay; }
    int Hp35_NumberSpikes() const { return _hp35_numberSpikes; }
    int Hp35_NumberMinions() const { return _hp35_numberMinions; }
    // Must stay the same text as in the kinds table of SO_BaseUnitStats.cpp, which creates this
    // class.
    const char* AssetType() const override { return "SO_BossMonkeyStats"; }

protected:
    void ReadFields(const Json& j) override;

    float _stoneDamage = 0;
    float _spikeDamage = 0;
    float _spikeSpeed = 0;
    float _spikeDelay = 0;
    int _numberSpikes = 0;
    int _numberMinions = 0;
    int _levelMinions = 0;
    // The same six numbers as in the first set, without the minion level. A number added to one
    // set needs a field, an accessor and a ReadField line in each set that should have it.
    float _hp65_stoneDamage = 0;
    float _hp65_spikeDamage = 0;
    float _hp65_spikeSpeed = 0;
    float _hp65_spikeDelay = 0;
    int _hp65_numberSpikes = 0;
    int _hp65_numberMinions = 0;
    float _hp35_stoneDamage = 0;
    float _hp35_spikeDamage = 0;
    float _hp35_spikeSpeed = 0;
    float _hp35_spikeDelay = 0;
    int _hp35_numberSpikes = 0;
    int _hp35_numberMinions = 0;
};
