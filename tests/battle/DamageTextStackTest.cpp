/*
 * Checks that the damage numbers placed by DamageTextStack don't overlap while they rise. Place
 * takes the time and the height of a number and returns its starting offset; the test records each
 * result as a Shown, works out later positions from it and compares the pairs in the air together.
 */
#include "battle/DamageTextStack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Shown {
    double time;
    float offset, height;
    // The rise is linear: kRise is covered in kLife seconds, on top of the starting offset.
    float At(double now) const {
        return offset + DamageTextStack::kRise * static_cast<float>((now - time) / DamageTextStack::kLife);
    }
    // The end is exclusive: a number of age kLife is already gone, which the last test relies on.
    bool Alive(double now) const { return now >= time && now - time < DamageTextStack::kLife; }
};

// Every pair of numbers in the air at the same moment keeps its letters apart.
void ExpectApart(const std::vector<Shown>& shown) {
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            // One moment for each pair is enough. All numbers rise at the same speed, so the gap
            // found when the later one appears stays the same until the older one goes.
            const double now = shown[i].time;
            if (!shown[j].Alive(now)) continue;
            // Half of each height: numbers of 0.7 and 0.3 need 0.5 between them.
            const float need = 0.5f * (shown[i].height + shown[j].height);
            EXPECT_GE(std::fabs(shown[i].At(now) - shown[j].At(now)), need - 1e-4f)
                << "number " << i << " over number " << j << " at t=" << now;
        }
}

}  // namespace

TEST(DamageTextStack, QuickHitsNumbersStayApartWhileTheyRise) {
    const struct {
        double interval;
        int hits;
        float height;
    } table[] = {{0.0, 2, 0.3f}, {0.0, 4, 0.3f}, {0.05, 8, 0.3f}, {0.1, 20, 0.3f}, {0.12, 10, 0.7f}, {0.3, 6, 0.7f}};
    for (const auto& row : table) {
        DamageTextStack stack;
        std::vector<Shown> shown;
        for (int i = 0; i < row.hits; ++i) {
            const double t = 10 + i * row.interval;
            shown.push_back({t, stack.Place(t, row.height), row.height});
        }
        SCOPED_TRACE(testing::Message() << "every " << row.interval << " s, " << row.hits << " hits");
        ExpectApart(shown);
    }
}

TEST(DamageTextStack, BigAndSmallNumbersMixedStayApart) {
    DamageTextStack stack;
    std::vector<Shown> shown;
    for (int i = 0; i < 16; ++i) {
        const double t = 3 + i * 0.1;
        // Every third number is big, so both orders occur, small after big and big after small.
        const float h = i % 3 == 0 ? 0.7f : 0.3f;
        shown.push_back({t, stack.Place(t, h), h});
    }
    ExpectApart(shown);
}

TEST(DamageTextStack, ALoneHitOrOneAfterTheOthersAreGoneStartsAtTheDamagePoint) {
    DamageTextStack stack;
    EXPECT_FLOAT_EQ(stack.Place(1.0, 0.3f), 0);
    EXPECT_GT(stack.Place(1.0, 0.3f), 0) << "the same moment: a row up";
    EXPECT_FLOAT_EQ(stack.Place(1.0 + DamageTextStack::kLife, 0.3f), 0) << "both gone";
}
