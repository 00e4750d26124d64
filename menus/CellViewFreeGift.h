#pragma once
// One free-gift slot: its rewards, and a watch button that pays them by a
// rewarded video. Slots are claimed in order, each after the wait the last
// claim started (FreeGiftWait). The ads service pays a slot by its object's
// name ("cellview_free_gift", "cellview_free_gift (1)" ... for times 1 to 5).
#include <vector>

#include "data/RewardData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/IRewardedAdReceiver.h"
#include "ui/RewardElement.h"

class CellViewFreeGift : public engine::Component, public IRewardedAdReceiver {
public:
    static constexpr const char* kAchievement = "achievement_obtain_free_gift_5";
    static constexpr const char* kTermNoVideo = "Google.Ads.NotAvalableNow";

    int times = 1;  // 1 to 5: the slot's place in the day's sequence
    std::vector<engine::Ref<RewardElement>> rewards;
    engine::Ref<engine::GameObject> labelAchieved;
    engine::Ref<engine::Button> btnWatch;
    engine::Ref<engine::Text> countDown;  // its parent holds the whole countdown display
    std::vector<RewardData> rewardData;

    static void DeclareFields(engine::Fields<CellViewFreeGift>& f) {
        f.Add("times", &CellViewFreeGift::times)
            .Add("rewards", &CellViewFreeGift::rewards)
            .Add("labelAchieved", &CellViewFreeGift::labelAchieved)
            .Add("btnWatch", &CellViewFreeGift::btnWatch)
            .Add("countDown", &CellViewFreeGift::countDown);
    }
    const char* TypeName() const override { return "CellViewFreeGift"; }
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardedAdPaid() override { OnGetGiftRewarded(); }

    void Init();
    void UpdateState();
    void ViewAds();
    void OnGetGiftRewarded();

private:
    static int Claimed();
    bool IsNext() const { return times == Claimed() + 1; }
    void ShowCountDown(bool shown);
    void SetWatch(bool shown, bool clickable);
    engine::Coroutine CountDown();
    engine::CoroutineId countDown_;
    bool initialised_ = false;
};
