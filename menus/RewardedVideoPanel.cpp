/*
 * Offers a rewarded video and shows the points earned. Opening the panel writes the points line
 * after a short delay, and a paid reward runs the same update through OnRewardedAdPaid, which also
 * saves the count.
 */
#include "menus/RewardedVideoPanel.h"

#include "core/DisplayText.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "menus/PanelIAP.h"
#include "services/GoogleAds.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(RewardedVideoPanel)

void RewardedVideoPanel::Awake() {
    // The first panel stays the shared instance. A later copy destroys its object and returns
    // before it replaces the instance or adds a listener.
    if (instance && instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    if (btnWatch) btnWatch->onClick.AddListener([this] { RewardedAdsShow(); });
}

void RewardedVideoPanel::OnEnable() {
    // Must be paired with OnDisable, which lowers the flag again.
    if (GoogleAds* ads = GoogleAds::instance()) ads->isRewardedAdsShow = true;
    OnLanguageChanges();
    Invoke("SetRewardedTextDecription2", kDelay, [this] { SetRewardedTextDecription2(); });
}

void RewardedVideoPanel::OnDisable() {
    if (GoogleAds* ads = GoogleAds::instance()) ads->isRewardedAdsShow = false;
}

void RewardedVideoPanel::OnLanguageChanges() {
    if (!Description1) return;
    const std::string& language = engine::Localization::CurrentLanguage();
    // Other languages keep the line spacing they already have.
    if (language == engine::Localization::kEnglish)
        Description1->lineSpacing = 1;
    else if (language == engine::Localization::kPersian)
        Description1->lineSpacing = 1.2f;
}

void RewardedVideoPanel::SetRewardedTextDecription2() {
    GoogleAds* ads = GoogleAds::instance();
    int points = 0;
    // Without the ads service the line shows 0, and nothing is saved, so the stored count is not
    // overwritten with that 0.
    if (ads) {
        points = ads->RewardedVideoPoint;
        ads->SaveRewardedVideoPoints(points);
    }
    DisplayText::Set(Description2.get(), PanelIAP::PointsLine(points));
}

void RewardedVideoPanel::RewardedAdsShow() {
    GoogleAds* ads = GoogleAds::instance();
    if (!ads || !engine::Ads::Provider().CanShow(engine::AdsProvider::Kind::Rewarded)) {
        // No video to watch now: say so rather than do nothing.
        if (Popup* popup = Popup::Instance())
            popup->ShowToastMessage(engine::Localization::GetTranslation(kTermNoVideo), ToastLength::Normal);
        return;
    }
    // The points line is not touched here; it changes when the reward is paid.
    ads->ShowRewardedAd(GoogleAds::RewardedMode::RewardedVideoPoint);
}
