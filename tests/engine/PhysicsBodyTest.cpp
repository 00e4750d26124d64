// Bodies: falling and landing, following transforms, forces and mass,
// constraints, the step length, templates and teardown.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {
// Adds nothing to the shared fixture but a suite name. Tests that don't set a step length of their
// own count on one physics step of 1/60 s per frame.
class PhysicsBodyTest : public PhysicsFixture {};
}  // namespace

TEST_F(PhysicsBodyTest, FallingBoxLandsOnStaticGroundAndReportsOneCollisionEnter) {
    Time::fixedDeltaTime = 0.02f;  // the engine's own step
    // The false leaves out the Rigidbody2D, so the ground is a bare collider and its contacts
    // carry no body, whatever body type is passed.
    auto* ground = Box("Ground", {0, 0}, {20, 1}, false, RigidbodyType2D::Static, "Ground");
    ground->SetTag("Map");
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    auto* crate = Box("Crate", {0, 5}, {1, 1}, true);
    auto* probe = crate->AddComponent<ContactProbe>();

    // Long enough for the fall and a good while at rest, so that stays can pass 10 while the
    // number of enters must remain one.
    Engine::StepSeconds(2.5f);

    Vector3 p = crate->transform()->position();
    EXPECT_NEAR(p.y, 1.0f, 0.02f) << "rests on the ground's top (0.5) by its half height";
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(crate->transform()->rotation(), 0.0f, 0.1f);
    // Stays are counted apart from the event list, so a single entry means one enter and no exit;
    // a crate that bounced off would add more.
    ASSERT_EQ(probe->events, std::vector<std::string>{"enter:Ground"});
    EXPECT_EQ(groundProbe->events, std::vector<std::string>{"enter:Crate"});
    EXPECT_GT(probe->stays, 10);

    // Seen from the crate: gameObject, tag, layer and rigidbody describe what was hit, while
    // otherRigidbody is the receiver's own body.
    const Collision2D& c = probe->enters[0];
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.root, ground);
    EXPECT_EQ(c.tag(), "Map");
    EXPECT_EQ(c.layer, Layers::NameToLayer("Ground"));
    EXPECT_EQ(c.rigidbody, nullptr) << "the ground has no body";
    EXPECT_EQ(c.otherRigidbody, crate->GetComponent<Rigidbody2D>());
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.normal().x, 0, 1e-4f);
    EXPECT_NEAR(c.normal().y, 1, 1e-4f) << "points from the ground to the crate";
    EXPECT_NEAR(c.contacts[0].point.y, 0.5f, 0.05f);
    // Fell about 3.5 units: ~8 units/s; the ground comes up at the crate.
    EXPECT_GT(c.relativeVelocity.y, 6.0f);
    // The ground gets the same contact from its own side, so both the normal and the relative
    // velocity change sign.
    EXPECT_NEAR(groundProbe->enters[0].normal().y, -1, 1e-4f);
    EXPECT_LT(groundProbe->enters[0].relativeVelocity.y, -6.0f);
}

TEST_F(PhysicsBodyTest, StepLengthZeroOrTimeScaleZeroFreezesTheWorld) {
    struct Case {
        float step, scale;
    } cases[] = {{0.0f, 1.0f}, {0.02f, 0.0f}};
    // The world can be stopped in two ways, by a step length of 0 at normal time scale or by a
    // time scale of 0 with a normal step. Both must behave alike.
    for (const auto& cs : cases) {
        auto* crate = Box("Crate", {0, 50}, {1, 1}, true);
        Time::fixedDeltaTime = 0.02f;
        Time::timeScale = 1;
        // Ten frames of falling first, so there is a speed to be kept through the freeze and not
        // just a body at rest.
        Engine::StepFrames(10);
        float y = crate->transform()->position().y;
        Vector2 v = crate->GetComponent<Rigidbody2D>()->velocity();
        int64_t steps = Physics().stepCount();
        ASSERT_LT(y, 50.0f);

        Time::fixedDeltaTime = cs.step;
        Time::timeScale = cs.scale;
        Engine::StepFrames(60);
        // Exact comparison is right here: with no step run, neither place nor speed is computed
        // again. The step count below confirms that steps were left out, not run with a length of
        // zero.
        EXPECT_EQ(crate->transform()->position().y, y) << "step " << cs.step << " scale " << cs.scale;
        EXPECT_EQ(crate->GetComponent<Rigidbody2D>()->velocity().y, v.y);
        EXPECT_EQ(Physics().stepCount(), steps);

        Time::fixedDeltaTime = 0.02f;
        Time::timeScale = 1;
        Engine::StepFrames(5);
        EXPECT_LT(crate->transform()->position().y, y) << "moves again";
        // Destruction waits for the end of the frame, so one more frame runs before the next case
        // makes its own crate.
        GameObject::Destroy(crate);
        Engine::StepFrames(1);
    }
}

