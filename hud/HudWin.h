#pragma once
// The won stage's screen: stars and difficulty icon, the reward cells, a
// rewarded video that grants the same rewards once more, the interstitial,
// and the report of a completed act to the game services. The ads service
// pays the video into it as "HUD Win"; one payout per screen, and none once
// it has closed.
#include <string>
#include <vector>

#include "data/RewardData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/IRewardedAdReceiver.h"
#include "ui/RewardElement.h"

class HudWin : public engine::Component, public IRewardedAdReceiver {
public:
    static constexpr float kShownDelay = 0.01f;

    engine::Ref<engine::Button> btnRetry;
    engine::Ref<engine::Button> btnSelectStage;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnNextStage;
    engine::Ref<engine::Button> btnWatchAds;
    engine::Ref<engine::Text> textNotiButtonHome;                  // its parent is the badge
    std::vector<engine::Ref<engine::GameObject>> difficultyIcons;  // by Difficulty
    std::vector<engine::Ref<engine::GameObject>> stars;
    std::vector<engine::Ref<RewardElement>> rewardCells;
    engine::FontPtr English;
    engine::FontPtr Persian;
    std::vector<engine::Ref<engine::Text>> Numbers;
    float rewardCellSpacing = 140;  // between the centres of the shown cells
    std::vector<RewardData> winRewards;

    static void DeclareFields(engine::Fields<HudWin>& f) {
        f.Add("btnRetry", &HudWin::btnRetry)
            .Add("btnSelectStage", &HudWin::btnSelectStage)
            .Add("btnHome", &HudWin::btnHome)
            .Add("btnNextStage", &HudWin::btnNextStage)
            .Add("btnWatchAds", &HudWin::btnWatchAds)
            .Add("textNotiButtonHome", &HudWin::textNotiButtonHome)
            .Add("difficultyIcons", &HudWin::difficultyIcons)
            .Add("stars", &HudWin::stars)
            .Add("rewardCells", &HudWin::rewardCells)
            .Add("English", &HudWin::English)
            .Add("Persian", &HudWin::Persian)
            .Add("Numbers", &HudWin::Numbers)
            .Add("rewardCellSpacing", &HudWin::rewardCellSpacing);
    }
    const char* TypeName() const override { return "HudWin"; }

    void Awake() override;
    void OnEnable() override;

    void Open(const std::vector<RewardData>& rewards);
    void SetStar();
    void SetIconDifficulty();
    void SetNotification();
    void ShowButtons(bool isShow);

    void Retry();
    void BackToMainMenu();
    void SelectStage();
    void NextStage();
    void WatchAdsX2Reward();
    void OnGainRewardedVideoAds();
    void CompleteMethod(bool completed, const std::string& advertiser);
    void OnRewardedAdPaid() override { OnGainRewardedVideoAds(); }

    void OnInterstatialAdsOpen();
    void OnLanguageChanges();
    // Reports the first completed act not yet reported; its key is written
    // only when the game services accept the report.
    void OnAchievementUnlocked();

    bool IsOpen() const { return gameObject()->activeSelf(); }
    bool IsRewardDoubled() const { return doubled_; }

    // The act keys, in the order they are tried.
    static constexpr const char* kActKeys[] = {"Act.1 Normal", "Act.2 Normal", "Act.3 Normal",
                                               "Act.1 Crazy",  "Act.2 Crazy",  "Act.3 Crazy"};

private:
    void LayOutRewardCells(int shown);
    bool doubled_ = false;
};
