#pragma once
// The rewarded-video panel: a video watched here earns one point. While it is
// open the menu's interstitial touch counter pauses, and each point the ads
// service pays shows here at once.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/IRewardedAdReceiver.h"

class RewardedVideoPanel : public engine::Component, public IRewardedAdReceiver {
public:
    static constexpr float kDelay = 0.01f;
    static constexpr const char* kTermNoVideo = "Google.Ads.NotAvalableNow";
    static inline engine::Ref<RewardedVideoPanel> instance;

    engine::Ref<engine::Text> Description1, Description2;
    engine::Ref<engine::Button> btnWatch;

    static void DeclareFields(engine::Fields<RewardedVideoPanel>& f) {
        f.Add("Description1", &RewardedVideoPanel::Description1)
            .Add("Description2", &RewardedVideoPanel::Description2)
            .Add("btnWatch", &RewardedVideoPanel::btnWatch);
    }
    const char* TypeName() const override { return "RewardedVideoPanel"; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardedAdPaid() override { SetRewardedTextDecription2(); }

    void OnLanguageChanges();
    void SetRewardedTextDecription2();
    void RewardedAdsShow();
};