TEST_F(PhysicsBodyTest, SlowMotionShortensTheStep) {
    // Slow motion: time scale 0.2 and a step of 0.2 x 0.02 s; a second of real
    // time then simulates 0.2 s, in 50 steps as before.
    auto* crate = Box("Crate", {0, 50}, {1, 1}, true);
    crate->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Time::timeScale = 0.2f;
    Time::fixedDeltaTime = 0.2f * 0.02f;
    int64_t steps = Physics().stepCount();
    Engine::StepFrames(60);
    // 5 units/s over 0.2 s of simulated time is 1 unit; gravity is off, so nothing else moves the
    // crate.
    EXPECT_NEAR(crate->transform()->position().x, 1.0f, 0.05f);
    EXPECT_NEAR(static_cast<double>(Physics().stepCount() - steps), 50.0, 1.0);
}

TEST_F(PhysicsBodyTest, KinematicAndStaticFollowTheTransformDynamicMovesIt) {
    // The three boxes stand 10 units apart so that they can't touch and disturb each other's
    // numbers.
    auto* kin = Box("Kinematic", {0, 0}, {1, 1}, true, RigidbodyType2D::Kinematic);
    auto* rbKin = kin->GetComponent<Rigidbody2D>();
    auto* fixed = Box("Static", {10, 0}, {1, 1}, true, RigidbodyType2D::Static);
    auto* dyn = Box("Dynamic", {20, 0}, {1, 1}, true);
    auto* rbDyn = dyn->GetComponent<Rigidbody2D>();
    rbDyn->SetGravityScale(0);
    Engine::StepFrames(1);

    // For the kinematic and the static body the transform leads and the body must take over its
    // place in the next step. For the dynamic one it is the other way round: its velocity moves
    // the body, which writes the transform.
    kin->transform()->SetPosition({3, 4, 7});
    kin->transform()->SetRotation(30);
    fixed->transform()->SetPosition({12, 1, 0});
    rbDyn->SetVelocity({6, 0});
    Engine::StepFrames(1);
    EXPECT_FLOAT_EQ(rbKin->position().x, 3);
    EXPECT_FLOAT_EQ(rbKin->position().y, 4);
    EXPECT_NEAR(rbKin->rotation(), 30, 1e-4f);
    EXPECT_FLOAT_EQ(kin->transform()->position().z, 7) << "z is the transform's own";
    EXPECT_FLOAT_EQ(fixed->GetComponent<Rigidbody2D>()->position().x, 12);
    EXPECT_NEAR(dyn->transform()->position().x, 20.1f, 1e-4f) << "one 1/60 s step at 6 units/s";

    // A kinematic body with a velocity moves its transform; teleporting a
    // dynamic body keeps its velocity.
    rbKin->SetVelocity({0, -3});
    dyn->transform()->SetPosition({40, 0, 0});
    Engine::StepFrames(1);
    // From y = 4, one step at -3 units/s is -0.05, giving 3.95.
    EXPECT_NEAR(kin->transform()->position().y, 3.95f, 1e-4f);
    // The step starts from the place the body was teleported to: 40 + 6/60 = 40.1. A lost velocity
    // would leave it at 40.
    EXPECT_NEAR(dyn->transform()->position().x, 40.1f, 1e-4f);
    EXPECT_NEAR(rbDyn->velocity().x, 6, 1e-4f);
}

