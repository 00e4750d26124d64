#pragma once
// A reward of a top place in the tournament's ranking list: its picture and
// its amount grouped by thousands.
#include "data/RewardData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TournamentRankRewardDisplay : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> value;

    static void DeclareFields(engine::Fields<TournamentRankRewardDisplay>& f) {
        f.Add("icon", &TournamentRankRewardDisplay::icon).Add("value", &TournamentRankRewardDisplay::value);
    }
    const char* TypeName() const override { return "TournamentRankRewardDisplay"; }

    void Show(const RewardData& reward);
};
