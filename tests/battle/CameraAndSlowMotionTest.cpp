/*
 * Checks the battle camera and the slow motion by stepping frames, 60 to the second, and comparing
 * positions and time scales with worked values. A zone slide starts with the MoveCameraToNewZone
 * event and ends with ClearZone, which the fixture collects. Slow motion changes the global
 * Time::timeScale and Time::fixedDeltaTime but measures its own span in real time, so frame counts
 * in those tests are real seconds. Callbacks given to Show wait until the span ends, and a new
 * Show restarts the span without dropping them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KernelFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class CameraTest : public KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        EventDispatcher::Instance()->RegisterListener<int>(EventID::ClearZone,
                                                           [this](Component*, int& id) { cleared.push_back(id); });
    }
    // Zone numbers in the order they were cleared; a zone cleared twice would show as an extra
    // entry.
    std::vector<int> cleared;
};

}  // namespace

TEST_F(CameraTest, ZoneSlideMovesAtTenUnitsASecondToTheHerosXThenClearsTheZoneOnce) {
    TestUnit* hero = Player({12, 0});
    camera->target = nullptr;  // nothing else moves the view
    int zone = 3;
    EventDispatcher::Instance()->PostEvent(EventID::MoveCameraToNewZone, nullptr, zone);
    hero->transform()->SetPosition({40, 0, 0});  // the slide keeps the x it was given
    Frames(60);
    // From x 0, 60 frames at ten units a second cover 10 of the 12 units.
    EXPECT_NEAR(camera->transform()->position().x, 10.0f, 0.05f);
    EXPECT_TRUE(cleared.empty());
    // The whole way takes 1.2 s, or 72 frames; the 73rd leaves room for the end. The slide then
    // stands at exactly 12, not past it.
    Frames(13);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 12.0f);
    EXPECT_EQ(cleared, std::vector<int>{3});
    EXPECT_FALSE(camera->flagMoveToNewZone);
    Frames(10);
    EXPECT_EQ(cleared.size(), 1u);

    // Already there: the slide ends in the same frame.
    hero->transform()->SetPosition({12, 0, 0});
    zone = 4;
    EventDispatcher::Instance()->PostEvent(EventID::MoveCameraToNewZone, nullptr, zone);
    Frames(1);
    EXPECT_EQ(cleared, (std::vector<int>{3, 4}));
}

TEST_F(CameraTest, TheSlideSuspendsFollowAndFollowKeepsInsideTheMargins) {
    TestUnit* hero = Player({0, 0});
    camera->target = hero->transform();
    camera->followSpeed = 1000;  // reach the aim in a frame
    camera->marginLeft = -5;
    camera->marginRight = 5;  // narrower than the view (about 14 wide)
    camera->marginTop = 3;
    camera->marginBottom = -2;
    Frames(2);
    const Vector3 p = camera->transform()->position();
    // A view about 14 wide can't fit between -5 and 5. With its right edge held at 5, its left
    // edge lies near -9, beyond the left margin.
    EXPECT_NEAR(p.x + camera->horzExtent, 5.0f, 1e-4f) << "the right bound wins";
    EXPECT_NEAR(p.y - camera->vertExtent, -2.0f, 1e-4f) << "the bottom bound wins";
    EXPECT_EQ(p.z, -10.0f);

    camera->marginLeft = -1000;
    camera->marginRight = 1000;
    int zone = 1;
    // The slide aims at x 3, the hero's place when the event is posted. He then jumps to -30, and
    // at a follow speed of 1000 the camera would be there within a frame or so if it still
    // followed him.
    hero->transform()->SetPosition({3, 0, 0});
    EventDispatcher::Instance()->PostEvent(EventID::MoveCameraToNewZone, nullptr, zone);
    hero->transform()->SetPosition({-30, 0, 0});
    Frames(5);
    EXPECT_GT(camera->transform()->position().x, -10.0f) << "no follow while sliding";
}

TEST_F(CameraTest, AirSpawnPointsAreMirroredAboutTheViewAndRideWithTheCamera) {
    camera->transform()->SetPosition({50, 7, -10});
    // The size is half the view's height, so the top edge lies at 7 + 4 = 11. The spawn points sit
    // two units outside the sides and two below the top, at y 9.
    camera->SetCameraSize(4);
    Transform* l = camera->pointAirSpawnLeft.get();
    Transform* r = camera->pointAirSpawnRight.get();
    ASSERT_TRUE(l && r);
    EXPECT_EQ(l->parent(), camera->transform());
    EXPECT_EQ(r->parent(), camera->transform());
    EXPECT_NEAR(l->position().x, 50 - camera->horzExtent - 2, 1e-4f);
    EXPECT_NEAR(r->position().x, 50 + camera->horzExtent + 2, 1e-4f);
    EXPECT_NEAR(r->position().y, 7 + 4 - 2, 1e-4f);
    EXPECT_NEAR(camera->top->position().y, 11, 1e-4f);
    camera->transform()->SetPosition({-20, 7, -10});
    EXPECT_NEAR(r->position().x, -20 + camera->horzExtent + 2, 1e-4f) << "follows the view";
}

TEST_F(CameraTest, ShakeFadesOverItsDurationAndHelicoptersCycleThePatrolPoints) {
    Player({0, 0});
    camera->target = controller->Player()->transform();
    camera->AddShake(0.15f, 0.35f);
    // Ten frames are about 0.17 s, within the shake's 0.35 s; the twelve after them bring it to
    // about 0.37 s.
    Frames(10);
    EXPECT_GT(camera->shakeAmount, 0);
    Frames(12);
    EXPECT_EQ(camera->shakeAmount, 0) << "gone after 0.35 s";

    for (float x : {1.0f, 2.0f, 3.0f}) {
        // The points are children of the camera, so its own x is taken off below to get the local
        // values back.
        auto* p = GameObject::Create("Patrol", camera->transform());
        p->transform()->SetLocalPosition({x, 0, 0});
        camera->patrolPoints.push_back(p->transform());
    }
    int index = 0;
    std::vector<float> xs;
    // The index is passed by reference and moved on before it is used, so starting from 0 the
    // first answer is point 1, and point 0 comes only after the wrap.
    for (int i = 0; i < 4; ++i) xs.push_back(camera->GetNextDestination(index).x - camera->transform()->position().x);
    EXPECT_EQ(xs, (std::vector<float>{2, 3, 1, 2})) << "points 1, 2, 0, 1";
}

TEST_F(CameraTest, SlowMotionRunsAtAFifthForItsRealSpanAndKeepsEveryPendingCallback) {
    int finishes = 0, heroDeaths = 0;
    // Read before Show, which scales it.
    const float fixed = Time::fixedDeltaTime;
    slow->Show(3.5f, [&] { ++finishes; });
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    EXPECT_TRUE(slow->IsShowing());
    EXPECT_TRUE(camera->flagSlowMotion);
    Frames(60);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, fixed * 0.2f) << "the physics step follows the scale";
    // The hero dies during the last boss's slow motion: both are answered.
    slow->Show(3.5f, [&] { ++heroDeaths; });
    // A Show without a callback restarts the span but adds nothing to the two that wait.
    slow->Show(3.5f);
    EXPECT_EQ(slow->pendingCallbacks(), 2u);
    // 200 frames are 3.33 s after the restart but 4.33 s after the first Show, so an unrestarted
    // span of 3.5 s would have ended. The next 20 frames bring it to 3.67 s and past the end.
    Frames(60 * 3 + 20);
    EXPECT_EQ(finishes, 0) << "a new show restarts the span";
    Frames(20);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(heroDeaths, 1);
    EXPECT_FALSE(slow->IsShowing());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, fixed);
    // Five more seconds show that the callbacks are dropped once called.
    Frames(300);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(heroDeaths, 1);
}

TEST_F(CameraTest, APauseDuringSlowMotionStopsTheBattleAndAResumeGoesBackToAFifth) {
    int done = 0;
    slow->Show(1.0f, [&] { ++done; });
    // Half of the one-second span.
    Frames(30);
    const float timerBefore = slow->timer;
    BattleTimeScale::Pause();
    EXPECT_EQ(Time::timeScale, 0.0f);
    Frames(120);
    EXPECT_EQ(slow->timer, timerBefore) << "the timer holds while paused";
    EXPECT_EQ(done, 0);
    // The slow motion is still showing, so resuming has to return to its scale and not to 1.
    BattleTimeScale::Resume();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    // With the 30 frames before the pause this makes 61, just over one second; the 120 paused
    // frames don't count.
    Frames(31);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(CameraTest, FinishStageDuringTheHerosDeathSlowMotionIsPostedOnce) {
    std::vector<float> finished;
    EventDispatcher::Instance()->RegisterListener<float>(EventID::FinishStage,
                                                         [&](Component*, float& w) { finished.push_back(w); });
    // The last main unit dies, then the hero during its slow motion, then a
    // second finisher (the house spawner's last unit) asks too.
    slow->Show(3.5f, [this] { controller->PostFinishStage(0.5f); });
    Frames(30);
    slow->Show(3.5f);
    Frames(30);
    // Both waiting callbacks run when this last span ends, so PostFinishStage is called twice and
    // has to post the event only once.
    slow->Show(3.5f, [this] { controller->PostFinishStage(0.5f); });
    Frames(60 * 4);
    EXPECT_EQ(finished, std::vector<float>{0.5f}) << "exactly one result";
}