TEST_F(PhysicsBodyTest, ForcesImpulsesAndMass) {
    auto* a = Box("A", {0, 0}, {2, 1}, true);
    auto* rb = a->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    EXPECT_FLOAT_EQ(rb->mass(), 1) << "mass is set, not automatic, by default";
    rb->SetMass(2);
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    // Impulse over mass: 4 / 2 = 2, readable before any step has run.
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f) << "an impulse changes the velocity at once";

    rb->SetUseAutoMass(true);
    EXPECT_NEAR(rb->mass(), 2, 1e-4f) << "area 2 at density 1";
    // With automatic mass on, a new density must reach the mass without a further call: area 2 x
    // density 3 = 6.
    a->GetComponent<BoxCollider2D>()->SetDensity(3);
    EXPECT_NEAR(rb->mass(), 6, 1e-3f);

    rb->SetVelocity({});
    // Automatic mass goes off before the mass is set by hand, so that the 1 used in the next sums
    // is not taken from area and density.
    rb->SetUseAutoMass(false);
    rb->SetMass(1);
    rb->AddForce({60, 0});  // acts over the next step
    EXPECT_EQ(rb->velocity().x, 0);
    Engine::StepFrames(1);
    // Force x time / mass: 60 x 1/60 / 1 = 1. The velocity was still 0 before the step, unlike
    // with an impulse.
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
    Engine::StepFrames(1);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f) << "a force lasts one step";

    // Forces on kinematic bodies do nothing; torque turns a dynamic one.
    rb->AddTorque(5, ForceMode2D::Impulse);
    EXPECT_GT(rb->angularVelocity(), 0);
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // The velocity is cleared after the switch to kinematic, so anything other than 0 below could
    // only come from the impulse.
    rb->SetVelocity({});
    rb->AddForce({100, 0}, ForceMode2D::Impulse);
    EXPECT_EQ(rb->velocity().x, 0);
}

TEST_F(PhysicsBodyTest, ConstraintsFreezeAxesAndRotation) {
    // One row per constraint value, with what may still change under it. Values are flags and
    // combine with |, as in the row that freezes x and rotation but leaves y free.
    struct Case {
        RigidbodyConstraints2D c;
        bool xMoves, yMoves, turns;
    } cases[] = {
        {RigidbodyConstraints2D::None, true, true, true},
        {RigidbodyConstraints2D::FreezeRotation, true, true, false},
        {RigidbodyConstraints2D::FreezePositionX, false, true, true},
        {RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation, false, true, false},
        {RigidbodyConstraints2D::FreezePositionY, true, false, true},
        {RigidbodyConstraints2D::FreezePosition, false, false, true},
        {RigidbodyConstraints2D::FreezeAll, false, false, false},
    };
    for (const auto& cs : cases) {
        auto* go = Box("Body", {5, 5}, {1, 1}, true);
        auto* rb = go->GetComponent<Rigidbody2D>();
        rb->SetConstraints(cs.c);
        Engine::StepFrames(1);
        rb->SetVelocity({3, 3});
        rb->SetAngularVelocity(90);
        // Half a second at 3 units/s is about 1.5 units in x, and at 90 degrees/s about 45
        // degrees, far past the limits of 0.1 and 1 used below. Gravity stays on and takes part of
        // the way in y back.
        Engine::StepFrames(30);
        Vector3 p = go->transform()->position();
        int c = static_cast<int>(cs.c);
        // Comparing the two bools tests both directions: a frozen axis must hold and a free one
        // must really move. The number in the message tells which row failed.
        EXPECT_EQ(std::fabs(p.x - 5) > 0.1f, cs.xMoves) << "constraints " << c << " x " << p.x;
        EXPECT_EQ(std::fabs(p.y - 5) > 0.1f, cs.yMoves) << "constraints " << c << " y " << p.y;
        EXPECT_EQ(std::fabs(go->transform()->rotation()) > 1, cs.turns) << "constraints " << c;
        // Teleporting a constrained body moves the place it is held at.
        go->transform()->SetPosition({-5, -5, 0});
        Engine::StepFrames(5);
        // Only frozen axes have a known place after the teleport; free ones go on moving. A hold
        // still tied to the old place would pull the body back towards 5.
        if (!cs.xMoves) {
            EXPECT_NEAR(go->transform()->position().x, -5, 1e-3f) << "constraints " << c;
        }
        if (!cs.yMoves) {
            EXPECT_NEAR(go->transform()->position().y, -5, 1e-3f) << "constraints " << c;
        }
        GameObject::Destroy(go);
        Engine::StepFrames(1);
    }
}

