/*
 * Offers one revive after the hero's death and ends the battle if it is not taken in time. Open
 * fills in the price and the progress bar, shows the object and starts the countdown. From there
 * either a payment leads through ResumeBattle to a revive event, or the countdown runs into Close,
 * which posts the end of the game. Whether the object is active serves as the state of the offer,
 * and both revive paths check it first.
 */
#include "hud/HudSaveMe.h"

#include "battle/BattleTimeScale.h"
#include "battle/GameController.h"
#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/Wallet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "hud/UIController.h"
#include "services/GoogleAds.h"

REGISTER_COMPONENT(HudSaveMe)

namespace {

int Gems() { return Wallet::Gems(); }

void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}

// Maps channels from 0..255 to 0..1, so 255 becomes 1 and 51 becomes 0.2.
engine::Color ToColor(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace

void HudSaveMe::Awake() {
    if (progress) progress->type = engine::Image::Type::Filled;
    if (btnReviveByGem) btnReviveByGem->onClick.AddListener([this] { ReviveByGem(); });
    if (btnWatchAds) btnWatchAds->onClick.AddListener([this] { WatchAdsToRevive(); });
}

void HudSaveMe::Open(float curProgress) {
    if (UIController* ui = UIController::Instance()) ui->ActiveIngameUI(false);
    // Exactly 30 gems is enough, 29 greys the button out. This is only the look at opening time;
    // ReviveByGem relies on TrySpend for the real check.
    bool enough = Gems() >= kCostGem;
    if (textPrice) {
        DisplayText::Set(textPrice.get(), TextFormat::N0(kCostGem));
        textPrice->color = enough ? colorEnoughCoin : ToColor(StaticValue::color32NotEnoughMoney);
    }
    if (btnReviveByGem) btnReviveByGem->SetInteractable(enough);
    if (btnWatchAds) btnWatchAds->SetInteractable(true);
    if (progress) progress->fillAmount = curProgress;
    if (head) {
        engine::Vector2 p = head->anchoredPosition;
        // The head follows the end of the bar: a progress of 0.45 puts it at x = 225.
        p.x = curProgress * kHeadTravel;
        head->SetAnchoredPosition(p);
    }
    gameObject()->SetActive(true);
    StartCoroutine(CountDown());
}

// With a timeOut of 10 it shows 10 down to 1, one second each, and closes after the tenth second,
// so 0 is never shown. A timeOut of 0 or less loses the battle at once.
engine::Coroutine HudSaveMe::CountDown() {
    int remaining = timeOut;
    if (remaining <= 0) {
        Close();
        co_return;
    }
    while (true) {
        if (textCountDown) {
            DisplayText::Set(textCountDown.get(), std::to_string(remaining));
            // Hidden and shown again so its pulse starts over.
            textCountDown->gameObject()->SetActive(false);
            textCountDown->gameObject()->SetActive(true);
        }
        --remaining;
        co_await engine::WaitForSeconds{1};
        if (remaining <= 0) {
            Close();
            co_return;
        }
    }
}

// This is the losing way out: the event carries false. A revive must go through ResumeBattle
// instead, which hides the offer without ending the game.
void HudSaveMe::Close() {
    if (UIController* ui = UIController::Instance()) ui->ActiveIngameUI(true);
    Click();
    StopAllCoroutines();
    gameObject()->SetActive(false);
    EventDispatcher::Instance()->PostEvent(EventID::GameEnd, nullptr, false);
}

void HudSaveMe::ResumeBattle() {
    gameObject()->SetActive(false);
    // Full speed (a slow motion still showing ends with the revive), the
    // battle's physics step, and every unit moving again.
    BattleTimeScale::Reset();
    engine::Time::fixedDeltaTime = kPhysicsStep;
    if (auto* root = engine::World::Get().FindObjectOfType<GameController>()) root->SetActiveAllUnits(true);
}

void HudSaveMe::ReviveByGem() {
    Click();
    // The open check comes first, so a late press spends no gems. If the spending fails, the offer
    // stays up and the countdown goes on.
    if (!IsOpen() || !Wallet::TrySpend(RewardType::Gem, kCostGem, "revive")) return;
    ResumeBattle();
    EventDispatcher::Instance()->PostEvent(EventID::ReviveByGem, nullptr);
}

void HudSaveMe::WatchAdsToRevive() {
    Click();
    // Disabled against a second request while a video is pending; Open or an uncompleted video
    // enables it again. The countdown is not stopped here, so the offer can run out during the
    // video.
    if (btnWatchAds) btnWatchAds->SetInteractable(false);
    if (GoogleAds* ads = GoogleAds::instance()) ads->ShowRewardedAd(GoogleAds::RewardedMode::RewardedReviveLife);
}

void HudSaveMe::ReviveByAds() {
    // Once the offer has closed (revived, or lost by the countdown) a payout is late.
    if (!IsOpen()) return;
    // This also hides the offer, so a second payout report for the same video stops at the check
    // above and does not revive twice.
    ResumeBattle();
    EventDispatcher::Instance()->PostEvent(EventID::ReviveByAds, nullptr);
}

void HudSaveMe::CompleteMethod(bool completed, const std::string& advertiser) {
    DebugCustom::Log("Closed rewarded from: " + advertiser + " -> Completed " + (completed ? "True" : "False"));
    if (completed)
        ReviveByAds();
    else if (btnWatchAds)
        btnWatchAds->SetInteractable(true);
}
