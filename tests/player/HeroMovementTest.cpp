/*
 * Drives one hero through his ground states, walking, jumping, landing and stun, with the stick
 * and the jump event as input and his public fields as output. Each test sets an input and lets
 * Frames run the game loop, then reads state, velocity or position, because the stick is read and
 * physics advances inside frames. The jump request is the exception: it raises flagJump at once,
 * and a later frame turns the flag into upward speed. Time is counted in frames, 60 to the second,
 * so 120 frames of walking are two seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/player/HeroFixture.h"

namespace {

class HeroMovementTest : public HeroFixture {};

TEST_F(HeroMovementTest, StandsOnTheGroundFromTheTemplate) {
    EXPECT_TRUE(hero->isGrounded);
    EXPECT_EQ(hero->state, PlayerState::Idle);
    EXPECT_FALSE(hero->isDead);
    EXPECT_FLOAT_EQ(hero->stats.hp, hero->stats.maxHp);
    EXPECT_GT(hero->stats.maxHp, 0);
    ASSERT_NE(hero->skillTree.get(), nullptr);
    EXPECT_NE(hero->Skills(), nullptr);
}

TEST_F(HeroMovementTest, StickDeadZoneAndSteepTest) {
    struct Case {
        float h, v;
        bool horizontal, up, down;
        PlayerState state;
    };
    // The dead zone of 0.25 is exclusive on both axes, and vertical use also needs a steep stick.
    // For {0.5, -0.3}, |v/h| is 0.6 and v lies below -0.25, so both axes are in use and crouching
    // wins over moving. Its mirror {0.5, 0.3} also uses both axes but stays in Move, since looking
    // up is a flag and not a state.
    const Case cases[] = {
        {0.25f, 0, false, false, false, PlayerState::Idle},  // exactly the dead zone: no use
        {-0.25f, 0, false, false, false, PlayerState::Idle},
        {0.26f, 0, true, false, false, PlayerState::Move},
        {0, 0, false, false, false, PlayerState::Idle},    // both 0: not steep
        {0, -1, false, false, true, PlayerState::Crouch},  // h 0 with v: steep
        {0, 1, false, true, false, PlayerState::Idle},
        {1, -0.4f, true, false, false, PlayerState::Move},      // |v/h| 0.4: not steep
        {0.5f, -0.3f, true, false, true, PlayerState::Crouch},  // 0.6: steep and below -0.25
        {0.5f, 0.3f, true, true, false, PlayerState::Move},
        {0, -0.2f, false, false, false, PlayerState::Idle},  // steep, inside the dead zone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h=" << c.h << " v=" << c.v);
        // Centring the stick for two frames brings the hero back to Idle, so no row can pass on a
        // state left over from the row before.
        Stick(0, 0);
        Frames(2);
        Stick(c.h, c.v);
        Frames(2);
        EXPECT_EQ(hero->isUsingHorizontal, c.horizontal);
        EXPECT_EQ(hero->isUsingVerticalUp, c.up);
        EXPECT_EQ(hero->isUsingVerticalDown, c.down);
        EXPECT_EQ(hero->state, c.state);
        EXPECT_EQ(hero->flagLookUp, c.up);
    }
}

TEST_F(HeroMovementTest, EveryStateSetsTheBodyColliderSize) {
    engine::BoxCollider2D* box = hero->colliderBody.get();
    ASSERT_NE(box, nullptr);
    // The width is read before any switch, as the value each state has to leave alone; only height
    // and offset differ between states.
    const float width = box->size().x;
    struct Case {
        PlayerState state;
        float offsetY, sizeY;
    };
    // Crouch stands before each of the other states, so Move, Jump, Idle and Die must each restore
    // the tall box themselves. Listed one after another, a state that set nothing would pass on
    // the size its neighbour left.
    const Case cases[] = {
        {PlayerState::Crouch, 0.4f, 0.6f}, {PlayerState::Move, 0.63f, 1.09f}, {PlayerState::Crouch, 0.4f, 0.6f},
        {PlayerState::Jump, 0.63f, 1.09f}, {PlayerState::Crouch, 0.4f, 0.6f}, {PlayerState::Idle, 0.63f, 1.09f},
        {PlayerState::Crouch, 0.4f, 0.6f}, {PlayerState::Die, 0.63f, 1.09f},
    };
    for (const Case& c : cases) {
        hero->SwitchState(c.state);
        EXPECT_EQ(hero->state, c.state);
        EXPECT_FLOAT_EQ(box->offset().y, c.offsetY);
        EXPECT_FLOAT_EQ(box->size().y, c.sizeY);
        EXPECT_FLOAT_EQ(box->size().x, width);
    }
}

TEST_F(HeroMovementTest, WalksTurnsAndKeepsToItsSpeed) {
    const float startX = hero->transform()->position().x;
    Stick(1, 0);
    float fastest = 0;
    // The speed is sampled after every frame, so an overshoot lasting a single frame still ends up
    // in the maximum.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        fastest = std::max(fastest, std::fabs(hero->Rigid()->velocity().x));
    }
    EXPECT_EQ(hero->state, PlayerState::Move);
    EXPECT_TRUE(hero->IsFacingRight());
    EXPECT_LE(fastest, hero->stats.moveSpeed + 1e-3f);
    EXPECT_GT(fastest, hero->stats.moveSpeed * 0.9f);
    const float walked = hero->transform()->position().x - startX;
    // Two seconds at full speed would cover twice moveSpeed, which is the upper bound; the lower
    // one allows half a second's worth of distance to be lost while speeding up. At a moveSpeed of
    // 4 the walk must end between 6 and 8.05 units.
    EXPECT_GT(walked, hero->stats.moveSpeed * 1.5f);
    EXPECT_LT(walked, hero->stats.moveSpeed * 2.0f + 0.05f);

    Stick(-1, 0);
    Frames(30);
    EXPECT_FALSE(hero->IsFacingRight());
    EXPECT_LT(hero->Rigid()->velocity().x, 0);

    // Crouching stops the walk and adds no force.
    Stick(0, -1);
    Frames(10);
    EXPECT_EQ(hero->state, PlayerState::Crouch);
    EXPECT_NEAR(hero->Rigid()->velocity().x, 0, 1e-4f);
}

TEST_F(HeroMovementTest, JumpsOnlyFromTheGround) {
    const float groundY = hero->transform()->position().y;
    EventDispatcher::Instance()->PostEvent(EventID::ClickButtonJump, nullptr);
    // Read before any frame runs: the event is handled inside PostEvent and merely stores the
    // request.
    EXPECT_TRUE(hero->flagJump);
    Frames(10);
    EXPECT_FALSE(hero->isGrounded);
    EXPECT_EQ(hero->state, PlayerState::Jump);
    EXPECT_GT(hero->transform()->position().y, groundY + 0.3f);

    // In the air the button does nothing.
    hero->TryJump();
    // A flag left standing here would be a stored jump, carried out at a later frame as it is
    // after a stun.
    EXPECT_FALSE(hero->flagJump);

    // Steered in the air.
    Stick(1, 0);
    Frames(5);
    EXPECT_GT(hero->Rigid()->velocity().x, 0);
    Stick(0, 0);

    EXPECT_TRUE(FramesUntil([&] { return hero->isGrounded; }, 180));
    // Ground contact is seen first; a few more frames let the state follow from Jump to Idle.
    Frames(5);
    EXPECT_EQ(hero->state, PlayerState::Idle);
    EXPECT_NEAR(hero->transform()->position().y, groundY, 0.05f);
}

// Landed on a tank's top he stands as on the ground and can jump off it; had
// the check missed vehicles, he stayed on one, wedged under a ledge.
TEST_F(HeroMovementTest, ATanksTopIsGroundToJumpFrom) {
    const engine::Vector3 start = hero->transform()->position();
    auto* tank = engine::GameObject::Create("Tank Top");
    tank->SetLayer(engine::Layers::NameToLayer("Vehicle Enemy"));
    // The box is 1 high and centred half a unit up, so it spans start.y to start.y + 1 and its top
    // is where the hero's position must come to rest.
    tank->transform()->SetPosition({start.x, start.y + 0.5f, 0});
    tank->AddComponent<engine::BoxCollider2D>()->SetSize({3, 1});
    hero->transform()->SetPosition({start.x, start.y + 2.5f, 0});
    Frames(90);  // the fall of a unit and a half, and the landing
    EXPECT_TRUE(hero->isGrounded);
    EXPECT_NEAR(hero->transform()->position().y, start.y + 1, 0.1f);
    EventDispatcher::Instance()->PostEvent(EventID::ClickButtonJump, nullptr);
    EXPECT_TRUE(hero->flagJump);
    Frames(10);
    // The same 0.3 rise after ten frames that a jump from the ground has to reach, measured from
    // the tank's top.
    EXPECT_GT(hero->transform()->position().y, start.y + 1.3f);
}

TEST_F(HeroMovementTest, AStunnedHeroReadsNoStickAndJumpsAfterTheStun) {
    // Half a second is 30 frames. The two runs of ten below end at frame 20, well inside the stun,
    // so the flag seen there is still waiting.
    hero->GetStun(0.5f);
    Stick(1, 0);
    Frames(10);
    EXPECT_FALSE(hero->isUsingHorizontal);
    EXPECT_EQ(hero->state, PlayerState::Idle);
    hero->TryJump();
    EXPECT_TRUE(hero->flagJump);  // stored while stunned
    Frames(10);
    EXPECT_TRUE(hero->flagJump);
    EXPECT_TRUE(FramesUntil([&] { return !hero->isStun; }, 60));
    Frames(3);
    EXPECT_FALSE(hero->flagJump);
    EXPECT_GT(hero->Rigid()->velocity().y, 0);
}

}  // namespace
