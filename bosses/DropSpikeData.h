#pragma once
// What one spike rain drops: posted by the ape boss when its slam ends, read
// by the arena's spike trap.
class BossMonkey;

struct DropSpikeData {
    BossMonkey* boss = nullptr;
    int numberSpikes = 0;
    float spikeDamage = 0;
    float spikeDropSpeed = 0;
    float spikeDelay = 0;
};
