#pragma once
// The campaign revive offer after the hero's first death: 30 gems or a
// rewarded video, with a countdown of game time after which the battle is
// lost. The ads service pays the video into it as "HUD Save Me"; a payout
// that arrives after the offer closed finds no open screen and grants nothing.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/IRewardedAdReceiver.h"

class HudSaveMe : public engine::Component, public IRewardedAdReceiver {
public:
    static constexpr int kCostGem = 30;
    static constexpr float kHeadTravel = 500;
    static constexpr float kPhysicsStep = 0.02f;

    engine::Ref<engine::Button> btnReviveByGem;
    engine::Ref<engine::Button> btnWatchAds;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> textCountDown;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::RectTransform> head;
    engine::Color colorEnoughCoin = engine::Color::White();
    int timeOut = 10;

    static void DeclareFields(engine::Fields<HudSaveMe>& f) {
        f.Add("btnReviveByGem", &HudSaveMe::btnReviveByGem)
            .Add("btnWatchAds", &HudSaveMe::btnWatchAds)
            .Add("textPrice", &HudSaveMe::textPrice)
            .Add("textCountDown", &HudSaveMe::textCountDown)
            .Add("progress", &HudSaveMe::progress)
            .Add("head", &HudSaveMe::head)
            .Add("colorEnoughCoin", &HudSaveMe::colorEnoughCoin)
            .Add("timeOut", &HudSaveMe::timeOut);
    }
    const char* TypeName() const override { return "HudSaveMe"; }

    void Awake() override;
    void Open(float curProgress);
    void Close();
    void ReviveByGem();
    void WatchAdsToRevive();
    void ReviveByAds();
    void CompleteMethod(bool completed, const std::string& advertiser);
    void OnRewardedAdPaid() override { ReviveByAds(); }

    bool IsOpen() const { return gameObject()->activeSelf(); }

private:
    engine::Coroutine CountDown();
    void ResumeBattle();
};
