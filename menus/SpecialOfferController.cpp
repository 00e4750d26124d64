/*
 * Shows or hides the offer by switching its own game object on and off. Awake wires the buttons
 * and lets CheckDay decide; OnEnable and OnDisable then start and stop the countdown along with
 * the object. The offer ends through Hide, called when the countdown runs out or when
 * BuySpecialOffer is raised. The weekday test and the countdown both read Now(), so they follow
 * the same clock.
 */
#include "menus/SpecialOfferController.h"

#include <cstdio>

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "menus/ShopIAP.h"
#include "menus/SpecialOfferPackView.h"
#include "services/MasterInfo.h"

REGISTER_COMPONENT(SpecialOfferController)

namespace {
// Used both for the weekday test and as the pack view's day, where 0 selects
// skinUpgradeEnthusiast.
constexpr int kSunday = 0;

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void SpecialOfferController::DeclareFields(engine::Fields<SpecialOfferController>& f) {
    f.Add("popupSpecialOffer", &SpecialOfferController::popupSpecialOffer)
        .Add("textCountDown", &SpecialOfferController::textCountDown)
        .Add("packGun", &SpecialOfferController::packGun)
        .Add("packMoney", &SpecialOfferController::packMoney)
        .Add("btnBuyPackEverybodyFavorite", &SpecialOfferController::btnBuyPackEverybodyFavorite)
        .Add("btnBuyPackDragonBreath", &SpecialOfferController::btnBuyPackDragonBreath)
        .Add("btnBuyPackLetThereBeFire", &SpecialOfferController::btnBuyPackLetThereBeFire)
        .Add("btnBuyPackSnippingForDummies", &SpecialOfferController::btnBuyPackSnippingForDummies)
        .Add("btnBuyPackTaserLaser", &SpecialOfferController::btnBuyPackTaserLaser)
        .Add("btnBuyPackShockingSale", &SpecialOfferController::btnBuyPackShockingSale)
        .Add("btnBuyPackEnthusiast", &SpecialOfferController::btnBuyPackEnthusiast);
}

DateTime SpecialOfferController::Now() {
    if (MasterInfo::Exists()) return MasterInfo::Instance()->GetCurrentDateTime();
    const engine::LocalDateTime t = engine::Clock::Now();
    return DateTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// At 22:30:15 this gives 1 * 3600 + 29 * 60 + 44 = 5384. It reaches 0 at 23:59:59 and jumps to
// 86399 a second later, which CountDown relies on.
int SpecialOfferController::SecondsToEndOfDay(const DateTime& now) {
    return (23 - now.hour) * 3600 + (59 - now.minute) * 60 + (59 - now.second);
}

std::string SpecialOfferController::CountDownText(int seconds) {
    TimeSpan span{static_cast<double>(seconds)};
    int h = 0, m = 0, s = 0;
    MasterInfo::CountDownTimer(span, h, m, s);
    char buf[24];
    // Each part is padded to two digits: 1, 5 and 9 print as "01:05:09".
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

void SpecialOfferController::Awake() {
    EventDispatcher::Instance()->RegisterListener(
        EventID::BuySpecialOffer, [this](engine::Component*) { Hide(); }, this);
    // The controller's own button opens the popup; the popup's close button shuts it.
    if (auto* open = GetComponent<engine::Button>()) open->onClick.AddListener([this] { Show(true); });
    if (popupSpecialOffer)
        if (engine::Transform* close = popupSpecialOffer->transform()->Find("Box/Button Close"))
            if (auto* b = close->gameObject()->GetComponent<engine::Button>())
                b->onClick.AddListener([this] { Show(false); });
    // Nothing is sold for money: each buy button only says so.
    for (const auto* button :
         {&btnBuyPackEverybodyFavorite, &btnBuyPackDragonBreath, &btnBuyPackLetThereBeFire,
          &btnBuyPackSnippingForDummies, &btnBuyPackTaserLaser, &btnBuyPackShockingSale, &btnBuyPackEnthusiast})
        if (*button)
            if (auto* b = (*button)->GetComponent<engine::Button>())
                b->onClick.AddListener([] { ShopIAP::NotForSale(); });
    // Comes last because it may switch this object off; by then all listeners are in place.
    CheckDay();
}

void SpecialOfferController::CheckDay() {
    UserProfile* profile = ProfileManager::UserProfile();
    const bool bought = profile && static_cast<bool>(profile->isPurchasedPackUpgradeEnthusiast);
    // A missing profile counts as not bought.
    if (MasterInfo::DayOfWeek(Now()) == kSunday && !bought) {
        if (packGun) SetShown(packGun->gameObject(), false);
        if (packMoney) {
            SetShown(packMoney->gameObject(), true);
            // Must be set before the view's first Show(), since the view picks its picture only
            // once.
            packMoney->day = kSunday;
        }
        SetShown(btnBuyPackEnthusiast.get(), true);
        gameObject()->SetActive(true);
        return;
    }
    gameObject()->SetActive(false);
}

void SpecialOfferController::OnEnable() { countDown_ = StartCoroutine(CountDown()); }

void SpecialOfferController::OnDisable() {
    if (countDown_) StopCoroutine(countDown_);
    // The id is cleared so that a later disable does not stop a coroutine that has already ended.
    countDown_ = {};
}

engine::Coroutine SpecialOfferController::CountDown() {
    // Read from the clock at every tick, so time the app spent suspended is
    // not added on.
    while (true) {
        const int left = SecondsToEndOfDay(Now());
        if (left <= 0) break;
        co_await engine::WaitForSeconds{1};
        const int now = SecondsToEndOfDay(Now());
        // A tick can step over 0 at midnight. From left = 1 the next reading may be 86399, which
        // is larger than left, so a rise ends the countdown as well. Setting the clock back does
        // the same.
        if (now <= 0 || now > left) break;  // the day turned meanwhile
        if (textCountDown) textCountDown->SetText(CountDownText(now));
    }
    if (textCountDown) textCountDown->SetText("");
    // Cleared before Hide(), which switches the object off and so leads to OnDisable. With the id
    // still set, OnDisable would try to stop the coroutine that is running this very line.
    countDown_ = {};
    Hide();
}

void SpecialOfferController::Show(bool isShow) {
    if (popupSpecialOffer) {
        popupSpecialOffer->transform()->SetLocalScale(isShow ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
        popupSpecialOffer->SetActive(isShow);
    }
    SpecialOfferPackView* shown = nullptr;
    // activeSelf is the object's own flag, so the choice works while the popup around it is
    // closed. CheckDay switches packGun off, which makes packMoney the one shown.
    if (packGun && packGun->gameObject()->activeSelf())
        shown = packGun.get();
    else if (packMoney)
        shown = packMoney.get();
    if (shown) shown->Show();
    if (isShow)
        if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_SHOW_DIALOG, 0);
}

void SpecialOfferController::Hide() {
    Show(false);
    gameObject()->SetActive(false);
}
