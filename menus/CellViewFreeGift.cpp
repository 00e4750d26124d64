/*
 * Shows one gift slot in one of four states, worked out from the profile's claim count and the
 * shared wait: claimed, not yet its turn, counting down, or ready to watch. Init has to run first,
 * as it loads the rewards and hooks up the button and the event. A click leads through ViewAds to
 * the ads service, whose payment callback ends in OnGetGiftRewarded. That raises the count, starts
 * the wait and posts the event on which every initialised slot redraws itself.
 */
#include "menus/CellViewFreeGift.h"

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/FreeGiftWait.h"
#include "data/GameData.h"
#include "data/ProfileManager.h"
#include "data/StaticFreeGiftData.h"
#include "data/UserProfile.h"
#include "data/Wallet.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Ads.h"
#include "engine/text/Localization.h"
#include "services/GameServices.h"
#include "services/GoogleAds.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(CellViewFreeGift)

namespace {
double RealNow() { return engine::Time::realtimeSinceStartup; }
}  // namespace

// Without a profile the count is 0, which makes slot 1 the next one.
int CellViewFreeGift::Claimed() {
    UserProfile* profile = ProfileManager::UserProfile();
    return profile ? static_cast<int>(profile->countViewAdsFreeCoin) : 0;
}

void CellViewFreeGift::Init() {
    // Init may be called again to reload the rewards; the flag keeps the listeners from being
    // added twice, which would make one click ask for two videos.
    if (!initialised_) {
        initialised_ = true;
        EventDispatcher::Instance()->RegisterListener(
            EventID::ViewAdsGetFreeCoin, [this](engine::Component*) { UpdateState(); }, this);
        if (btnWatch) btnWatch->onClick.AddListener([this] { ViewAds(); });
    }
    rewardData.clear();
    if (GameData::staticFreeGiftData)
        if (const std::vector<RewardData>* list = GameData::staticFreeGiftData->GetRewards(times)) rewardData = *list;
    // Cells beyond the reward list are hidden. Rewards beyond the cells are not drawn but are
    // still paid, because the payout uses rewardData.
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (!rewards[i]) continue;
        const bool shown = i < rewardData.size();
        rewards[i]->gameObject()->SetActive(shown);
        if (shown) rewards[i]->SetInformation(rewardData[i], false);
    }
    UpdateState();
}

void CellViewFreeGift::ShowCountDown(bool shown) {
    if (countDown)
        if (engine::Transform* parent = countDown->transform()->parent()) parent->gameObject()->SetActive(shown);
}

void CellViewFreeGift::SetWatch(bool shown, bool clickable) {
    if (!btnWatch) return;
    btnWatch->gameObject()->SetActive(shown);
    btnWatch->interactable = clickable;
}

void CellViewFreeGift::UpdateState() {
    const int claimed = Claimed();
    if (claimed >= times) {
        if (labelAchieved) labelAchieved->SetActive(true);
        SetWatch(false, false);
        ShowCountDown(false);
        return;
    }
    if (labelAchieved) labelAchieved->SetActive(false);
    // With 1 gift claimed, slot 2 is next and slot 3 stops here: its button is visible but cannot
    // be clicked.
    if (!IsNext()) {
        SetWatch(true, false);
        return;
    }
    if (FreeGiftWait::IsWaiting()) {
        // A hidden slot starts no countdown; OnEnable calls UpdateState again once it is shown.
        if (!gameObject()->activeInHierarchy()) return;
        SetWatch(false, false);
        ShowCountDown(true);
        // UpdateState can run again during a wait, so the running countdown is stopped first to
        // keep a single one writing the text.
        if (countDown_) StopCoroutine(countDown_);
        countDown_ = StartCoroutine(CountDown());
        return;
    }
    ShowCountDown(false);
    SetWatch(true, true);
}

engine::Coroutine CellViewFreeGift::CountDown() {
    // Each tick reads the real clock: a tick that came late (a suspended app,
    // a slow frame) still takes off exactly the time that passed.
    while (true) {
        const int left = FreeGiftWait::Settle(RealNow());
        if (left <= 0) break;
        if (countDown) countDown->SetText(FreeGiftWait::Text(left));
        co_await engine::WaitForSeconds{1};
    }
    countDown_ = {};
    ShowCountDown(false);
    SetWatch(true, true);
}

void CellViewFreeGift::OnEnable() {
    if (!IsNext()) return;
    // Settled before UpdateState, so time that passed while the slot was disabled is taken off
    // before IsWaiting is asked.
    FreeGiftWait::Settle(RealNow());
    UpdateState();
}

void CellViewFreeGift::OnDisable() {
    countDown_ = {};
    if (IsNext()) FreeGiftWait::Settle(RealNow());
}

void CellViewFreeGift::ViewAds() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    // Disabled at once so a second tap cannot ask for another video; when none can be shown,
    // UpdateState below restores the button.
    if (btnWatch) btnWatch->interactable = false;
    if (Claimed() >= times) return;
    GoogleAds* ads = GoogleAds::instance();
    if (!ads || !engine::Ads::Provider().CanShow(engine::AdsProvider::Kind::Rewarded)) {
        // No video now: say so, and the slot can be tried again.
        if (Popup* popup = Popup::Instance())
            popup->ShowToastMessage(engine::Localization::GetTranslation(kTermNoVideo), ToastLength::Normal);
        UpdateState();
        return;
    }
    // Slot 1 maps to RewardedFreeGift1 itself and slot 3 to the value two above it, so the modes
    // must stay consecutive and in slot order.
    const int mode = static_cast<int>(GoogleAds::RewardedMode::RewardedFreeGift1) + (times - 1);
    ads->ShowRewardedAd(static_cast<GoogleAds::RewardedMode>(mode));
}

void CellViewFreeGift::OnGetGiftRewarded() {
    UserProfile* profile = ProfileManager::UserProfile();
    if (profile) profile->countViewAdsFreeCoin.Set(profile->countViewAdsFreeCoin + 1);
    const std::vector<RewardData> paid = Wallet::Grant(rewardData, "free gift");
    if (Popup* popup = Popup::Instance()) popup->ShowReward(paid);
    // The count and the wait are both updated before the event goes out: the next slot then finds
    // its turn has come and starts counting down instead of offering its button.
    FreeGiftWait::Begin(FreeGiftWait::kWaitSeconds, RealNow());
    EventDispatcher::Instance()->PostEvent(EventID::ViewAdsGetFreeCoin, this);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_GET_REWARD, 0);
    if (times == 5) GameServices::ReportProgress(kAchievement, 100, [](bool) {});
    DebugCustom::Log("[FreeGift] Claimed slot=" + std::to_string(times));
}