TEST_F(PhysicsBodyTest, HeroOnASlopeDoesNotSlideWithXFrozen) {
    // A wedge rising to the right; a box resting on it slides down unless its
    // x position (and rotation) is frozen.
    for (bool frozen : {false, true}) {
        auto* slope = Object("Slope", {0, 0}, "Ground");
        // The upper side runs from (-10, -1) to (10, 10), a rise of 11 over 20, and passes y = 4.5
        // at x = 0. The hero's underside starts at 4.95, so it drops a little before it meets the
        // slope.
        slope->AddComponent<PolygonCollider2D>()->SetPoints({{-10, -1}, {10, -1}, {10, 10}});
        auto* hero = Box("Hero", {0, 5.2f}, {0.5f, 0.5f}, true);
        auto* rb = hero->GetComponent<Rigidbody2D>();
        // Rotation is frozen in both runs, so the box can't tumble and the frozen x position is
        // the one difference between them.
        rb->SetConstraints(frozen ? RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation
                                  : RigidbodyConstraints2D::FreezeRotation);
        Engine::StepSeconds(2);
        float x = hero->transform()->position().x;
        // Downhill is to the left, so sliding shows as a negative x.
        if (frozen)
            EXPECT_NEAR(x, 0, 0.01f);
        else
            EXPECT_LT(x, -0.5f);
        GameObject::Destroy(slope);
        GameObject::Destroy(hero);
        Engine::StepFrames(1);
    }
}

TEST_F(PhysicsBodyTest, ChildCollidersJoinTheParentBodyAndBothObjectsHearTheContact) {
    auto* ground = Box("Ground", {0, 0}, {20, 1});
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    auto* unit = Object("Unit", {0, 3});
    auto* unitProbe = unit->AddComponent<ContactProbe>();
    // The unit stands on a single round foot and would topple if it could turn, which would spoil
    // the heights checked below.
    unit->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    auto* foot = Object("Foot", {0, 2});
    // The foot is placed in world space before it gets its parent and keeps that place, so it
    // hangs 1 below the unit; the head is set 1 above in the same way.
    foot->transform()->SetParent(unit->transform());
    foot->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* footProbe = foot->AddComponent<ContactProbe>();
    auto* head = Object("Head", {0, 4});
    head->transform()->SetParent(unit->transform());
    head->AddComponent<BoxCollider2D>();

    Engine::StepSeconds(2);
    EXPECT_EQ(foot->GetComponent<CircleCollider2D>()->attachedRigidbody(), unit->GetComponent<Rigidbody2D>());
    // The foot's radius of 0.5 on the ground's top at 0.5 puts it at y = 1. The unit is then at 2
    // and the head at 3.
    EXPECT_NEAR(foot->transform()->position().y, 1.0f, 0.03f) << "the body carries its children";
    EXPECT_NEAR(head->transform()->position().y, 3.0f, 0.03f);
    EXPECT_EQ(footProbe->events, std::vector<std::string>{"enter:Ground"});
    EXPECT_EQ(unitProbe->events, std::vector<std::string>{"enter:Ground"});
    // The ground is told of the object that holds the collider, not the one that holds the body,
    // and just once, although foot and unit each get their own notice.
    EXPECT_EQ(groundProbe->events, std::vector<std::string>{"enter:Foot"});
    // Two colliders have joined the body, but its mass is a set value and does not grow with them.
    EXPECT_NEAR(unit->GetComponent<Rigidbody2D>()->mass(), 1, 1e-5f);
}

