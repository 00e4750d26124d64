#pragma once
// The stage to play: its id ("1.1": map number "." stage number) and the
// difficulty chosen. The stage screen writes a new one into
// GameData::currentStage before each campaign battle.
#include <string>
#include <utility>

#include "data/Difficulty.h"

struct StageData {
    std::string id;
    Difficulty difficulty = Difficulty::Normal;

    StageData() = default;
    StageData(std::string id_, Difficulty difficulty_) : id(std::move(id_)), difficulty(difficulty_) {}
    bool operator==(const StageData&) const = default;
};
