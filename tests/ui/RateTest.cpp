/*
 * Opens the rating prompt with a real user profile in place and checks that pressing rate closes
 * it but leaves the profile unmarked when no store page opened.
 */
#include <gtest/gtest.h>

#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "engine/ui/UI.h"
#include "support/TempDataDir.h"
#include "ui/PopupFixture.h"
#include "ui/Rate.h"

namespace {
class RateTest : public PopupFixture {
protected:
    void SetUp() override {
        // Clears static profile state before Init, and both come before the popup root is created.
        // TearDown undoes this in reverse order.
        ProfileManager::ResetForTests();
        ProfileManager::Init("test-password", "test-salt");
        PopupFixture::SetUp();
    }
    void TearDown() override {
        PopupFixture::TearDown();
        ProfileManager::ResetForTests();
    }
    // As a member it is built before SetUp and destroyed after TearDown, so it outlasts the
    // profile's use.
    TempDataDir dataDir;
};
}  // namespace

// Headless nothing opens a browser: the rate button must not count as a rating.
TEST_F(RateTest, TheRateButtonRecordsNothingWhenTheStoreDidNotOpen) {
    ASSERT_TRUE(ProfileManager::UserProfile());
    Popup::Instance()->ShowRateUs();
    Frames(1);
    Rate* rate = Popup::Instance()->rate.get();
    ASSERT_TRUE(rate);
    ASSERT_TRUE(rate->gameObject()->activeSelf());
    rate->GoToRate();
    EXPECT_FALSE(rate->gameObject()->activeSelf());
    EXPECT_FALSE(ProfileManager::UserProfile()->isNoLongerRate);
}
