#include "services/GoogleAds.h"

#include <vector>

#include "core/DebugCustom.h"
#include "core/Extensions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Ads.h"
#include "services/IRewardedAdReceiver.h"

REGISTER_COMPONENT(GoogleAds)

engine::Ref<GoogleAds> GoogleAds::instance_;

GoogleAds* GoogleAds::instance() { return instance_.get(); }

void GoogleAds::DeclareFields(engine::Fields<GoogleAds>& f) {
    f.Add("interstitial", &GoogleAds::interstitial).Add("rewarded", &GoogleAds::rewarded);
}

void GoogleAds::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void GoogleAds::Start() {
    engine::Ads::Provider().Initialize({});
    LoadInterstitialAd();
    LoadRewardedAd();
}

void GoogleAds::LoadInterstitialAd() {
    DebugCustom::Log("Loading the interstitial ad.");
    engine::Ads::Provider().Load(
        engine::AdsProvider::Kind::Interstitial, interstitial, [](bool loaded, const std::string& error) {
            if (!loaded) DebugCustom::LogError("interstitial ad failed to load an ad with error : " + error);
        });
}

void GoogleAds::LoadRewardedAd() {
    DebugCustom::Log("Loading the rewarded ad.");
    engine::Ads::Provider().Load(
        engine::AdsProvider::Kind::Rewarded, rewarded, [](bool loaded, const std::string& error) {
            if (!loaded) DebugCustom::LogError("Rewarded ad failed to load an ad with error : " + error);
        });
}

void GoogleAds::ShowInterstitialAd() {
    auto& ads = engine::Ads::Provider();
    if (!ads.CanShow(engine::AdsProvider::Kind::Interstitial)) {
        DebugCustom::LogError("Interstitial ad is not ready yet.");
        return;
    }
    DebugCustom::Log("Showing interstitial ad.");
    engine::Ref<GoogleAds> self(this);
    ads.Show(engine::AdsProvider::Kind::Interstitial, {}, [self](const std::string&) {
        if (self) self->LoadInterstitialAd();
    });
}

void GoogleAds::ShowRewardedAd(RewardedMode mode) {
    rewardedMode = mode;
    auto& ads = engine::Ads::Provider();
    if (!ads.CanShow(engine::AdsProvider::Kind::Rewarded)) return;
    engine::Ref<GoogleAds> self(this);
    ads.Show(
        engine::AdsProvider::Kind::Rewarded,
        [self, mode](const engine::AdReward& reward) {
            if (self) self->OnReward(mode);
            DebugCustom::Log("Rewarded ad rewarded the user. Type: " + reward.type +
                             ", amount: " + std::to_string(static_cast<long long>(reward.amount)) + ".");
        },
        [self](const std::string&) {
            if (self) self->LoadRewardedAd();
        });
}

const char* GoogleAds::ReceiverName(RewardedMode mode) {
    switch (mode) {
        case RewardedMode::RewardedLevelFinished: return kReceiverWin;
        case RewardedMode::RewardedReviveLife: return kReceiverSaveMe;
        default: return nullptr;
    }
}

void GoogleAds::OnReward(RewardedMode mode) {
    const char* name = ReceiverName(mode);
    if (!name) return;
    // Paid a moment later, in real time: the battle may stand still behind it.
    StartCoroutine(PayReceiver(name));
}

engine::Coroutine GoogleAds::PayReceiver(std::string name) {
    co_await engine::WaitForSecondsRealtime{kPayDelay};
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go) {
        DebugCustom::Log("Rewarded ad paid out with no open " + name + ": nothing granted.");
        co_return;
    }
    std::vector<IRewardedAdReceiver*> receivers;
    go->GetComponents<IRewardedAdReceiver>(receivers);
    for (IRewardedAdReceiver* receiver : receivers) receiver->OnRewardedAdPaid();
}
