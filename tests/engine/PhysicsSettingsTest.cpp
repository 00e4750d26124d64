// The physics settings file, runtime changes of gravity, and layer masks in templates.
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

class PhysicsSettingsTest : public PhysicsFixture {};

// A minimal component with one LayerMask, used to send mask values through the template loader.
// DeclareFields ties the JSON key "mask" to the member, and the registered name is what a template
// gives as "type".
class Sensor : public Component {
public:
    LayerMask mask;
    static void DeclareFields(Fields<Sensor>& f) { f.Add("mask", &Sensor::mask); }
    const char* TypeName() const override { return "PhysicsSettingsTestSensor"; }
};
REGISTER_COMPONENT_AS(Sensor, PhysicsSettingsTestSensor)

}  // namespace

TEST_F(PhysicsSettingsTest, TheShippedSettingsAreRead) {
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
    EXPECT_FALSE(Physics2D::queriesHitTriggers());
    EXPECT_TRUE(Physics2D::queriesStartInColliders());
    auto L = [](const char* n) { return Layers::NameToLayer(n); };
    // The first two rows are one pair in both orders, since the matrix must be symmetric. The rows
    // with false guard against a matrix that ignores too much.
    struct Case {
        const char *a, *b;
        bool ignored;
    } cases[] = {
        {"Bullet Dudod", "Player", true},        {"Player", "Bullet Dudod", true},
        {"Bullet Dudod", "Bullet Enemy", true},  {"Bullet Enemy", "Body Enemy", true},
        {"Bullet Enemy", "Vehicle Enemy", true}, {"Bullet Dudod", "Body Enemy", false},
        {"Bullet Enemy", "Player", false},       {"Ground", "Foot Enemy", false},
        {"Bullet Dudod", "Trigger", true},       {"Bullet Enemy", "Trigger", true},
        {"Default", "Default", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(L(c.a), L(c.b)), c.ignored) << c.a << " / " << c.b;
    // Neither -1 nor 40 fits the 32 bits of a mask. The lookup must answer false instead of
    // reading outside the matrix.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(-1, 40));
}

TEST_F(PhysicsSettingsTest, BadSettingsAreLoggedAndTheRestStillApplies) {
    LogCapture log;
    // Two values have the wrong type, one key is unknown, and the list mixes a good pair with an
    // unknown layer, a lone name and a number. The valid setting and the valid pair must survive
    // among them.
    auto j = nlohmann::ordered_json::parse(R"({
      "gravity": "down",
      "queriesHitTriggers": true,
      "queriesStartInColliders": "yes",
      "ignoreLayerCollisions": [["Ground", "Nowhere"], ["Ground", "Obstacle"], ["Ground"], 7],
      "bounce": 1
    })");
    // The result is false as soon as something was rejected, even though the good entries have
    // been applied. It does not mean that nothing changed.
    EXPECT_FALSE(Physics2D::ApplySettings(j, "test"));
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f)) << "kept";
    EXPECT_TRUE(Physics2D::queriesHitTriggers());
    EXPECT_TRUE(Physics2D::queriesStartInColliders()) << "kept";
    int ground = Layers::NameToLayer("Ground");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ground, Layers::NameToLayer("Obstacle")));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::NameToLayer("Bullet Dudod"), Layers::NameToLayer("Player")))
        << "the list replaces the whole matrix";
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_TRUE(log.Contains("gravity"));
    EXPECT_TRUE(log.Contains("bounce"));
    EXPECT_FALSE(Physics2D::ApplySettings(nlohmann::ordered_json::array(), "test"));
}

TEST_F(PhysicsSettingsTest, GravityChangesReachTheWorld) {
    auto* crate = Box("Crate", {0, 0}, {1, 1}, true);
    Physics2D::SetGravity({0, 9.81f});
    Engine::StepFrames(30);
    EXPECT_GT(crate->transform()->position().y, 1);
    Physics2D::SetGravity({0, 0});
    // Switching gravity off removes the acceleration but not the speed already gained. Without
    // this reset the crate would keep coasting and the height could not stay the same.
    crate->GetComponent<Rigidbody2D>()->SetVelocity({});
    float y = crate->transform()->position().y;
    Engine::StepFrames(30);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, y);
    LogCapture log;
    // The rejected value leaves the previous gravity of zero in place. The capture starts just
    // before, so exactly one error belongs to this call.
    Physics2D::SetGravity({std::nanf(""), 0});
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, 0));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(PhysicsSettingsTest, SettingsGoBackToTheFileAfterShutdown) {
    // Both changes differ from the shipped values. The settings outlive single calls as static
    // state, so Shutdown followed by Init has to bring the file's values back.
    Physics2D::SetQueriesHitTriggers(true);
    Physics2D::IgnoreLayerCollision(0, 0);
    Engine::Shutdown();
    EngineOptions o;
    o.headless = true;
    ASSERT_TRUE(Engine::Init(o));
    EXPECT_FALSE(Physics2D::queriesHitTriggers());
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 0));
}

TEST_F(PhysicsSettingsTest, LayerMasksInTemplatesTakeNamesOrNumbers) {
    LogCapture log;
    // A plain number is taken as the mask itself: 768 is 512 + 256, bits 9 and 8. A name gives its
    // layer's bit, here 1 << 10. One unknown name voids the whole list, so the result is 0 and not
    // Ground's bit alone.
    struct Case {
        const char* json;
        uint32_t want;
        bool error;
    } cases[] = {
        {R"(["Ground", "Obstacle"])", LayerMask::GetMask({"Ground", "Obstacle"}), false},
        {R"("Body Enemy")", 1u << 10, false},
        {"768", 768u, false},
        {R"(["Ground", "Nowhere"])", 0, true},
        {"true", 0, true},
    };
    for (const auto& c : cases) {
        log.Clear();
        // The case text is spliced in as raw JSON, so the same template can carry a list, a
        // string, a number or a boolean.
        auto j = nlohmann::ordered_json::parse(
            std::string(R"({"name": "S", "components": [{"type": "PhysicsSettingsTestSensor", "mask": )") + c.json +
            "}]}");
        GameObject* go = Template::InstantiateJson(j, "test/sensor");
        // A bad field costs only that field: the object and its component are still created.
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->GetComponent<Sensor>()->mask.value, c.want) << c.json;
        EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.error) << c.json;
    }
    LayerMask m = LayerMask::GetMask({"Ground"});
    EXPECT_TRUE(m.Contains(Layers::NameToLayer("Ground")));
    EXPECT_FALSE(m.Contains(Layers::NameToLayer("Obstacle")));
    // Shifting a 32-bit value by 40 is undefined in C++, so the range has to be checked before the
    // bit is tested.
    EXPECT_FALSE(m.Contains(40));
}
