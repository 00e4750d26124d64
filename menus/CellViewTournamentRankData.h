#pragma once
// One place of the tournament's ranking list: the player there, the rank and
// gun they hold, their score and the rewards of the top places. Nothing in
// the game fills the list yet; a source of other players' scores would.
#include <string>
#include <vector>

#include "data/RewardData.h"
#include "engine/render/Sprite.h"

struct CellViewTournamentRankData {
    int indexRank = 0;  // 0-based place
    engine::SpritePtr sprRankIcon;
    std::string rankName;
    std::string playerName;
    engine::SpritePtr sprAvatar;
    engine::SpritePtr sprGunId;
    int score = 0;
    std::vector<RewardData> rewards;

    // Keeps the picture and tells the list to redraw (GetFacebookAvatarDone).
    void SetAvatar(const engine::SpritePtr& sprite);
};
