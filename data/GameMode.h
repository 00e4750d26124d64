#pragma once
// The kind of the next or running battle.
enum class GameMode {
    Campaign = 0,
    Survival = 1,
};
