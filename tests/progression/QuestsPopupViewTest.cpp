// The quests popup's template in a small scene: the lists, a claim by click,
// the tabs and the badges.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "progression/CellViewDailyQuest.h"
#include "progression/QuestsController.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

using D = DailyQuestType;

// Opens the popup from its template under a canvas and checks what a player would see and click. A
// test first sets the player's records, then calls OpenPopup, which builds the popup and runs two
// frames before cells are read. Clicks go through UI paths, and a frame follows each so the view
// can catch up with the changed records. The fixture's tables decide the outcome: a daily quest
// needs 3 and pays 100 coins.
class QuestsPopupViewTest : public ProgressionFixture {
protected:
    // Null until OpenPopup has run. The popup's game object owns the component.
    QuestsController* popup = nullptr;

    // Returns void because the ASSERT macros need that. The records have to be in place before the
    // call.
    void OpenPopup() {
        engine::Resources::SetRoot(GAME_RESOURCES_DIR);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* go = engine::Template::Instantiate("UI/Quests Popup", canvas->transform());
        ASSERT_NE(go, nullptr);
        popup = go->GetComponent<QuestsController>();
        ASSERT_NE(popup, nullptr);
        Frames(2);
    }
    // Adds up the amounts of the coin notices, so it shows what was paid and not how often.
    int Coins() const {
        int n = 0;
        for (const auto& [id, amount] : events)
            if (id == EventID::ReceiveCoin) n += amount;
        return n;
    }
};

// With 3 needed, KILL_ENEMY at 3 is ready and GET_FREE_COIN at 1 is still waiting, so the badge
// shows 1.
TEST_F(QuestsPopupViewTest, TheDailyListShowsTheDayAndAReadyQuestIsClaimedByAClick) {
    *GameData::playerDailyQuests = {
        {D::COMPLETE_ALL_QUEST, 0, false}, {D::KILL_ENEMY, 3, false}, {D::GET_FREE_COIN, 1, false}};
    OpenPopup();
    ASSERT_TRUE(popup->dailyQuest && popup->dailyQuest->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->achievement->gameObject()->activeInHierarchy()) << "it opens on the daily tab";
    engine::ScrollList* list = popup->dailyQuest->scroller.get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numberOfCells(), 3);
    EXPECT_FLOAT_EQ(popup->dailyQuest->GetCellViewSize(*list, 0), 98);
    // The badge is the parent of its text, and the parent is what gets hidden, so the check looks
    // there.
    engine::GameObject* badge = popup->dailyQuest->countNotification->transform()->parent()->gameObject();
    EXPECT_TRUE(badge->activeInHierarchy());
    EXPECT_EQ(popup->dailyQuest->countNotification->text, "1");

    // The index is that of the data, and 1 is KILL_ENEMY because the list keeps the order of the
    // records. The cast gives null if the cell is missing or of another class.
    auto* ready = dynamic_cast<CellViewDailyQuest*>(list->GetCellViewAtDataIndex(1));
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->gameObject()->name, "KILL_ENEMY");
    EXPECT_TRUE(ready->btnClaim->gameObject()->activeSelf());
    auto* waiting = dynamic_cast<CellViewDailyQuest*>(list->GetCellViewAtDataIndex(2));
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->btnClaim->gameObject()->activeSelf());
    // Progress 1 of 3.
    EXPECT_FLOAT_EQ(waiting->imageProgress->fillAmount, 1.0f / 3.0f);

    // The path is taken from the live button, so the click finds this cell wherever the list has
    // placed it.
    ASSERT_TRUE(engine::UI::Click(engine::UI::PathOf(ready->btnClaim->gameObject())));
    Frames(1);
    EXPECT_TRUE(GameData::playerDailyQuests->IsAlreadyClaimed(D::KILL_ENEMY));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(ready->labelAchieved->activeSelf());
    EXPECT_FALSE(ready->btnClaim->gameObject()->activeSelf());
    // The claimed quest was the only ready one, so the count falls to zero and the badge
    // disappears.
    EXPECT_FALSE(badge->activeInHierarchy());
}

TEST_F(QuestsPopupViewTest, TheAchievementTabListsEveryAchievementAndHighlightsItsTab) {
    // 12 kills pass only the first milestone, at 10, which makes this the one ready achievement.
    GameData::playerAchievements->Set(AchievementType::KILL_ENEMY,
                                      PlayerAchievementData(AchievementType::KILL_ENEMY, 12, 0, false));
    OpenPopup();
    // Read before the tab is opened: the badge must be right while its list is still hidden.
    EXPECT_EQ(popup->achievement->countNotification->text, "1");
    ASSERT_TRUE(engine::UI::Click("Canvas/Quests Popup/Panel/Tab Achievements"));
    Frames(1);
    ASSERT_TRUE(popup->achievement->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->dailyQuest->gameObject()->activeInHierarchy());
    EXPECT_TRUE(popup->tabAchievement->isPressed);
    EXPECT_FALSE(popup->tabDailyQuest->isPressed);
    EXPECT_EQ(popup->tabAchievement->bgButton->sprite, popup->tabAchievement->sprBgButtonEnable);
    engine::ScrollList* list = popup->achievement->scroller.get();
    // Achievements without a player record get a row too, so the count is that of the static
    // table.
    EXPECT_EQ(list->numberOfCells(), static_cast<int>(GameData::staticAchievementData->size()));
    EXPECT_EQ(popup->achievement->achievementData.front().type, AchievementType::KILL_ENEMY) << "ready first";
    EXPECT_LT(list->cellsCreated(), list->numberOfCells()) << "cells are reused, not one per row";
}

}  // namespace
