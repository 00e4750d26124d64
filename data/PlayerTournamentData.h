#pragma once
// This run's tournament entry. Created empty with the run and never saved;
// survival adds each run's total score to `score`.
#include <string>

#include "engine/render/Sprite.h"

struct PlayerTournamentData {
    std::string id;
    int score = 0;  // the season score
    bool isReceivedTopRankReward = false;
    engine::SpritePtr sprAvatar;  // none by default
    std::string fbName;
};