TEST_F(PhysicsBodyTest, ACollidersBodyFollowsItsParent) {
    auto* crate = Box("Crate", {0, 5}, {1, 1}, true);
    auto* rb = crate->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    auto* hat = Circle("Hat", {0, 6}, 0.25f);
    Engine::StepFrames(1);
    EXPECT_EQ(hat->GetComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
    // A new parent alone must move the collider from standing by itself to the crate's body, with
    // no call on the collider.
    hat->transform()->SetParent(crate->transform());
    rb->SetVelocity({6, 0});
    Engine::StepFrames(10);
    EXPECT_EQ(hat->GetComponent<CircleCollider2D>()->attachedRigidbody(), rb);
    EXPECT_NEAR(hat->transform()->position().x, crate->transform()->position().x, 1e-4f);
    // The attached body and the transform could be right while the shape stayed behind, so a query
    // at the hat's new place checks the shape itself.
    EXPECT_EQ(Physics2D::OverlapPoint({crate->transform()->position().x, 6})->name(), "Hat");
    hat->transform()->SetParent(nullptr);
    Engine::StepFrames(1);
    EXPECT_EQ(hat->GetComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
    float x = hat->transform()->position().x;
    Engine::StepFrames(10);
    // Let go while the crate moves on at 6 units/s, the hat must not drift at all, hence the exact
    // comparison.
    EXPECT_EQ(hat->transform()->position().x, x) << "static again";
}

TEST_F(PhysicsBodyTest, ScaleAndOffsetShapeTheCollider) {
    auto* ground = Box("Ground", {0, 0}, {20, 1});
    (void)ground;
    auto* crate = Box("Crate", {0, 5}, {1, 1}, true);
    crate->transform()->SetLocalScale({2, -3, 1});  // mirrored upside down
    crate->GetComponent<BoxCollider2D>()->SetOffset({0, 0.5f});
    Engine::StepSeconds(2.5f);
    // Height 3, its centre 1.5 below the object (offset 0.5 x scale -3).
    EXPECT_NEAR(crate->transform()->position().y, 0.5f + 1.5f + 1.5f, 0.03f);
    Rect b = crate->GetComponent<BoxCollider2D>()->bounds();
    EXPECT_NEAR(b.width, 2, 0.05f);
    // The scale of -3 mirrors the box but must still give a positive height: 1 x 3.
    EXPECT_NEAR(b.height, 3, 0.05f);
}

TEST_F(PhysicsBodyTest, BadShapesAreLeftOutWithAWarning) {
    LogCapture log;
    auto* flat = Box("Flat", {0, 0}, {0, 1});
    auto* line = Object("Line", {0, 0});
    // Three points on one line enclose no area, so they make no polygon. The other bad shapes are
    // a box of zero width, an edge whose two points coincide and a body scaled to zero width.
    line->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {2, 2}});
    auto* dot = Object("Dot", {0, 0});
    dot->AddComponent<EdgeCollider2D>()->SetPoints({{1, 1}, {1, 1}});
    auto* squashed = Box("Squashed", {0, 0}, {1, 1}, true);
    squashed->transform()->SetLocalScale({0, 1, 1});
    Engine::StepFrames(3);
    for (GameObject* go : {flat, line, dot, squashed}) {
        Collider2D* c = go->GetComponent<Collider2D>();
        EXPECT_FALSE(c->isInWorld()) << go->name;
        EXPECT_TRUE(log.Contains("'" + go->name + "'")) << go->name;
    }
    // All four were placed around the origin, so a shape that got in despite its warning would be
    // found here.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Fixed, the shape comes back.
    squashed->transform()->SetLocalScale({1, 1, 1});
    // Changing the scale is enough: the next step has to try the left-out shape again, without a
    // call on the collider.
    Engine::StepFrames(1);
    EXPECT_TRUE(squashed->GetComponent<Collider2D>()->isInWorld());
}

