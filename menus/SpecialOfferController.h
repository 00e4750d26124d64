#pragma once
// The Sunday offer: on a Sunday its button shows on the main screen with a
// countdown to the end of the day, then hides itself. The popup shows the
// offer's pack; nothing here is sold for money, so its buy buttons only say
// that buying is not available.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "sdk/DateTime.h"

class SpecialOfferPackView;

class SpecialOfferController : public engine::Component {
public:
    engine::Ref<engine::GameObject> popupSpecialOffer;
    engine::Ref<engine::Text> textCountDown;
    engine::Ref<SpecialOfferPackView> packGun, packMoney;
    engine::Ref<engine::GameObject> btnBuyPackEverybodyFavorite, btnBuyPackDragonBreath, btnBuyPackLetThereBeFire,
        btnBuyPackSnippingForDummies, btnBuyPackTaserLaser, btnBuyPackShockingSale, btnBuyPackEnthusiast;

    static void DeclareFields(engine::Fields<SpecialOfferController>& f);
    const char* TypeName() const override { return "SpecialOfferController"; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckDay();
    void Show(bool isShow);
    void Hide();

    // The clock the offer follows: the server clock when there is one (its
    // device fallback otherwise).
    static DateTime Now();
    // Seconds from `now` to 23:59:59 of its day.
    static int SecondsToEndOfDay(const DateTime& now);
    static std::string CountDownText(int seconds);

private:
    engine::Coroutine CountDown();
    engine::CoroutineId countDown_;
};
