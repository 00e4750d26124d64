/*
 * Requests both kinds of ad from the engine's provider, shows them and turns earned rewards into
 * payouts. Awake settles which instance stays, Start makes the first loads, and a closed ad or a
 * failed load leads to another Load. A reward goes from ShowRewardedAd to OnReward: a point is
 * saved at once, while the other modes wait in PayReceiver, which tries the open screen first,
 * then the unclaimed payment, then, for free gifts, the pending count. Update pays pending gifts
 * and counts menu touches towards an interstitial.
 */
#include "services/GoogleAds.h"

#include <algorithm>
#include <vector>

#include "core/DebugCustom.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "services/IRewardedAdReceiver.h"
#include "services/RewardedPointsStore.h"

REGISTER_COMPONENT(GoogleAds)

using Kind = engine::AdsProvider::Kind;

namespace {
// The ads network's published test units; no network is reached here, so
// they only tell a test build's requests apart in the log.
constexpr const char* kTestInterstitial = "test-interstitial";
constexpr const char* kTestRewarded = "test-rewarded";

// Slot in retryDelay_, so that failures of one kind do not lengthen the waits of the other.
int KindIndex(Kind kind) { return kind == Kind::Rewarded ? 1 : 0; }
}  // namespace

engine::Ref<GoogleAds> GoogleAds::instance_;

GoogleAds* GoogleAds::instance() { return instance_.get(); }

void GoogleAds::DeclareFields(engine::Fields<GoogleAds>& f) {
    f.Add("interstitial", &GoogleAds::interstitial)
        .Add("rewarded", &GoogleAds::rewarded)
        .Add("IsTestAds", &GoogleAds::IsTestAds)
        .Add("maximumAdsTouchCount", &GoogleAds::maximumAdsTouchCount)
        .Add("keyword", &GoogleAds::keyword);
}

