#pragma once
// The ads service, kept for the run: interstitials at fixed moments and
// rewarded videos paid into the screen that asked for them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

class GoogleAds : public engine::Component {
public:
    enum class RewardedMode {
        RewardedVideoPoint = 0,
        RewardedLevelFinished = 1,
        RewardedFreeGift1 = 2,
        RewardedFreeGift2 = 3,
        RewardedFreeGift3 = 4,
        RewardedFreeGift4 = 5,
        RewardedFreeGift5 = 6,
        RewardedReviveLife = 7,
    };

    static GoogleAds* instance();

    // Settings.
    std::string interstitial;
    std::string rewarded;

    RewardedMode rewardedMode = RewardedMode::RewardedVideoPoint;

    void ShowInterstitialAd();
    void ShowRewardedAd(RewardedMode mode);
    void LoadInterstitialAd();
    void LoadRewardedAd();

    static void DeclareFields(engine::Fields<GoogleAds>& f);
    const char* TypeName() const override { return "GoogleAds"; }
    void Awake() override;
    void Start() override;

    // The screens rewarded videos pay into, by their scene object names.
    static constexpr const char* kReceiverWin = "HUD Win";
    static constexpr const char* kReceiverSaveMe = "HUD Save Me";
    static constexpr float kPayDelay = 0.02f;
    static const char* ReceiverName(RewardedMode mode);  // none for the menu's modes

private:
    void OnReward(RewardedMode mode);
    engine::Coroutine PayReceiver(std::string name);
    static engine::Ref<GoogleAds> instance_;
};
