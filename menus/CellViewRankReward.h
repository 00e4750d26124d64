#pragma once
// One row of the tournament's reward tab: a rank's icon, name and score
// threshold, its rewards, and the claim button while the season score has
// reached the rank and its reward waits for this week. The lowest rank has no
// reward and no button.
#include <string>
#include <vector>

#include "data/RewardData.h"
#include "data/StaticTournamentRankData.h"
#include "data/UserProfile.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/RewardElement.h"

class CellViewRankReward : public engine::Component {
public:
    static constexpr const char* kTermScore = "MainMenu.Tournament.RankScore";   // "Score: {0}"
    static constexpr const char* kTermRankPrefix = "MainMenu.Tournament.Rank.";  // + BRONZE ...
    static constexpr float kCurrentRowScaleX = 1.05f;

    // Settings.
    TournamentRank rankType = TournamentRank::Ducky;
    engine::Ref<engine::Image> rankIcon;
    engine::Ref<engine::Text> rankName, rankPoint;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::GameObject> labelAchieved;
    engine::Ref<engine::Image> background;
    std::vector<engine::SpritePtr> bgSprites;
    std::vector<engine::Ref<RewardElement>> rewardCells;

    std::vector<RewardData> rewards;  // taken at loading

    static void DeclareFields(engine::Fields<CellViewRankReward>& f) {
        f.Add("rankType", &CellViewRankReward::rankType)
            .Add("rankIcon", &CellViewRankReward::rankIcon)
            .Add("rankName", &CellViewRankReward::rankName)
            .Add("rankPoint", &CellViewRankReward::rankPoint)
            .Add("btnClaim", &CellViewRankReward::btnClaim)
            .Add("labelAchieved", &CellViewRankReward::labelAchieved)
            .Add("background", &CellViewRankReward::background)
            .Add("bgSprites", &CellViewRankReward::bgSprites)
            .Add("rewardCells", &CellViewRankReward::rewardCells);
    }
    const char* TypeName() const override { return "CellViewRankReward"; }
    void Awake() override;

    void Load();
    // 1 when the season score has reached this rank, it carries a reward
    // (Bronze and up) and that reward is not yet claimed this week; else 0.
    int IsAvailableClaim() const;
    void Claim();

    // The rank's claimed-this-week flag in the profile; none for Ducky.
    static UserProfile::BoolValue* ClaimedFlag(UserProfile& profile, TournamentRank rank);
    // The season score's rank by the loaded table (the lowest without one).
    static TournamentRank CurrentRank();
    // "BRONZE" ... : the rank's name in capitals, through the language's terms.
    static std::string RankCaption(TournamentRank rank);
    // "Score: 500"; empty for a threshold of 0.
    static std::string PointCaption(int threshold);
};
