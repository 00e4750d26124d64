/*
 * Prepares the game data first, then instantiates the HUD, and last hooks listeners onto the bus,
 * so events from the HUD's own start are not counted. Tests close the booster choice and start the
 * battle with StartBattle, click or call screens, run Frames, and read the outcome from posted,
 * shots and lastGameEndWin. The ads provider holds its callbacks between Show and Pay, which lets
 * a test place other events in that gap.
 */
#pragma once
// The battle HUD instantiated over a headless engine with small booster
// tables, a recorder of the HUD's bus events, and an ads provider that pays a
// rewarded video only when the test says so.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/PlayerDataFixture.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Ads.h"
#include "engine/text/Localization.h"
#include "engine/ui/UI.h"
#include "hud/BoosterButton.h"
#include "hud/ButtonActionIngame.h"
#include "hud/HudBoss.h"
#include "hud/HudComboKill.h"
#include "hud/HudSaveMe.h"
#include "hud/HudSelectBooster.h"
#include "hud/UIController.h"
#include "services/GoogleAds.h"

// Shows every rewarded video at once but pays only when the test says so.
class HeldRewardAdsProvider final : public engine::AdsProvider {
public:
    void Initialize(std::function<void()>) override {}
    // Answers at once, inside the call, so no frame has to pass before an ad counts as loaded.
    void Load(Kind, const std::string&, std::function<void(bool, const std::string&)> result) override {
        if (result) result(true, "");
    }
    bool CanShow(Kind) const override { return true; }
    // Nothing is called back here: the video stays open, neither paid nor closed, until Pay.
    void Show(Kind kind, std::function<void(const engine::AdReward&)> onReward,
              std::function<void(const std::string&)> onClosed) override {
        if (kind == Kind::Rewarded) pending = std::move(onReward);
        closed = std::move(onClosed);
    }
    // The reward comes before the close. The reward callback is dropped afterwards, so a second
    // Pay without a new video grants nothing.
    void Pay() {
        if (pending) pending({"Reward", 1});
        pending = nullptr;
        if (closed) closed("");
    }
    std::function<void(const engine::AdReward&)> pending;
    std::function<void(const std::string&)> closed;
};

inline constexpr const char* kPanel = "HUD/Panel Ingame/";

class HudTest : public PlayerDataFixture {
protected:
    UIController* ui = nullptr;
    // Reading an event that was never posted yields 0, so tests can compare counts without looking
    // the key up first.
    std::map<EventID, int> posted;
    // The hold flag of every shoot event, in the order they arrived.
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
            // Every booster costs 300 and starts with none owned, which gives purchase tests round
            // numbers.
            row.price = 300;
            table->Set(t, row);
            GameData::playerBoosters->Set(t, 0);
        }
        GameData::staticBoosterData = std::move(table);

        ASSERT_NE(engine::Template::Instantiate("UI/HUD"), nullptr);
        Frames(1);
        ui = engine::UI::Find<UIController>("HUD");
        // A fatal failure during set-up keeps the test body from running, so tests may use ui
        // without a null check.
        ASSERT_NE(ui, nullptr);
        auto* bus = EventDispatcher::Instance();
        // These events are heard without a payload; the ones that carry a bool get typed listeners
        // below.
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
        // Input and time scale are global, so a replay or a pause left by one test would reach the
        // next.
        engine::Input::Reset();
        engine::Time::timeScale = 1;
        PlayerDataFixture::TearDown();
    }
    void StartBattle() {
        ui->hudSelectBooster->Close();
        EventDispatcher::Instance()->PostEvent(EventID::GameStart, nullptr);
        Frames(1);
    }
    // Starts as true so that a test expecting a loss cannot pass without an event having arrived.
    bool lastGameEndWin = true;
};
