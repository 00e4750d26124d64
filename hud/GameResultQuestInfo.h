#pragma once
// A stage quest's line on the win and lose screens: a display cell the
// screens can hold; the battle fills none of it (stage quests are not shown).
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameResultQuestInfo : public engine::Component {
public:
    engine::Ref<engine::Text> description, progress, gem, coin, exp;
    engine::Ref<engine::Image> star;
    engine::SpritePtr starComplete, starIncomplete;
    engine::Color colorTextComplete, colorTextIncomplete;

    static void DeclareFields(engine::Fields<GameResultQuestInfo>& f) {
        f.Add("description", &GameResultQuestInfo::description)
            .Add("progress", &GameResultQuestInfo::progress)
            .Add("gem", &GameResultQuestInfo::gem)
            .Add("coin", &GameResultQuestInfo::coin)
            .Add("exp", &GameResultQuestInfo::exp)
            .Add("star", &GameResultQuestInfo::star)
            .Add("starComplete", &GameResultQuestInfo::starComplete)
            .Add("starIncomplete", &GameResultQuestInfo::starIncomplete)
            .Add("colorTextComplete", &GameResultQuestInfo::colorTextComplete)
            .Add("colorTextIncomplete", &GameResultQuestInfo::colorTextIncomplete);
    }
    const char* TypeName() const override { return "GameResultQuestInfo"; }

    void ShowInfo(int) {}
};
