/*
 * Runs the free-gift panel and the dots that advertise it. The dots follow a comparison of today's
 * claimed count with the size of the gift table, and a new day refreshes both slots and dots. Init
 * must run before the new-day event can be heard, since the listener is registered there.
 */
#include "menus/FreeGiftController.h"

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "data/ProfileManager.h"
#include "data/StaticFreeGiftData.h"
#include "data/UserProfile.h"
#include "menus/CellViewFreeGift.h"
#include "services/GoogleAds.h"

REGISTER_COMPONENT(FreeGiftController)

void FreeGiftController::Init() {
    for (auto& gift : freeGifts)
        if (gift) gift->Init();
    // Init may be called again; without this guard a second listener would run OnNewDay twice for
    // one event.
    if (!initialised_) {
        initialised_ = true;
        EventDispatcher::Instance()->RegisterListener(
            EventID::NewDay, [this](engine::Component*) { OnNewDay(); }, this);
    }
    CheckNotification();
}

void FreeGiftController::Open() {
    gameObject()->SetActive(true);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}

void FreeGiftController::Close() {
    gameObject()->SetActive(false);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}

void FreeGiftController::OnEnable() {
    // The flag on the ads service follows the panel's active state, so it is also reset when
    // something other than Close() hides it.
    if (GoogleAds* ads = GoogleAds::instance()) ads->isRewardedAdsShow = true;
}

void FreeGiftController::OnDisable() {
    if (GoogleAds* ads = GoogleAds::instance()) ads->isRewardedAdsShow = false;
}

bool FreeGiftController::GiftsRemain() {
    UserProfile* profile = ProfileManager::UserProfile();
    const int claimed = profile ? static_cast<int>(profile->countViewAdsFreeCoin) : 0;
    const int lists = GameData::staticFreeGiftData ? static_cast<int>(GameData::staticFreeGiftData->size()) : 0;
    // With a table of 5, 4 claims leave a gift and 5 leave none. A missing table counts as 0, so
    // no dots show.
    return claimed < lists;
}

void FreeGiftController::CheckNotification() {
    const bool remain = GiftsRemain();
    for (auto& dot : notifications)
        if (dot) dot->SetActive(remain);
}

void FreeGiftController::UpdateState() {
    for (auto& gift : freeGifts)
        if (gift) gift->UpdateState();
}

void FreeGiftController::OnNewDay() {
    UpdateState();
    CheckNotification();
}
