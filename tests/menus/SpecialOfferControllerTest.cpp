/*
 * Runs the Sunday offer in the menu scene against a faked device clock. ClockFrom pins a date to
 * the current real time, EnterMenu opens the menu under that date, and stepping the engine then
 * moves both the date and the countdown. The clock has to be set before EnterMenu for the button's
 * first state to follow the chosen day.
 */
#include "menus/SpecialOfferController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "menus/ShopFixture.h"
#include "menus/SpecialOfferPackView.h"

namespace {

class SpecialOfferControllerTest : public ShopFixture {
protected:
    void TearDown() override {
        // The clock source is static and would outlive the test, so the faked one is dropped here.
        engine::Clock::SetSource({});
        ShopFixture::TearDown();
    }
    // The device's clock from `start` on, running with the game's real time.
    static void ClockFrom(DateTime start) {
        const double at = engine::Time::realtimeSinceStartup;
        engine::Clock::SetSource([start, at] {
            const DateTime d = start.AddSeconds(static_cast<int64_t>(engine::Time::realtimeSinceStartup - at));
            return engine::LocalDateTime{d.year, d.month, d.day, d.hour, d.minute, d.second, 0};
        });
    }
    static constexpr const char* kButton = "Canvas/Panel Main Menu/Special Offer";
};

TEST_F(SpecialOfferControllerTest, OnASundayItCountsDownToTheEndOfTheDayAndHides) {
    ClockFrom(DateTime{2026, 12, 27, 23, 59, 30});  // a Sunday
    EnterMenu();
    ASSERT_TRUE(Shown(kButton));
    engine::Engine::StepSeconds(1.05f);
    // The end of the day is 23:59:59. After 1.05 s the clock reads 23:59:31, which leaves 28
    // seconds.
    EXPECT_EQ(engine::UI::GetText(std::string(kButton) + "/Count Down"), "00:00:28");

    // The popup shows Sunday's pack; its buy button sells nothing.
    EXPECT_TRUE(Click(kButton));
    EXPECT_TRUE(Shown("Canvas/Popup Special Offer"));
    auto* pack =
        engine::GameObject::Find("Canvas/Popup Special Offer/Box/Pack Money")->GetComponent<SpecialOfferPackView>();
    EXPECT_EQ(pack->pack->sprite, pack->skinUpgradeEnthusiast);
    EXPECT_TRUE(Click("Canvas/Popup Special Offer/Box/Buy UpgradeEnthusiast"));
    EXPECT_EQ(Toast(), "BUYING WITH MONEY IS NOT AVAILABLE IN THIS GAME.");
    EXPECT_TRUE(Click("Canvas/Popup Special Offer/Box/Button Close"));
    EXPECT_FALSE(Shown("Canvas/Popup Special Offer"));

    // Thirty seconds more carry the clock past midnight into Monday.
    engine::Engine::StepSeconds(30);
    EXPECT_FALSE(Shown(kButton)) << "the day is over";
}

TEST_F(SpecialOfferControllerTest, OnOtherDaysOrOnceBoughtItIsNotShown) {
    ClockFrom(DateTime{2026, 12, 28, 10, 0, 0});  // a Monday
    EnterMenu();
    EXPECT_FALSE(Shown(kButton));

    ClockFrom(DateTime{2026, 12, 27, 10, 0, 0});
    // It is Sunday again, so the purchase flag alone accounts for the hidden button.
    Profile().isPurchasedPackUpgradeEnthusiast.Set(true);
    EnterMenu();
    EXPECT_FALSE(Shown(kButton));
}

TEST_F(SpecialOfferControllerTest, TheCountdownFollowsTheClockNotTheTicks) {
    EXPECT_EQ(SpecialOfferController::SecondsToEndOfDay(DateTime{2026, 12, 27, 0, 0, 0}), 86399);
    EXPECT_EQ(SpecialOfferController::CountDownText(86399), "23:59:59");
    ClockFrom(DateTime{2026, 12, 27, 12, 0, 0});
    EnterMenu();
    // A suspended app: the clock jumps an hour between two ticks.
    ClockFrom(DateTime{2026, 12, 27, 13, 0, 0});
    // From 13:00:00 to 23:59:59 is 39599 s, or 10:59:59; counting ticks down from noon would still
    // show more than eleven hours.
    engine::Engine::StepSeconds(1.05f);
    EXPECT_EQ(engine::UI::GetText(std::string(kButton) + "/Count Down"), "10:59:59") << "an hour less than the ticks";
}

}  // namespace