TEST_F(PhysicsBodyTest, TemplatesSetUpBodiesAndColliders) {
    LogCapture log;
    // The template mixes both spellings of a vector, an object with x and y and a plain array, and
    // has a child with an unknown body type. That child must only cause a log line; the rest is
    // still built.
    auto j = nlohmann::ordered_json::parse(R"({
      "name": "Bullet", "layer": "Bullet Dudod", "position": {"x": 1, "y": 2},
      "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "mass": 3,
         "constraints": ["FreezeRotation", "FreezePositionY"], "drag": 0.5, "velocity": {"x": 4, "y": 0}},
        {"type": "BoxCollider2D", "size": [0.5, 0.25], "offset": [0.1, 0], "isTrigger": true, "friction": 0.1},
        {"type": "CircleCollider2D", "radius": 2, "enabled": false},
        {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]], "density": 2},
        {"type": "EdgeCollider2D", "points": [[0, 0], [1, 0], [2, 1]], "bounciness": 0.5}
      ],
      "children": [{"name": "Bad", "components": [{"type": "Rigidbody2D", "bodyType": "Sideways"}]}]
    })");
    GameObject* go = Template::InstantiateJson(j, "test/bullet");
    ASSERT_NE(go, nullptr);
    auto* rb = go->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->gravityScale(), 0);
    EXPECT_EQ(rb->mass(), 3);
    // The list of names is combined into one flag value.
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints2D::FreezeRotation | RigidbodyConstraints2D::FreezePositionY);
    EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
    EXPECT_FLOAT_EQ(rb->velocity().x, 4);
    auto* box = go->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(box->offset(), Vector2(0.1f, 0));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FLOAT_EQ(box->friction(), 0.1f);
    EXPECT_FLOAT_EQ(go->GetComponent<CircleCollider2D>()->radius(), 2);
    EXPECT_FALSE(go->GetComponent<CircleCollider2D>()->enabled());
    EXPECT_EQ(go->GetComponent<PolygonCollider2D>()->points().size(), 3u);
    EXPECT_FLOAT_EQ(go->GetComponent<PolygonCollider2D>()->density(), 2);
    EXPECT_EQ(go->GetComponent<EdgeCollider2D>()->points().size(), 3u);
    EXPECT_FLOAT_EQ(go->GetComponent<EdgeCollider2D>()->bounciness(), 0.5f);
    EXPECT_TRUE(log.Contains("bodyType")) << "the bad body type is reported";

    Engine::StepFrames(1);
    // One step of 1/60 s at 4 units/s from x = 1. The template freezes y and rotation, which must
    // leave x free.
    EXPECT_NEAR(go->transform()->position().x, 1 + 4.0f / 60, 1e-4f) << "kinematic, moving by its velocity";
    EXPECT_TRUE(box->isInWorld());
    EXPECT_FALSE(go->GetComponent<CircleCollider2D>()->isInWorld()) << "disabled in the template";
}

