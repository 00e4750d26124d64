// The rubber boat with soldier 0 seated: movement, the jump and its landing,
// crashes by difficulty, the emergency stop and the get-out glide.
#include <gtest/gtest.h>

#include <cmath>

#include "campaign/RubberBoat.h"
#include "engine/core/Template.h"
#include "player/HeroFixture.h"

using namespace engine;

namespace {

// Seats the hero in a boat and drives it from outside, by stick input, posted events and direct
// calls to OnContact with tagged objects, then steps frames and reads speed, position, health and
// flags. The tests get their boats from Boat(), which spawns, registers and seats in that order.
// The two listeners are in place before a boat exists, so splashes and obstacleHits collect the
// notices of a whole test, summed over its boats.
class RubberBoatTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The position arrives by reference and push_back stores a copy, so a later move of the
        // boat cannot change a recorded splash.
        EventDispatcher::Instance()->RegisterListener<Vector3>(
            EventID::BoatTriggerWater, [this](EventDispatcher::Sender, Vector3& p) { splashes.push_back(p); });
        EventDispatcher::Instance()->RegisterListener(EventID::BoatTriggerObstacle,
                                                      [this](EventDispatcher::Sender) { ++obstacleHits; });
    }

    // autoMove is set before GetIn, so the seated boat steers in the wanted way from its first
    // frame. One frame has already run on return; the tests that read the speed step at least
    // three more first.
    RubberBoat* Boat(bool autoMove, Vector2 at = {0, 3}) {
        GameObject* go = Template::Instantiate("Objects/rubber_boat", {at.x, at.y, 0});
        auto* boat = go->GetComponent<RubberBoat>();
        boat->autoMove = autoMove;
        controller->AddUnit(go, boat);
        boat->GetIn(hero);
        Frames(1);
        return boat;
    }

    GameObject* Tagged(const char* tag) {
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        return go;
    }

    float Vx(RubberBoat* b) const { return b->Rigid()->velocity().x; }

    std::vector<Vector3> splashes;
    int obstacleHits = 0;
};

