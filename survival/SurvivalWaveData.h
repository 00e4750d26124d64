#pragma once
// One generated wave: its number, size, level range and the unit id of every
// unit in hand-out order.
#include <vector>

#include "survival/SurvivalEnemy.h"

struct SurvivalWaveData {
    int waveId = 0;
    int numberUnits = 0;
    int minLevelUnit = 1;
    int maxLevelUnit = 1;
    std::vector<SurvivalEnemy> units;
};
