#pragma once
// The ads service, kept for the run: interstitials at fixed moments and every
// few menu touches, and rewarded videos paid into the screen that asked for
// them. Works over the engine's ads provider (engine/platform/Ads.h): the
// local ad panel by default, none with --ads none.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/platform/Ads.h"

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
    bool IsTestAds = false;
    int maximumAdsTouchCount = 8;
    std::string keyword = "game";  // the interstitial request's targeting keyword

    bool isRewardedAdsShow = false;  // the shop's or the free-gift panel is open
    int touchCount = 0;
    RewardedMode rewardedMode = RewardedMode::RewardedVideoPoint;
    int RewardedVideoPoint = 0;

    void ShowInterstitialAd();
    void ShowRewardedAd(RewardedMode mode);
    void LoadInterstitialAd();
    void LoadRewardedAd();
    int GetRewardedVideoPoints() const;
    void SaveRewardedVideoPoints(int points);
    void LoadRewardedVideoPoints();

    // What a reward pays when its screen is gone by then (the doubled win
    // reward paid straight into the profile). Set by the asking screen just
    // before ShowRewardedAd; used once.
    void SetUnclaimedReward(RewardedMode mode, std::function<void()> pay);
    // Free gifts earned while their cell was gone, waiting for it.
    int PendingRewardCount() const { return static_cast<int>(pending_.size()); }

    static void DeclareFields(engine::Fields<GoogleAds>& f);
    const char* TypeName() const override { return "GoogleAds"; }
    void Awake() override;
    void Start() override;
    void Update() override;

    // The screens rewarded videos pay into, by their scene object names.
    static constexpr const char* kReceiverWin = "HUD Win";
    static constexpr const char* kReceiverSaveMe = "HUD Save Me";
    // The shop's rewarded-video panel: told of a new point while it is open.
    static constexpr const char* kReceiverPointsPanel = "Rewarded Video Panel";
    static constexpr float kPayDelay = 0.02f;
    // Real seconds before a failed load is tried again, doubling up to the most.
    static constexpr float kFirstRetryDelay = 2;
    static constexpr float kMostRetryDelay = 64;
    static const char* ReceiverName(RewardedMode mode);  // none for the points

private:
    void OnReward(RewardedMode mode, const engine::AdReward& reward);
    engine::Coroutine PayReceiver(RewardedMode mode);
    engine::Coroutine RetryLoad(engine::AdsProvider::Kind kind, float delay);
    bool Pay(RewardedMode mode);
    void Load(engine::AdsProvider::Kind kind);
    void DeveloperKeys();
    static engine::Ref<GoogleAds> instance_;
    float retryDelay_[2] = {kFirstRetryDelay, kFirstRetryDelay};
    std::map<RewardedMode, std::function<void()>> unclaimed_;
    std::map<RewardedMode, int> pending_;  // free gifts by mode
};
