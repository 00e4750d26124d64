// The battle HUD over a headless engine: each action reaches the bus once
// per press whatever pressed it, and the save-me, booster and notice screens
// behave as the battle relies on.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/BoosterButton.h"
#include "battle/hud/ButtonActionIngame.h"
#include "battle/hud/HudBoss.h"
#include "battle/hud/HudComboKill.h"
#include "battle/hud/HudSaveMe.h"
#include "battle/hud/HudSelectBooster.h"
#include "battle/hud/UIController.h"
#include "data/PlayerDataFixture.h"
#include "engine/platform/Ads.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "services/GoogleAds.h"

namespace {

// Shows every rewarded video at once but pays only when the test says so.
class HeldRewardAdsProvider final : public engine::AdsProvider {
public:
    void Initialize(std::function<void()>) override {}
    void Load(Kind, const std::string&, std::function<void(bool, const std::string&)> result) override {
        if (result) result(true, "");
    }
    bool CanShow(Kind) const override { return true; }
    void Show(Kind kind, std::function<void(const engine::AdReward&)> onReward,
              std::function<void(const std::string&)> onClosed) override {
        if (kind == Kind::Rewarded) pending = std::move(onReward);
        closed = std::move(onClosed);
    }
    void Pay() {
        if (pending) pending({"Reward", 1});
        pending = nullptr;
        if (closed) closed("");
    }
    std::function<void(const engine::AdReward&)> pending;
    std::function<void(const std::string&)> closed;
};

constexpr const char* kPanel = "HUD/Panel Ingame/";

}  // namespace

class HudTest : public PlayerDataFixture {
protected:
    UIController* ui = nullptr;
    std::map<EventID, int> posted;
    std::vector<bool> shots;

    void SetUp() override {
        PlayerDataFixture::SetUp();
        engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
        GameData::mode = GameMode::Campaign;
        GameData::currentStage = StageData{"1.1", Difficulty::Normal};
        GameData::playerResources = std::make_shared<_PlayerResourcesData>();
        GameData::playerBoosters = std::make_shared<_PlayerBoosterData>();
        GameData::selectingBoosters = std::make_shared<_PlayerSelectingBooster>();
        auto table = std::make_unique<_StaticBoosterData>();
        for (BoosterType t : {BoosterType::Hp, BoosterType::Grenade, BoosterType::Damage, BoosterType::CoinMagnet,
                              BoosterType::Speed, BoosterType::Critical}) {
            StaticBoosterData row;
            row.type = t;
            row.price = 300;
            table->Set(t, row);
            GameData::playerBoosters->Set(t, 0);
        }
        GameData::staticBoosterData = std::move(table);

        ASSERT_NE(engine::Template::Instantiate("UI/HUD"), nullptr);
        Frames(1);
        ui = engine::UI::Find<UIController>("HUD");
        ASSERT_NE(ui, nullptr);
        auto* bus = EventDispatcher::Instance();
        for (EventID id : {EventID::ClickButtonJump, EventID::ClickButtonThrowGrenade, EventID::ToggleSwitchGun,
                           EventID::DudodActiveSkill, EventID::ToggleAutoFire, EventID::UseBoosterHP,
                           EventID::ReviveByGem, EventID::ReviveByAds, EventID::WarningBossDone,
                           EventID::TimeOutComboKill, EventID::SelectBoosterDone, EventID::BuyBooster})
            bus->RegisterListener(id, [this, id](EventDispatcher::Sender) { ++posted[id]; });
        bus->RegisterListener<bool>(EventID::ClickButtonShoot,
                                    [this](EventDispatcher::Sender, bool& hold) { shots.push_back(hold); });
        bus->RegisterListener<bool>(EventID::GameEnd, [this](EventDispatcher::Sender, bool& win) {
            ++posted[EventID::GameEnd];
            lastGameEndWin = win;
        });
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Time::timeScale = 1;
        PlayerDataFixture::TearDown();
    }
    void StartBattle() {
        ui->hudSelectBooster->Close();
        EventDispatcher::Instance()->PostEvent(EventID::GameStart, nullptr);
        Frames(1);
    }
    bool lastGameEndWin = true;
};

