/*
 * Checks that Rotate advances its y angle with game time and stands still when time is stopped.
 */
#include <gtest/gtest.h>

#include "core/Rotate.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class SmallComponentsTest : public EngineFixture {};
}  // namespace

TEST_F(SmallComponentsTest, RotateTurnsAFullCircleIn3Point6SecondsAndStopsAtTimeScaleZero) {
    auto* go = GameObject::Create("Coin");
    auto* r = go->AddComponent<Rotate>();
    Frames(1);
    float start = r->angle.y;
    Engine::StepSeconds(3.6f);
    // At 100 degrees a second, 3.6 seconds make 360; the tolerance allows one frame's turn.
    EXPECT_NEAR(r->angle.y - start, 360.0f, 100.0f / 60 + 0.01f);
    Time::timeScale = 0;
    float frozen = r->angle.y;
    Frames(30);
    EXPECT_FLOAT_EQ(r->angle.y, frozen);
    Time::timeScale = 1;
}