TEST_F(PhysicsBodyTest, ShutdownLeavesNoStaleBodies) {
    for (int i = 0; i < 5; ++i)
        Box("Crate" + std::to_string(i), {0, 2.0f * i}, {1, 1}, true)->AddComponent<ContactProbe>();
    Box("Ground", {0, -1}, {20, 1});
    Engine::StepFrames(30);
    ASSERT_NE(PhysicsSystem::Instance(), nullptr);

    Engine::Shutdown();
    EXPECT_EQ(PhysicsSystem::Instance(), nullptr);
    EngineOptions o;
    o.headless = true;
    // The fixture's SetUp does not run a second time, so the engine start, the scene and the step
    // length are repeated by hand.
    ASSERT_TRUE(Engine::Init(o));
    SceneManager::Register("Test", [] {});
    SceneManager::LoadNow("Test");
    Time::fixedDeltaTime = 1.0f / 60.0f;

    auto* crate = Box("Crate", {0, 0}, {1, 1}, true);
    Engine::StepFrames(1);
    ASSERT_NE(PhysicsSystem::Instance(), nullptr) << "physics comes back on first use";
    // The anchor of the position constraints and the one crate.
    EXPECT_EQ(Physics().world()->GetBodyCount(), 2);
    EXPECT_LT(crate->transform()->position().y, 0);
    // A count of 1 shows a new world that began at zero, not the one that ran 30 frames before the
    // shutdown.
    EXPECT_EQ(Physics().stepCount(), 1);
}

TEST_F(PhysicsBodyTest, WhatMovesAColliderThroughAnAncestorReachesTheNextStep) {
    // Physics hears only of transforms that changed: a change above the
    // collider's own transform must reach it too.
    struct Case {
        const char* what;
        bool body;                             // the collider's parent has a kinematic body
        int depth;                             // the collider's transform under the moved one
        std::function<void(Transform*)> move;  // on the moved transform
        Vector2 before, after;                 // a point inside the collider's shape
    } cases[] = {
        {"static collider, parent moved",
         false,
         1,
         [](Transform* t) {
             t->SetPosition({5, 0, 0});
         },
         {0, 0},
         {5, 0}},
        {"static collider, grandparent turned", false, 2, [](Transform* t) { t->SetRotation(90); }, {2, 0}, {0, 2}},
        {"static collider, parent scaled",
         false,
         1,
         [](Transform* t) {
             // Four times as wide, the unit box reaches from -2 to 2, so x = 1.5 is inside only
             // once the scale has arrived.
             t->SetLocalScale({4, 1, 1});
         },
         {0, 0},
         {1.5f, 0}},
        {"body's collider, grandparent moved",
         true,
         2,
         [](Transform* t) {
             t->SetPosition({0, 5, 0});
         },
         {0, 0},
         {0, 5}},
    };
    for (const auto& c : cases) {
        auto* top = Object("Top", {0, 0});
        Transform* at = top->transform();
        // Depth 1 puts the shape right under Top; depth 2 adds one object in between, so the moved
        // transform is not the shape's direct parent.
        for (int i = 1; i < c.depth; ++i) at = GameObject::Create("Between", at)->transform();
        auto* shape = GameObject::Create("Shape", at);
        // The parents still stand unturned at the origin, so this local place is also the world
        // point checked before the move.
        shape->transform()->SetLocalPosition({c.before.x, c.before.y, 0});
        shape->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        // The body goes on the direct parent, so in the case with a body the moved transform lies
        // above the body too, not just above the collider.
        if (c.body)
            shape->transform()->parent()->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(
                RigidbodyType2D::Kinematic);
        Engine::StepFrames(1);
        ASSERT_NE(Physics2D::OverlapPoint(c.before), nullptr) << c.what;

        c.move(top->transform());
        Engine::StepFrames(1);
        EXPECT_NE(Physics2D::OverlapPoint(c.after), nullptr) << c.what;
        // Leaves out the scaled case, whose points are exactly 1.5 apart: the wider box still
        // covers the old one. The other cases move at least 2.8 units, clear of a unit box.
        if ((c.after - c.before).Magnitude() > 1.5f) {
            EXPECT_EQ(Physics2D::OverlapPoint(c.before), nullptr) << c.what << ": left its old place";
        }

        // Moved and destroyed in one frame: the step after must not read it.
        c.move(top->transform());
        GameObject::Destroy(top);
        // The object goes at the end of the first frame; the second one steps without it, with its
        // move still fresh.
        Engine::StepFrames(2);
        EXPECT_EQ(Physics2D::OverlapPoint(c.after), nullptr) << c.what;
    }
}