TEST_F(HudTest, CampaignOpensTheBoosterSelectionAndHidesThePanel) {
    EXPECT_TRUE(engine::UI::IsShown("HUD/HUD Select Booster/Popup"));
    EXPECT_FALSE(engine::UI::IsShown("HUD/Panel Ingame"));
    // Keys do nothing while the panel is down.
    ASSERT_TRUE(engine::Input::StartReplayFromText(R"([{"frame":0,"down":"Jump"},{"frame":1,"up":"Jump"}])"));
    Frames(3);
    EXPECT_EQ(posted[EventID::ClickButtonJump], 0);
}

// Each action, pressed by a key (script down/up), by a tap on its on-screen
// button and by a replayed click, reaches the bus exactly once per press.
TEST_F(HudTest, EachActionPostsOncePerPressWhateverPressedIt) {
    StartBattle();
    struct Case {
        const char* input;
        const char* button;
        EventID event;
    };
    const Case cases[] = {
        {"Jump", "Button Jump", EventID::ClickButtonJump},
        {"Grenade", "Button Grenade", EventID::ClickButtonThrowGrenade},
        {"SwitchGun", "Button Switch Gun", EventID::ToggleSwitchGun},
        {"Skill", "Button Skill", EventID::DudodActiveSkill},
        {"AutoFire", "Button Auto Fire", EventID::ToggleAutoFire},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        posted.clear();
        std::string key = std::string(R"([{"frame":0,"down":")") + c.input + R"("},{"frame":4,"up":")" + c.input + R"("}])";
        ASSERT_TRUE(engine::Input::StartReplayFromText(key));
        Frames(8);
        EXPECT_EQ(posted[c.event], 1) << "key";

        std::string path = std::string(kPanel) + c.button;
        ASSERT_TRUE(engine::UI::Click(path));
        Frames(3);
        EXPECT_EQ(posted[c.event], 2) << "on-screen button";

        ASSERT_TRUE(engine::Input::StartReplayFromText(R"([{"frame":0,"click":")" + path + R"("}])"));
        Frames(3);
        EXPECT_EQ(posted[c.event], 3) << "replayed click";
        engine::Input::Reset();
    }
}

TEST_F(HudTest, FireDownShootsTrueAndUpShootsFalse) {
    StartBattle();
    ASSERT_TRUE(engine::Input::StartReplayFromText(R"([{"frame":0,"down":"Fire"},{"frame":10,"up":"Fire"}])"));
    Frames(5);
    EXPECT_EQ(shots, std::vector<bool>({true})) << "held: one press, no repeat";
    Frames(10);
    EXPECT_EQ(shots, std::vector<bool>({true, false}));
    engine::Input::Reset();

    shots.clear();
    std::string fire = std::string(kPanel) + "Button Fire";
    ASSERT_TRUE(engine::UI::Press(fire));
    Frames(3);
    EXPECT_EQ(shots, std::vector<bool>({true}));
    engine::UI::Release();
    Frames(2);
    EXPECT_EQ(shots, std::vector<bool>({true, false}));
}

TEST_F(HudTest, DisabledButtonsKeysDoNothing) {
    StartBattle();
    ui->SetCooldownButtonGrenade(false);
    auto* grenade = engine::UI::Find<ButtonActionIngame>(std::string(kPanel) + "Button Grenade");
    ASSERT_NE(grenade, nullptr);
    EXPECT_FLOAT_EQ(grenade->image()->color.a, ButtonActionIngame::kAlphaDisabled);
    ASSERT_TRUE(engine::Input::StartReplayFromText(R"([{"frame":0,"down":"Grenade"},{"frame":1,"up":"Grenade"}])"));
    Frames(3);
    EXPECT_EQ(posted[EventID::ClickButtonThrowGrenade], 0);
    ui->SetCooldownButtonGrenade(true);
    EXPECT_FLOAT_EQ(grenade->image()->color.a, ButtonActionIngame::kAlphaNormal);
}

TEST_F(HudTest, HealthBoosterIsUsedOnceThenDisabled) {
    GameData::selectingBoosters->push_back(BoosterType::Hp);
    ui->ActiveBoosters();
    StartBattle();
    EXPECT_TRUE(engine::UI::IsShown("HUD/Panel Ingame/Active Boosters/0"));
    EXPECT_FALSE(engine::UI::IsShown("HUD/Panel Ingame/Active Boosters/2"));
    ASSERT_TRUE(engine::Input::StartReplayFromText(
        R"([{"frame":0,"down":"BoosterHP"},{"frame":1,"up":"BoosterHP"},{"frame":3,"down":"BoosterHP"},{"frame":4,"up":"BoosterHP"}])"));
    Frames(8);
    EXPECT_EQ(posted[EventID::UseBoosterHP], 1);
    EXPECT_EQ(ui->totalBoosterHP, 0);
    EXPECT_TRUE(ui->buttonUseBoosterHP->isDisabled);
}

TEST_F(HudTest, AutoFireSwapsPicturesPerLanguageAndHidesTheFireButton) {
    StartBattle();
    ui->ToggleAutoFire();
    auto* img = ui->btnAutoFire->GetComponent<engine::Image>();
    EXPECT_EQ(img->sprite, ui->sprAutoFireOn);
    EXPECT_FALSE(ui->btnFire->activeSelf());
    engine::Localization::SetCurrentLanguage(engine::Localization::kPersian);
    ui->ActiveIngameUI(true);
    EXPECT_EQ(img->sprite, ui->sprAutoFireOn_Fa) << "keeps on, in the Persian picture";
    ui->ToggleAutoFire();
    EXPECT_EQ(img->sprite, ui->sprAutoFireOff_Fa);
    EXPECT_TRUE(ui->btnFire->activeSelf());
}

TEST_F(HudTest, SettersFormatTheirTexts) {
    ui->UpdateGameTime(2, -1);
    EXPECT_EQ(ui->textGameTime->text, "02:00");
    ui->UpdateGrenadeText(1234);
    EXPECT_EQ(ui->textNumberOfGrenade->text, "x1,234");
    for (int i = 0; i < 200; ++i) ui->UpdateMapProgress(1.5f);
    EXPECT_FLOAT_EQ(ui->iconDudodMapProgress->anchoredPosition.x, UIController::kMapProgressWidth);
}

TEST_F(HudTest, SaveMeByGemsSpendsThirtyAndRevives) {
    GameData::playerResources->gem = 30;
    StartBattle();
    HudSaveMe* saveMe = ui->hudSaveMe.get();
    ASSERT_NE(saveMe, nullptr);
    saveMe->Open(0.5f);
    Frames(1);
    EXPECT_EQ(engine::UI::GetText("HUD/HUD Save Me/Box/Countdown"), "10");
    EXPECT_FALSE(engine::UI::IsShown("HUD/Panel Ingame"));
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Save Me/Box/Button Gem"));
    Frames(1);
    EXPECT_EQ(posted[EventID::ReviveByGem], 1);
    EXPECT_EQ(GameData::playerResources->gem, 0);
    EXPECT_FALSE(saveMe->IsOpen());
    EXPECT_TRUE(engine::UI::IsShown("HUD/Panel Ingame"));
    Frames(12 * 60);
    EXPECT_EQ(posted[EventID::GameEnd], 0) << "the countdown ended with the screen";
}

TEST_F(HudTest, SaveMeCountdownLosesTheBattleAndALatePayoutGrantsNothing) {
    auto* ads = new HeldRewardAdsProvider;
    engine::Ads::SetProvider(std::unique_ptr<engine::AdsProvider>(ads));
    engine::GameObject::Create("Ads")->AddComponent<GoogleAds>();
    GameData::playerResources->gem = 29;
    StartBattle();
    HudSaveMe* saveMe = ui->hudSaveMe.get();
    saveMe->Open(0.2f);
    Frames(1);
    EXPECT_FALSE(saveMe->btnReviveByGem->interactable) << "29 gems are not enough";
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Save Me/Box/Button Video"));
    ASSERT_TRUE(ads->pending) << "the video is showing";
    Frames(9 * 60);
    EXPECT_EQ(posted[EventID::GameEnd], 0);
    Frames(2 * 60);
    EXPECT_EQ(posted[EventID::GameEnd], 1);
    EXPECT_FALSE(lastGameEndWin);
    ads->Pay();
    Frames(10);
    EXPECT_EQ(posted[EventID::ReviveByAds], 0);
    EXPECT_EQ(posted[EventID::GameEnd], 1);
    engine::Ads::SetProvider(nullptr);
}

TEST_F(HudTest, SaveMeByVideoRevivesThroughTheAdsService) {
    auto* ads = new HeldRewardAdsProvider;
    engine::Ads::SetProvider(std::unique_ptr<engine::AdsProvider>(ads));
    engine::GameObject::Create("Ads")->AddComponent<GoogleAds>();
    StartBattle();
    ui->hudSaveMe->Open(0.2f);
    Frames(1);
    ASSERT_TRUE(engine::UI::Click("HUD/HUD Save Me/Box/Button Video"));
    Frames(60);
    ads->Pay();
    Frames(5);
    EXPECT_EQ(posted[EventID::ReviveByAds], 1);
    EXPECT_FALSE(ui->hudSaveMe->IsOpen());
    Frames(11 * 60);
    EXPECT_EQ(posted[EventID::GameEnd], 0);
    engine::Ads::SetProvider(nullptr);
}

TEST_F(HudTest, BoosterPurchaseSpendsOnlyWhenTheCoinsReach) {
    Frames(1);
    const std::string buy = "HUD/HUD Select Booster/Popup/Box/Boosters/Booster 2/Buy";
    GameData::playerResources->coin = 299;
    ASSERT_TRUE(engine::UI::Click(buy));
    EXPECT_EQ(GameData::playerResources->coin, 299);
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Damage), 0);
    EXPECT_EQ(posted[EventID::BuyBooster], 0);

    GameData::playerResources->coin = 300;
    ASSERT_TRUE(engine::UI::Click(buy));
    EXPECT_EQ(GameData::playerResources->coin, 0);
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Damage), 1);
    EXPECT_EQ(posted[EventID::BuyBooster], 1);
    ASSERT_EQ(GameData::selectingBoosters->size(), 1u) << "a bought booster joins the choice";

    ASSERT_TRUE(engine::UI::Click("HUD/HUD Select Booster/Popup/Box/Button Start"));
    Frames(1);
    EXPECT_EQ(posted[EventID::SelectBoosterDone], 1);
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Damage), 0) << "consumed at the start";
    EXPECT_TRUE(ui->activeBoosters[1]->activeSelf()) << "the Damage icon";
    EXPECT_FALSE(ui->activeBoosters[0]->activeSelf());
}

TEST_F(HudTest, BossWarningEndsWithOneNoticeAndComboFadesOnce) {
    ui->hudBoss->WarningBoss();
    Frames(60 * 3);
    EXPECT_EQ(posted[EventID::WarningBossDone], 1);

    ui->hudComboKill->UpdateComboKills(1);
    Frames(60);
    ui->hudComboKill->UpdateComboKills(2);
    Frames(90);
    EXPECT_EQ(posted[EventID::TimeOutComboKill], 0) << "restarted by the second combo";
    Frames(60);
    EXPECT_EQ(posted[EventID::TimeOutComboKill], 1);
}