void GoogleAds::Awake() {
    // Must happen before Start, which makes the first requests with these ids.
    if (IsTestAds) {
        interstitial = kTestInterstitial;
        rewarded = kTestRewarded;
    }
    LoadRewardedVideoPoints();
    // A second copy removes its whole object and leaves instance_ alone, so the first one keeps
    // its pending gifts, unclaimed payments and retry delays.
    if (instance_ && instance_.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void GoogleAds::Start() {
    // A duplicate that still gets as far as Start must not initialize the provider or load ads
    // again.
    if (instance_.get() != this) return;
    engine::Ads::Provider().Initialize({});
    LoadInterstitialAd();
    LoadRewardedAd();
}

void GoogleAds::LoadInterstitialAd() { Load(Kind::Interstitial); }
void GoogleAds::LoadRewardedAd() { Load(Kind::Rewarded); }

void GoogleAds::Load(Kind kind) {
    auto& ads = engine::Ads::Provider();
    const bool isRewarded = kind == Kind::Rewarded;
    // The old ad of this kind is given up before its replacement is requested.
    ads.Destroy(kind);
    DebugCustom::Log(isRewarded ? "Loading the rewarded ad." : "Loading the interstitial ad.");
    engine::Ref<GoogleAds> self(this);
    ads.Load(
        kind, isRewarded ? rewarded : interstitial, [self, kind, isRewarded](bool loaded, const std::string& error) {
            // The answer may come after this component is gone, so self is checked before any
            // member is used.
            if (!self) return;
            auto& provider = engine::Ads::Provider();
            if (!loaded) {
                DebugCustom::LogError(std::string(isRewarded ? "Rewarded ad failed to load an ad with error : "
                                                             : "interstitial ad failed to load an ad with error : ") +
                                      error);
                // Tried again later, each time waiting longer, instead of never.
                float& delay = self->retryDelay_[KindIndex(kind)];
                // RetryLoad takes the delay by value before the next line doubles it. Failures in
                // a row therefore wait 2, 4, 8, 16, 32 and 64 seconds, then 64 each time.
                self->StartCoroutine(self->RetryLoad(kind, delay));
                delay = std::min(delay * 2, kMostRetryDelay);
                return;
            }
            // One success ends the run of failures; the next failure waits 2 seconds again.
            self->retryDelay_[KindIndex(kind)] = kFirstRetryDelay;
            DebugCustom::Log(std::string(isRewarded ? "Rewarded ad loaded with response : "
                                                    : "Interstitial ad loaded with response : ") +
                             provider.ResponseInfo(kind));
            // Each event handler copies this name, because the handlers outlive this callback.
            const std::string name = isRewarded ? "Rewarded" : "Interstitial";
            engine::AdEvents events;
            events.paid = [name](int64_t value, const std::string& currency) {
                DebugCustom::Log(name + " ad paid " + std::to_string(value) + " " + currency + ".");
            };
            events.impression = [name] { DebugCustom::Log(name + " ad recorded an impression."); };
            events.clicked = [name] { DebugCustom::Log(name + " ad was clicked."); };
            events.opened = [name] { DebugCustom::Log(name + " ad full screen content opened."); };
            provider.SetEvents(kind, std::move(events));
        });
}

engine::Coroutine GoogleAds::RetryLoad(Kind kind, float delay) {
    // Real time, so retries go on while timeScale is 0. If this load fails too, its callback
    // starts the next wait.
    co_await engine::WaitForSecondsRealtime{delay};
    Load(kind);
}

void GoogleAds::ShowInterstitialAd() {
    auto& ads = engine::Ads::Provider();
    if (!ads.CanShow(Kind::Interstitial)) {
        DebugCustom::LogError("Interstitial ad is not ready yet.");
        return;
    }
    DebugCustom::Log("Showing interstitial ad.");
    engine::Ref<GoogleAds> self(this);
    ads.Show(Kind::Interstitial, {}, [self](const std::string&) {
        // Closed or failed to open: either way the next one is loaded.
        if (self) self->LoadInterstitialAd();
    });
}

void GoogleAds::ShowRewardedAd(RewardedMode mode) {
    // Only a record of the last request. The reward callback captures its own mode, so changing
    // this field while the ad is open does not redirect the payout.
    rewardedMode = mode;
    auto& ads = engine::Ads::Provider();
    if (!ads.CanShow(Kind::Rewarded)) {
        // No ad means no reward, so the payment stored for this request is dropped; otherwise a
        // later reward of the same mode could use it.
        unclaimed_.erase(mode);
        return;
    }
    engine::Ref<GoogleAds> self(this);
    ads.Show(
        Kind::Rewarded,
        [self, mode](const engine::AdReward& reward) {
            if (self) self->OnReward(mode, reward);
        },
        [self](const std::string& error) {
            if (!self) return;
            // The provider reports a normal close with an empty error. After either outcome the
            // next rewarded ad is loaded.
            if (error.empty())
                DebugCustom::Log("Rewarded ad full screen content closed.");
            else
                DebugCustom::LogError("Rewarded ad failed to open full screen content with error : " + error);
            self->LoadRewardedAd();
        });
}

void GoogleAds::SetUnclaimedReward(RewardedMode mode, std::function<void()> pay) { unclaimed_[mode] = std::move(pay); }

// The names must match the scene objects exactly. The number in a gift's name runs one behind its
// mode: gift 1 has none, gift 2 has (1) and gift 5 has (4). OnReward relies on null to mean that
// there is no screen to pay.
const char* GoogleAds::ReceiverName(RewardedMode mode) {
    switch (mode) {
        case RewardedMode::RewardedLevelFinished: return kReceiverWin;
        case RewardedMode::RewardedReviveLife: return kReceiverSaveMe;
        case RewardedMode::RewardedFreeGift1: return "cellview_free_gift";
        case RewardedMode::RewardedFreeGift2: return "cellview_free_gift (1)";
        case RewardedMode::RewardedFreeGift3: return "cellview_free_gift (2)";
        case RewardedMode::RewardedFreeGift4: return "cellview_free_gift (3)";
        case RewardedMode::RewardedFreeGift5: return "cellview_free_gift (4)";
        default: return nullptr;
    }
}

void GoogleAds::OnReward(RewardedMode mode, const engine::AdReward& reward) {
    if (mode == RewardedMode::RewardedVideoPoint) {
        RewardedVideoPoint += 1;
        // Saved at once, so no quit loses it; an open panel shows the new count.
        SaveRewardedVideoPoints(RewardedVideoPoint);
        if (engine::GameObject* go = engine::GameObject::Find(kReceiverPointsPanel); go && go->activeInHierarchy()) {
            std::vector<IRewardedAdReceiver*> receivers;
            go->GetComponents<IRewardedAdReceiver>(receivers);
            for (IRewardedAdReceiver* r : receivers) r->OnRewardedAdPaid();
        }
    } else if (ReceiverName(mode)) {
        // Paid a moment later, in real time: the battle may stand still behind the ad.
        StartCoroutine(PayReceiver(mode));
    }
    DebugCustom::Log("Rewarded ad rewarded the user. Type: " + reward.type +
                     ", amount: " + std::to_string(static_cast<long long>(reward.amount)) + ".");
}

// Pays the mode's screen and tells whether anyone took it. False means that the object is absent,
// inactive or has no receiver, and that nothing was paid, so the caller may still pay another way.
// The mode must have a receiver name; OnReward checks this before a payout starts.
bool GoogleAds::Pay(RewardedMode mode) {
    engine::GameObject* go = engine::GameObject::Find(ReceiverName(mode));
    if (!go || !go->activeInHierarchy()) return false;
    std::vector<IRewardedAdReceiver*> receivers;
    go->GetComponents<IRewardedAdReceiver>(receivers);
    if (receivers.empty()) return false;
    for (IRewardedAdReceiver* receiver : receivers) receiver->OnRewardedAdPaid();
    return true;
}

engine::Coroutine GoogleAds::PayReceiver(RewardedMode mode) {
    co_await engine::WaitForSecondsRealtime{kPayDelay};
    auto unclaimed = unclaimed_.find(mode);
    std::function<void()> fallback;
    // The stored payment is taken out before the screen is tried, so it is used up even when the
    // screen pays. With the win screen open the screen pays and the fallback is discarded; with it
    // closed the fallback runs. One reward is not paid both ways.
    if (unclaimed != unclaimed_.end()) {
        fallback = std::move(unclaimed->second);
        unclaimed_.erase(unclaimed);
    }
    if (Pay(mode)) co_return;
    const std::string name = ReceiverName(mode);
    if (fallback) {
        DebugCustom::Log("Rewarded ad paid with no open " + name + ": paid straight into the profile.");
        fallback();
    } else if (mode == RewardedMode::RewardedReviveLife) {
        // A revive belongs to the battle it was asked in, never a later one.
        DebugCustom::Log("Rewarded ad paid with no open " + name + ": the revive is dropped.");
    } else if (mode == RewardedMode::RewardedLevelFinished) {
        DebugCustom::LogError("Rewarded ad paid with no open " + name + " and nothing to pay it with.");
    } else {
        DebugCustom::Log("Rewarded ad paid with no open " + name + ": kept until it opens.");
        // Only free-gift modes get here. Two rewards missed for the same gift make its count 2.
        ++pending_[mode];
    }
}

void GoogleAds::Update() {
    if (instance_.get() != this) return;
    // Free gifts earned while their cell was gone, paid once it shows again.
    if (!pending_.empty()) {
        for (auto it = pending_.begin(); it != pending_.end();) {
            // At most one reward per gift is paid in a frame: a count of 2 takes two frames with
            // the cell open. A gift that cannot be paid keeps its count. Erasing returns the next
            // entry, hence the continue past the increment.
            if (Pay(it->first)) {
                if (--it->second == 0) {
                    it = pending_.erase(it);
                    continue;
                }
            }
            ++it;
        }
    }
    // Menu touch counter.
    if (!isRewardedAdsShow && engine::Input::touchCount() > 0 &&
        engine::Input::touches()[0].phase == engine::TouchPhase::Began &&
        engine::SceneManager::ActiveSceneName() == "Menu") {
        touchCount += 1;
        // With the default of 8, the eighth counted touch asks for an ad. The count restarts even
        // if no ad is ready, so the next attempt comes eight touches later.
        if (touchCount == maximumAdsTouchCount) {
            touchCount = 0;
            ShowInterstitialAd();
        }
    }
    DeveloperKeys();
}

void GoogleAds::DeveloperKeys() {
#ifdef GAME_DEVELOPER_BUILD
    // Up: reload both ads and let a paused game run (never in a shipped build,
    // where Up aims the hero).
    static bool wasUp = false;
    const bool up = engine::Input::GetAxisRaw("Vertical") > 0.5f;
    // Acts only on the change from released to pressed, so holding the key does not reload the ads
    // every frame.
    if (up && !wasUp) {
        engine::Ads::Provider().Destroy(Kind::Interstitial);
        engine::Time::timeScale = 1;
        LoadInterstitialAd();
        LoadRewardedAd();
    }
    wasUp = up;
#endif
}

int GoogleAds::GetRewardedVideoPoints() const { return RewardedPointsStore::Current().Load(); }

void GoogleAds::SaveRewardedVideoPoints(int points) {
    RewardedPointsStore::Current().Save(points);
    // Reading the value back keeps RewardedVideoPoint equal to what the store now holds.
    LoadRewardedVideoPoints();
}

void GoogleAds::LoadRewardedVideoPoints() {
    const RewardedPointsStore& store = RewardedPointsStore::Current();
    // A store with nothing saved counts as 0 points.
    RewardedVideoPoint = store.Has() ? store.Load() : 0;
}
