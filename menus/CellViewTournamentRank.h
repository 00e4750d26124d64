#pragma once
// A row of the tournament's ranking list. The first three places show their
// header picture, their own background and their rewards; the others a plain
// background and the rank icon beside the name.
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollCell.h"
#include "engine/ui/Text.h"
#include "menus/CellViewTournamentRankData.h"
#include "menus/TournamentRankRewardDisplay.h"

class CellViewTournamentRank : public engine::ScrollCell {
public:
    static constexpr const char* kUnknownPlayer = "Player Unknown";
    static constexpr int kTopPlaces = 3;

    // Settings.
    engine::Ref<engine::Image> header, bgInfo, imgRankIconTop, imgRankIconNormal, imgGun, imgAvatar;
    engine::SpritePtr sprHeaderTop1, sprHeaderTop2, sprHeaderTop3;
    engine::SpritePtr bgInfoTop1, bgInfoTop2, bgInfoTop3, bgInfoNormal, loadingSpr;
    engine::Ref<engine::Text> textRankName, textRankIndex, textPlayerName, textScore;
    std::vector<engine::Ref<TournamentRankRewardDisplay>> rewardDisplays;

    static void DeclareFields(engine::Fields<CellViewTournamentRank>& f);
    const char* TypeName() const override { return "CellViewTournamentRank"; }

    void SetData(const CellViewTournamentRankData& data);
    void RefreshCellView() override;

private:
    CellViewTournamentRankData data_;
};
