#pragma once
// The ads service, kept for the run: interstitials at fixed moments and
// rewarded videos paid into the screen that asked for them.
#include <string>

#include "engine/core/Component.h"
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

private:
    void OnReward(RewardedMode mode);
    static engine::Ref<GoogleAds> instance_;
};
