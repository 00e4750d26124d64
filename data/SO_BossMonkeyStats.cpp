/*
 * Reads the ape boss's three sets of attack numbers after the base fields.
 */
#include "data/SO_BossMonkeyStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_BossMonkeyStats::ReadFields(const Json& j) {
    // Fills `_hp` and the other base numbers, which FromJson checks as soon as this method
    // returns.
    SO_BaseUnitStats::ReadFields(j);
    ReadField(j, "_stoneDamage", _stoneDamage);
    ReadField(j, "_spikeDamage", _spikeDamage);
    ReadField(j, "_spikeSpeed", _spikeSpeed);
    ReadField(j, "_spikeDelay", _spikeDelay);
    ReadField(j, "_numberSpikes", _numberSpikes);
    ReadField(j, "_numberMinions", _numberMinions);
    ReadField(j, "_levelMinions", _levelMinions);
    // Each set has its own keys and is read on its own: nothing here copies a value from the first
    // set into the hp65 or hp35 one. Neither of those sets has a minion level key.
    ReadField(j, "_hp65_stoneDamage", _hp65_stoneDamage);
    ReadField(j, "_hp65_spikeDamage", _hp65_spikeDamage);
    ReadField(j, "_hp65_spikeSpeed", _hp65_spikeSpeed);
    ReadField(j, "_hp65_spikeDelay", _hp65_spikeDelay);
    ReadField(j, "_hp65_numberSpikes", _hp65_numberSpikes);
    ReadField(j, "_hp65_numberMinions", _hp65_numberMinions);
    ReadField(j, "_hp35_stoneDamage", _hp35_stoneDamage);
    ReadField(j, "_hp35_spikeDamage", _hp35_spikeDamage);
    ReadField(j, "_hp35_spikeSpeed", _hp35_spikeSpeed);
    ReadField(j, "_hp35_spikeDelay", _hp35_spikeDelay);
    ReadField(j, "_hp35_numberSpikes", _hp35_numberSpikes);
    ReadField(j, "_hp35_numberMinions", _hp35_numberMinions);
}