TEST_F(RubberBoatTest, SpeedOverAFixedInputDoesNotDependOnThePhysicsStep) {
    struct Case {
        const char* what;
        bool autoMove;
        float stick;
        float step;
        float expected;
    } cases[] = {
        {"automatic", true, 0, 1 / 60.f, 3.6f},
        {"automatic in slow motion", true, 0, 0.004f, 3.6f},
        {"joystick full right", false, 1, 1 / 60.f, 5.6f},
        {"joystick half left", false, -0.5f, 1 / 60.f, -2.8f},
        {"joystick in slow motion", false, 1, 0.004f, 5.6f},
    };
    float x = 0;
    for (const Case& c : cases) {
        // The step changes before the boat is built, so no frame of the case runs at the old one.
        // A push added once per step would show here: 0.004 s is about a quarter of 1/60 s, yet
        // the speed must stay the same. Half a stick gives half the speed, -0.5 * 5.6 = -2.8.
        Time::fixedDeltaTime = c.step;
        Stick(c.stick, 0);
        RubberBoat* boat = Boat(c.autoMove, {x, 3});
        Frames(3);
        EXPECT_NEAR(Vx(boat), c.expected, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(boat->Rigid()->velocity().y, 0) << c.what;
        boat->GetOut();
        // The boats are left but not destroyed, so each case starts 20 units further on, clear of
        // those before it.
        x += 20;
    }
}

TEST_F(RubberBoatTest, AStickInsideTheDeadZoneLeavesTheVelocityAsItWas) {
    Stick(1, 0);
    RubberBoat* boat = Boat(false);
    Frames(3);
    ASSERT_NEAR(Vx(boat), 5.6f, 1e-3);
    // Tried on a boat at full speed, because from rest a held speed and a stop would look alike.
    // 0.2 itself still counts as inside the zone, on both sides.
    for (float h : {0.2f, -0.2f, 0.0f}) {
        Stick(h, 0);
        Frames(3);
        EXPECT_NEAR(Vx(boat), 5.6f, 1e-3) << h;
    }
}

TEST_F(RubberBoatTest, TheJumpLiftsOnlyTheModelAndItsLandingSplashesOnce) {
    RubberBoat* boat = Boat(true);
    const float bodyY = boat->transform()->position().y;
    const float startX = boat->transform()->position().x;
    Transform* model = boat->anim->transform();
    EventDispatcher::Instance()->PostEvent(EventID::ClickButtonJump, nullptr);
    Frames(20);
    EXPECT_TRUE(boat->isJumping);
    EXPECT_GT(model->localPosition().y, 0.5f) << "the model is in the air";
    EXPECT_FLOAT_EQ(boat->transform()->position().y, bodyY) << "the body stays on the water";
    EXPECT_GT(hero->transform()->position().y, bodyY + 0.8f) << "the hero rides the model";
    // A second press during the jump plays it again but lands once.
    EventDispatcher::Instance()->PostEvent(EventID::ClickButtonJump, nullptr);
    Frames(60);
    EXPECT_FALSE(boat->isJumping);
    ASSERT_EQ(splashes.size(), 1u);
    // Posted with the boat's position at the landing: on the water, on the way.
    EXPECT_FLOAT_EQ(splashes[0].y, bodyY);
    EXPECT_GT(splashes[0].x, startX + 1);
    // The boat drives on after landing. At 3.6 a second the 80 frames since the first press cover
    // about 4.8 units, so the splash must lie short of that.
    EXPECT_LT(splashes[0].x, boat->transform()->position().x);
    EXPECT_EQ(boat->anim->currentClip(), "move") << "the move clip was queued behind the jump";
}

TEST_F(RubberBoatTest, CrashesHurtTheHeroByTheStagesDifficulty) {
    struct Case {
        Difficulty difficulty;
        float obstacle, enemy;
    } cases[] = {{Difficulty::Normal, 30, 50}, {Difficulty::Hard, 50, 80}, {Difficulty::Crazy, 70, 100}};
    for (const Case& c : cases) {
        GameData::currentStage = StageData("3.4", c.difficulty);
        RubberBoat* boat = Boat(true);
        // Enough health for the hardest case, 70 + 100 = 170 of 5000, and refilled each time so
        // that the sums start afresh.
        hero->stats.hp = hero->stats.maxHp = 5000;
        GameObject* mine = Tagged("Destructible Obstacle");
        boat->OnContact(mine);
        EXPECT_FLOAT_EQ(hero->stats.hp, 5000 - c.obstacle) << static_cast<int>(c.difficulty);
        EXPECT_FALSE(mine->activeSelf()) << "the obstacle is gone";
        // No frame passes between the two crashes, so the first must not shield the hero from the
        // second: on Hard 5000 goes to 4950 and then to 4870.
        boat->OnContact(Tagged("Enemy"));
        EXPECT_FLOAT_EQ(hero->stats.hp, 5000 - c.obstacle - c.enemy) << static_cast<int>(c.difficulty);
        EXPECT_TRUE(boat->isKnocking) << "an enemy knocks the boat";
        Frames(70);
        EXPECT_FALSE(boat->isKnocking) << "a knock lasts a second";
        boat->GetOut();
    }
    EXPECT_EQ(obstacleHits, 3);
}

TEST_F(RubberBoatTest, WhileTheHeroIsDeadTheBoatHaltsAndTakesNothingUntilThreeSecondsAfterTheRevive) {
    RubberBoat* boat = Boat(true);
    Frames(5);
    EventDispatcher::Instance()->PostEvent(EventID::PlayerDie, nullptr);
    // Read after the event, so the comparison covers the three calls below and not the death
    // itself.
    const float hp = hero->stats.hp;
    boat->TakeDamage(10.0f);
    boat->OnContact(Tagged("Destructible Obstacle"));
    boat->AddForce({1, 0, 0}, 5, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(hero->stats.hp, hp);
    EXPECT_EQ(obstacleHits, 0) << "no obstacle notice while stopped";
    EXPECT_FALSE(boat->isKnocking) << "pushes are ignored";
    Frames(120);
    EXPECT_NEAR(Vx(boat), 0, 0.05f) << "the boat has come to a halt";
    EXPECT_NEAR(hero->lastDiePosition.x, boat->spawnHeroPosition->position().x, 1e-3) << "the hero revives seated";

    EventDispatcher::Instance()->PostEvent(EventID::ReviveByGem, nullptr);
    // 65 frames are just over one second: the boat moves but the protection still holds. With the
    // next 125 it is 190 frames, about 3.2 s.
    Frames(65);
    EXPECT_FALSE(boat->isEmergencyStop);
    EXPECT_NEAR(Vx(boat), 3.6f, 1e-3) << "moving again a second after the revive";
    EXPECT_TRUE(boat->isImmortal);
    Frames(125);
    EXPECT_FALSE(boat->isImmortal) << "hittable three seconds after the revive";
}

TEST_F(RubberBoatTest, AJoystickBoatAlsoHaltsWhileTheHeroIsDead) {
    Stick(1, 0);
    RubberBoat* boat = Boat(false);
    Frames(5);
    ASSERT_NEAR(Vx(boat), 5.6f, 1e-3);
    // The stick stays at full right throughout, so the halt has to win over live input as well as
    // over the automatic drive.
    EventDispatcher::Instance()->PostEvent(EventID::PlayerDie, nullptr);
    Frames(120);
    EXPECT_NEAR(Vx(boat), 0, 0.05f) << "no drifting on at full speed, out of the arena";
}

TEST_F(RubberBoatTest, TheGetOutTriggerGlidesToTheStopPointAndLetsTheHeroOffOnce) {
    RubberBoat* boat = Boat(true);
    GameObject* stop = GameObject::Create("Stop");
    stop->transform()->SetPosition({4, 3, 0});
    boat->playerStopPoint = stop->transform();
    int stops = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::BoatStop, [&stops](EventDispatcher::Sender) { ++stops; });
    GameObject* exit = Tagged("Get out Vehicle");
    boat->OnContact(exit);
    boat->OnContact(exit);
    // Counted before a frame has run: the notice goes out on contact, not on arrival at the stop
    // point.
    EXPECT_EQ(stops, 1) << "a second get-out is ignored";
    Frames(60 * 6);
    EXPECT_NEAR(boat->transform()->position().x, 4, 1e-4);
    EXPECT_EQ(boat->Rigid()->bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(boat->player.get(), nullptr);
    EXPECT_FALSE(hero->isOnVehicle);
    EXPECT_TRUE(hero->enableMoving && hero->enableJumping && hero->enableFlipX);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_STREQ(boat->gameObject()->tag().c_str(), "Untagged");
}

}  // namespace
