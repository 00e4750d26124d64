/*
 * Watches the countdown overlay frame by frame and compares the labels it showed, and the time it
 * stayed up, with an expected count. The tests open it through the popup, which also reports
 * whether it is still up. They cover a full count, a restart halfway and a hide before the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

class InstantLoadingTest : public PopupFixture {
protected:
    InstantLoading* overlay = nullptr;
    void SetUp() override {
        PopupFixture::SetUp();
        overlay = popup->instantLoading.get();
        ASSERT_NE(overlay, nullptr);
    }
    std::string Label() const { return overlay->labelTimeout->text; }
    // The labels shown while the overlay is up, each once, and the seconds it stayed up.
    std::vector<std::string> WatchCount(double* seconds) {
        // Starts with the label already on screen, so the first number is in the list without a
        // change.
        std::vector<std::string> shown{Label()};
        // The condition also does the recording, as it runs before each step. It tests for closing
        // first, so a label set on closing is not recorded. The limit is 30 seconds.
        int frames = FramesUntil(
            [&] {
                if (!popup->IsInstantLoading()) return true;
                if (Label() != shown.back()) shown.push_back(Label());
                return false;
            },
            60 * 30);
        *seconds = frames * kFrame;
        return shown;
    }
};

std::vector<std::string> CountFrom(int n) {
    std::vector<std::string> out;
    for (int i = n; i >= 1; --i) out.push_back(std::to_string(i));
    return out;
}
}  // namespace

TEST_F(InstantLoadingTest, ShownWithFifteenItCountsDownToOneAndClosesAfterFifteenSeconds) {
    popup->ShowInstantLoading(15);
    EXPECT_TRUE(popup->IsInstantLoading());
    double seconds = 0;
    EXPECT_EQ(WatchCount(&seconds), CountFrom(15));
    EXPECT_NEAR(seconds, 15.0, 0.3);
    EXPECT_FALSE(popup->IsInstantLoading());
}

TEST_F(InstantLoadingTest, ShowingAgainRestartsTheCountAndHideStopsIt) {
    popup->ShowInstantLoading(15);
    // 305 frames are just over 5 seconds, so the label has gone from 15 to 10.
    Frames(60 * 5 + 5);
    EXPECT_EQ(Label(), "10");
    popup->ShowInstantLoading(15);
    EXPECT_EQ(Label(), "15");
    double seconds = 0;
    EXPECT_EQ(WatchCount(&seconds), CountFrom(15)) << "one count, not two";
    EXPECT_NEAR(seconds, 15.0, 0.3);

    popup->ShowInstantLoading(3);
    // 70 frames are about 1.17 seconds: one tick, from 3 to 2. The 4 seconds after the hide would
    // be enough to finish the count if it still ran.
    Frames(70);
    popup->HideInstantLoading();
    EXPECT_FALSE(popup->IsInstantLoading());
    Frames(60 * 4);
    EXPECT_FALSE(popup->IsInstantLoading()) << "a hidden overlay stays hidden";
    EXPECT_EQ(Label(), "2");
}
