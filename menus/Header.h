#pragma once
// The menu's header bar: coins, gems and medals, the rank with its name, icon
// and experience bar. It follows the resource notices of the bus and shows
// each change as a floating "+N" / "-N" label at the changed number. The
// label pool outlives the scenes and is shared with the battle's booster
// screen; a label puts itself back when its show is over and takes itself
// out when it is destroyed with its scene, so the pool never hands out a
// dead label.
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ResourcesChangeText.h"

class Header : public engine::Component, public engine::LanguageListener {
public:
    inline static ObjectPooling<ResourcesChangeText>& poolTextChange = ResourcesChangeText::pool;

    static constexpr float kBarWidth = 147;
    static constexpr float kBarMinWidth = 15;
    static constexpr const char* kLevelFormat = "RANK LEVEL: {0}";  // without the term
    static constexpr const char* kLevelTerm = "MainMenu.RankLevel";
    static constexpr const char* kRankNameTerm = "MainMenu.RankName";  // + the level

    engine::Ref<engine::Text> playerName, rankName, level, coin, gem, medal;
    engine::Ref<engine::Image> rankIcon;
    engine::Ref<engine::RectTransform> levelBar;
    engine::TemplateRef changeTextPrefab;

    static void DeclareFields(engine::Fields<Header>& f) {
        f.Add("playerName", &Header::playerName)
            .Add("rankName", &Header::rankName)
            .Add("rankIcon", &Header::rankIcon)
            .Add("level", &Header::level)
            .Add("levelBar", &Header::levelBar)
            .Add("coin", &Header::coin)
            .Add("gem", &Header::gem)
            .Add("medal", &Header::medal)
            .Add("changeTextPrefab", &Header::changeTextPrefab);
    }
    const char* TypeName() const override { return "Header"; }
    void Start() override;
    void OnLanguageChanged() override { UpdatePlayerInfo(); }

    void FillData();
    void UpdateCoinText();
    void UpdateGemText();
    void UpdateMedalText();
    void UpdatePlayerInfo();
    void ChangeValueCoin(bool isReceive, int value);
    void ChangeValueGem(bool isReceive, int value);
    void ChangeValueMedal(bool isReceive, int value);

    // The bar's width for a level and total experience (kBarWidth at the
    // last rank).
    static float BarWidth(int level, int exp);
    // The rank's name and level line in the current language (the rank-name
    // table and kLevelFormat where a term is missing).
    static std::string RankNameText(int level);
    static std::string LevelText(int level);

private:
    void ShowChange(const engine::Ref<engine::Text>& at, bool isReceive, int value);
};
