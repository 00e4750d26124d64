// After winning stage 1.1 the player spends what it paid, pressing the
// buttons as a player does: the hero's next level on the hero screen, a
// skill on the skill tree; the next battle's hero has the new level's
// stats and the skill. All on one data folder.
#include <string>

#include "bot/MenuWalker.h"
#include "core/StaticValue.h"
#include "data/PlayerDudodData.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerTutorialData.h"
#include "data/SO_BaseUnitStats.h"
#include "data/StatAssetCache.h"
#include "e2e/BotFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UI.h"
#include "player/BaseSkillTree.h"
#include "player/Dudod.h"

namespace {

constexpr int kBladeMaster = 0;  // a first skill of the offense row

class HeroUpgradeBotTest : public BotFixture {
protected:
    static void Step(int frames) { engine::Engine::StepFrames(frames); }

    // Waits (at most `frames`) for the widget, then presses it as the input
    // layer does and lets the screen answer.
    static bool ClickWhenShown(const std::string& path, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (engine::UI::IsShown(path) && !engine::UI::IsShown("Popup/Loading")) {
                const bool hit = engine::Input::Click(path);
                Step(MenuWalker::kClickInterval);
                return hit;
            }
            Step(1);
        }
        ADD_FAILURE() << "never shown: " << path;
        return false;
    }
    static bool WaitFor(const std::function<bool()>& ready, int frames) {
        for (int i = 0; i < frames && !ready(); ++i) Step(1);
        return ready();
    }
    static float HeroHp(int level) {
        auto stats =
            SO_BaseUnitStats::Load(StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_DUDOD, {0, level}));
        return stats ? stats->HP() : -1;
    }
    static const BaseSkill* BattleSkill(int id) {
        if (!GameController::Exists()) return nullptr;
        auto* hero = dynamic_cast<Dudod*>(GameController::Instance()->Player());
        if (hero == nullptr || !hero->skillTree) return nullptr;
        for (const auto& s : hero->skillTree->skills)
            if (s && s->id == id) return s.get();
        return nullptr;
    }
};

}  // namespace

TEST_F(HeroUpgradeBotTest, TheNextBattleHasTheHeroLevelAndSkillBoughtAfterTheFirstWin) {
    StartProcess(1);
    BattleBot bot(BattleBot::Options{});
    MenuWalker first({"1.1"}, -1);
    bot.Attach();
    first.Attach();
    engine::SceneManager::LoadNow("Boot");
    ASSERT_TRUE(WaitFor([&] { return first.done(); }, 60 * 120)) << "1.1 started through the menus";
    first.Detach();
    ASSERT_NE(GameController::Instance()->Player(), nullptr);
    const float hpBefore = GameController::Instance()->Player()->stats.MaxHp();
    // The character lesson is its own screen's: this player has been through it,
    // so the hero screen shows its skill-tree button; and through the menu's
    // other lessons, so none blocks the screens' Back.
    for (TutorialType t :
         {TutorialType::Character, TutorialType::Mission, TutorialType::FreeGift, TutorialType::Weapon})
        GameData::playerTutorials->SetComplete(t);
    ASSERT_TRUE(ClickWhenShown("HUD/HUD Win/Box/Button Stages", 60 * 240));
    ASSERT_EQ(bot.result(), BattleBot::Result::Won);
    bot.Detach();

    ASSERT_TRUE(ClickWhenShown("Canvas/Panel Select Stage/Button Back"));
    if (engine::UI::IsShown("Canvas/Panel Daily Gift")) ClickWhenShown("Canvas/Panel Daily Gift/Button Back");
    ASSERT_TRUE(ClickWhenShown("Canvas/Panel Main Menu/Button Soldier"));
    const int coins = GameData::playerResources->coin;
    const int price = GameData::staticDudodData->GetData(0)->upgradeInfo[1];
    ASSERT_GE(coins, price) << "stage 1.1 pays for the first level";
    ASSERT_TRUE(ClickWhenShown("Canvas/Panel Soldier/Button Upgrade"));
    EXPECT_EQ(GameData::playerDudods->GetDudodLevel(0), 2);
    EXPECT_EQ(GameData::playerResources->coin, coins - price);

    ASSERT_TRUE(ClickWhenShown("Canvas/Panel Soldier/Button Skill Tree"));
    ASSERT_TRUE(ClickWhenShown("Canvas/Panel Skill Tree/Tree/Offense/Node 0"));
    ASSERT_TRUE(ClickWhenShown("Canvas/Panel Skill Tree/Info/Button Train"));
    EXPECT_EQ(GameData::playerDudodSkills->GetDudodSkillProgress(0)->GetSkillLevel(kBladeMaster), 1);
    EXPECT_EQ(GameData::playerDudodSkills->GetUnusedSkillPoints(0), 0);

    // Back to the main screen, and the next battle through the menus.
    for (int i = 0; i < 3 && !engine::UI::IsShown("Canvas/Panel Main Menu/Button Campaign"); ++i) {
        if (engine::UI::IsShown("Canvas/Panel Skill Tree"))
            ClickWhenShown("Canvas/Panel Skill Tree/Button Back");
        else if (engine::UI::IsShown("Canvas/Panel Soldier"))
            ClickWhenShown("Canvas/Panel Soldier/Button Back");
    }
    BattleBot player(BattleBot::Options{});
    MenuWalker next({"1.2"}, -1);
    player.Attach();
    next.Attach();
    ASSERT_TRUE(WaitFor([&] { return next.done() && BattleSkill(kBladeMaster) != nullptr; }, 60 * 120));
    next.Detach();
    player.Detach();
    const BaseUnit* hero = GameController::Instance()->Player();
    EXPECT_FLOAT_EQ(hero->stats.MaxHp(), HeroHp(2)) << "the level bought";
    EXPECT_GT(hero->stats.MaxHp(), hpBefore);
    const BaseSkill* blade = BattleSkill(kBladeMaster);
    EXPECT_EQ(blade->level, 1) << "the skill trained";
    EXPECT_FLOAT_EQ(blade->value, GameData::staticDudodSkillData->GetData(kBladeMaster)->values[0]);
}
