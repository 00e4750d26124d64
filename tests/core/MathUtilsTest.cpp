/*
 * Checks the launch-speed solver, the projection onto a plane and the fast sine and cosine against
 * plain formulas. The solver returns 0 both for a genuine zero speed and for a target it cannot
 * reach, so the tests use the log to tell the two apart.
 */
#include "core/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace {

// Pi divided by 180, turning degrees into the radians that the functions take.
constexpr float kDeg = 0.017453292f;

TEST(MathUtilsTest, LaunchSpeedMatchesBallistics) {
    // Level ground at 45 degrees: the range formula gives sqrt(d * g).
    EXPECT_NEAR(MathUtils::CalculateLaunchSpeed(10, 0, 9.81f, 45 * kDeg), std::sqrt(10 * 9.81f), 1e-4f);
    // A speed found for a target below or above the thrower really lands on it.
    for (float yOffset : {3.0f, -2.0f}) {
        const float d = 8, g = 9.81f, a = 30 * kDeg;
        const float v = MathUtils::CalculateLaunchSpeed(d, yOffset, g, a);
        // A speed of 0 would make the flight time below a division by zero.
        ASSERT_GT(v, 0);
        const float t = d / (v * std::cos(a));
        // Height at the moment the horizontal distance is covered. yOffset counts downwards, so
        // the rise must be its negative: for yOffset 3 the speed is about 7.41, the time about
        // 1.25, and the rise -3.
        const float rise = v * std::sin(a) * t - 0.5f * g * t * t;
        EXPECT_NEAR(rise, -yOffset, 1e-3f) << yOffset;
    }
    // Straight down onto a point right below: a speed of 0 is an answer, not a failure, so no warning.
    engine::LogCapture log;
    EXPECT_EQ(MathUtils::CalculateLaunchSpeed(0, 2, 9.81f, 0), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST(MathUtilsTest, UnreachableTargetsGiveZeroAndAWarning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Every row lacks a real, finite speed. In the "too high" row, for example, a 30 degree line
    // climbs only about 2.9 over a distance of 5, but the target is 10 up.
    struct Case {
        const char* name;
        float distance, yOffset, gravity, angle;
    } cases[] = {
        {"no distance, no drop", 0, 0, 9.81f, 45 * kDeg}, {"straight up", 5, 0, 9.81f, MathUtils::HALF_PI},
        {"past vertical", 5, 0, 9.81f, 120 * kDeg},       {"flat throw at a target level or above", 5, -1, 9.81f, 0},
        {"flat throw at a level target", 5, 0, 9.81f, 0}, {"too high for the angle", 5, -10, 9.81f, 30 * kDeg},
        {"negative gravity", 5, 0, -9.81f, 45 * kDeg},    {"not a number", nan, 0, 9.81f, 45 * kDeg},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const float v = MathUtils::CalculateLaunchSpeed(c.distance, c.yOffset, c.gravity, c.angle);
        EXPECT_EQ(v, 0.0f) << c.name;
        EXPECT_TRUE(log.Contains("[CalculateLaunchSpeed]")) << c.name;
        // A fresh capture for each row makes this exactly one warning per failed call.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << c.name;
    }
}

TEST(MathUtilsTest, LaunchSpeedWarningNamesTheInputs) {
    engine::LogCapture log;
    MathUtils::CalculateLaunchSpeed(0, 0, 9.81f, 0.5f);
    EXPECT_TRUE(log.Contains("distance=0, yOffset=0, gravity=9.81, angle=0.5")) << log.Entries().at(0).text;
}

TEST(MathUtilsTest, ProjectVectorOnPlane) {
    using engine::Vector3;
    // The first argument is the plane's normal and the second the vector. A vector parallel to the
    // normal has nothing left in the plane.
    EXPECT_EQ(MathUtils::ProjectVectorOnPlane({0, 1, 0}, {0, 5, 0}), Vector3(0, 0, 0));
    EXPECT_EQ(MathUtils::ProjectVectorOnPlane({0, 1, 0}, {3, 4, 5}), Vector3(3, 0, 5));
    EXPECT_EQ(MathUtils::ProjectVectorOnPlane({1, 0, 0}, {3, 4, 0}), Vector3(0, 4, 0));
}

TEST(MathUtilsTest, FastSinAndCos) {
    EXPECT_EQ(MathUtils::FastSin(0), 0.0f);
    EXPECT_FLOAT_EQ(MathUtils::FastSin(MathUtils::HALF_PI), 1.0f);
    EXPECT_FLOAT_EQ(MathUtils::FastSin(-MathUtils::HALF_PI), -1.0f);
    EXPECT_EQ(MathUtils::FastCos(0), MathUtils::FastSin(MathUtils::HALF_PI));
    // Close to the real functions over the wrapped range and one turn beyond it.
    float worst = 0;
    // The loop runs out to two full turns either way, but the check inside drops angles beyond
    // three times pi, about 9.42, the furthest a single wrap can bring back.
    for (float a = -2 * MathUtils::DOUBLE_PI + 0.01f; a < 2 * MathUtils::DOUBLE_PI - 0.01f; a += 0.01f) {
        if (std::fabs(a) > 3.14159274f + MathUtils::DOUBLE_PI) continue;  // wraps once only
        worst = std::max(worst, std::fabs(MathUtils::FastSin(a) - std::sin(a)));
        worst = std::max(worst, std::fabs(MathUtils::FastCos(a) - std::cos(a)));
    }
    EXPECT_LT(worst, 0.0011f);
}

TEST(MathUtilsTest, Constants) {
    EXPECT_EQ(MathUtils::DOUBLE_PI, 6.2831855f);
    EXPECT_EQ(MathUtils::HALF_PI, 1.5707964f);
}

}  // namespace
