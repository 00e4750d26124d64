// Contacts: enters, stays and exits; what disabling, re-enabling and
// destroying report; triggers on kinematic bodies; the collision matrix;
// callbacks that change the world.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

class PhysicsContactTest : public PhysicsFixture {
protected:
    // A static trigger zone and a weightless body inside it.
    void MakeZoneAndPlayer() {
        zone = Box("Zone", {0, 0}, {4, 4});
        zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        zoneProbe = zone->AddComponent<ContactProbe>();
        player = Box("Player", {0, 0}, {1, 1}, true);
        player->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        playerProbe = player->AddComponent<ContactProbe>();
    }
    GameObject* zone = nullptr;
    GameObject* player = nullptr;
    ContactProbe* zoneProbe = nullptr;
    ContactProbe* playerProbe = nullptr;
};

using Events = std::vector<std::string>;

// Which contact hooks a class has of its own, as physics reads them.
class EnterOnly : public Component {
public:
    void OnTriggerEnter2D(Collider2D*) override {}
};
class CollisionExitThroughBase : public EnterOnly {
public:
    void OnCollisionExit2D(const Collision2D&) override {}
};
constexpr uint16_t kContactHooks = Component::kTriggerEnterHook | Component::kTriggerStayHook |
                                   Component::kTriggerExitHook | Component::kCollisionEnterHook |
                                   Component::kCollisionStayHook | Component::kCollisionExitHook;
static_assert((Component::OwnHooksOf<Transform>() & kContactHooks) == 0);
static_assert(Component::OwnHooksOf<EnterOnly>() == Component::kTriggerEnterHook);
static_assert(Component::OwnHooksOf<CollisionExitThroughBase>() ==
              (Component::kTriggerEnterHook | Component::kCollisionExitHook));
static_assert(Component::OwnHooksOf<ContactProbe>() == kContactHooks);

}  // namespace

TEST_F(PhysicsContactTest, TriggerSeesEnterThenExitOnDisableThenEnterAgainOnReenable) {
    // Each way of taking the player out: what the zone and the player hear.
    struct Case {
        const char* how;
        std::function<void(GameObject*, bool)> set;  // on = put back
        bool playerHearsExit;
    } cases[] = {
        {"collider", [](GameObject* g, bool on) { g->GetComponent<BoxCollider2D>()->SetEnabled(on); }, true},
        {"body", [](GameObject* g, bool on) { g->GetComponent<Rigidbody2D>()->SetEnabled(on); }, true},
        {"simulated", [](GameObject* g, bool on) { g->GetComponent<Rigidbody2D>()->SetSimulated(on); }, true},
        {"object", [](GameObject* g, bool on) { g->SetActive(on); }, false},
    };
    for (const auto& c : cases) {
        MakeZoneAndPlayer();
        Engine::StepFrames(1);
        EXPECT_EQ(zoneProbe->events, Events{"tenter:Player"}) << c.how;
        EXPECT_EQ(playerProbe->events, Events{"tenter:Zone"}) << c.how;

        c.set(player, false);
        EXPECT_EQ(zoneProbe->events, (Events{"tenter:Player", "texit:Player"})) << c.how << ": at once";
        EXPECT_EQ(playerProbe->events.size(), c.playerHearsExit ? 2u : 1u) << c.how;
        Engine::StepFrames(3);
        EXPECT_EQ(zoneProbe->events.size(), 2u) << c.how << ": nothing while away";
        EXPECT_EQ(Physics().touchingPairCount(), 0u) << c.how;

        c.set(player, true);
        Engine::StepFrames(1);
        EXPECT_EQ(zoneProbe->events, (Events{"tenter:Player", "texit:Player", "tenter:Player"})) << c.how;
        EXPECT_EQ(playerProbe->events.back(), "tenter:Zone") << c.how;
        GameObject::Destroy(zone);
        GameObject::Destroy(player);
        Engine::StepFrames(1);
    }
}

TEST_F(PhysicsContactTest, DestroyingAnObjectEndsItsContactsForTheOtherSide) {
    MakeZoneAndPlayer();
    Collider2D* seen = nullptr;
    std::string seenName;
    struct Watch : Component {
        Collider2D** seen;
        std::string* name;
        void OnTriggerExit2D(Collider2D* o) override {
            *seen = o;
            *name = o->name();  // the collider is still there during the notice
        }
    };
    auto* w = zone->AddComponent<Watch>();
    w->seen = &seen;
    w->name = &seenName;
    Engine::StepFrames(1);
    GameObject::Destroy(player);
    EXPECT_EQ(zoneProbe->events.size(), 1u) << "destruction waits for the end of the frame";
    Engine::StepFrames(1);
    EXPECT_EQ(zoneProbe->events, (Events{"tenter:Player", "texit:Player"}));
    EXPECT_EQ(seenName, "Player");
    Engine::StepFrames(2);
    EXPECT_EQ(zoneProbe->events.size(), 2u);
    EXPECT_EQ(Physics().touchingPairCount(), 0u);
}

TEST_F(PhysicsContactTest, StaysStartTheStepAfterTheEnterAndStopAtTheExit) {
    MakeZoneAndPlayer();
    zoneProbe->countStays = true;
    Engine::StepFrames(3);
    EXPECT_EQ(zoneProbe->events, (Events{"tenter:Player", "tstay:Player", "tstay:Player"}));
    player->transform()->SetPosition({10, 0, 0});
    Engine::StepFrames(2);
    EXPECT_EQ(zoneProbe->events.back(), "texit:Player");
    EXPECT_EQ(zoneProbe->events.size(), 4u);
}

TEST_F(PhysicsContactTest, ReshapingKeepsContactsUnlessTheShapesPartAfterIt) {
    auto* ground = Box("Ground", {0, 0}, {20, 1});
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    auto* hero = Box("Hero", {0, 1}, {1, 1}, true);
    auto* probe = hero->AddComponent<ContactProbe>();
    Engine::StepSeconds(1);
    ASSERT_EQ(probe->events, Events{"enter:Ground"});

    // Crouching and standing resize the body: the contact goes on.
    auto* box = hero->GetComponent<BoxCollider2D>();
    box->SetSize({1, 0.6f});
    box->SetOffset({0, -0.2f});
    Engine::StepFrames(2);
    box->SetSize({1, 1});
    box->SetOffset({0, 0});
    hero->transform()->SetLocalScale({-1, 1, 1});  // facing left
    Engine::StepSeconds(1);
    EXPECT_EQ(probe->events, Events{"enter:Ground"});
    EXPECT_EQ(groundProbe->events, Events{"enter:Hero"});

    // Reshaped (and rebuilt by a query), then switched off before the next
    // step: the exit still comes at once.
    box->SetSize({1, 0.9f});
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 1}));
    hero->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(groundProbe->events, (Events{"enter:Hero", "exit:Hero"}));
    box->SetSize({1, 1});
    box->SetEnabled(true);
    Engine::StepFrames(2);
    ASSERT_EQ(groundProbe->events, (Events{"enter:Hero", "exit:Hero", "enter:Hero"}));
    probe->events = {"enter:Ground"};
    groundProbe->events = {"enter:Hero"};

    // An offset that lifts the shape off the ground ends the contact.
    hero->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    box->SetOffset({0, 5});
    Engine::StepFrames(2);
    EXPECT_EQ(probe->events, (Events{"enter:Ground", "exit:Ground"}));
    EXPECT_EQ(groundProbe->events, (Events{"enter:Hero", "exit:Hero"}));
}

TEST_F(PhysicsContactTest, KinematicTriggersSeeStaticAndKinematicColliders) {
    // A shot moved by its transform, as projectiles are, into a wall and a
    // kinematic boss part; static against static never touches.
    auto* wall = Box("Wall", {3, 0}, {1, 4});
    auto* part = Box("Part", {0, 3}, {1, 1}, true, RigidbodyType2D::Kinematic);
    auto* wallZone = Box("Zone", {3, 1.5f}, {1, 1});  // overlaps the wall
    wallZone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* wallZoneProbe = wallZone->AddComponent<ContactProbe>();

    auto* shot = Circle("Shot", {0, 0}, 0.1f);
    shot->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    shot->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* probe = shot->AddComponent<ContactProbe>();
    auto* wallProbe = wall->AddComponent<ContactProbe>();
    for (int i = 0; i < 30; ++i) {
        shot->transform()->Translate({0.1f, 0, 0});
        Engine::StepFrames(1);
    }
    EXPECT_EQ(probe->events, Events{"tenter:Wall"});
    EXPECT_EQ(wallProbe->events, Events{"tenter:Shot"});

    shot->transform()->SetPosition({0, 1.5f, 0});
    for (int i = 0; i < 15; ++i) {
        shot->transform()->Translate({0, 0.1f, 0});
        Engine::StepFrames(1);
    }
    EXPECT_EQ(probe->events.back(), "tenter:Part");
    EXPECT_TRUE(wallZoneProbe->events.empty()) << "static trigger and static wall never touch";
    (void)part;

    // Switched off, the shot's triggers leave; switched back to dynamic, its
    // shapes move to the body itself.
    shot->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    shot->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Engine::StepFrames(2);
    EXPECT_EQ(probe->events.back(), "tenter:Part") << "still inside the part";
    shot->SetActive(false);
    EXPECT_EQ(Physics().touchingPairCount(), 0u);
}

TEST_F(PhysicsContactTest, CollisionMatrixAndLayerChanges) {
    int bulletDudod = Layers::NameToLayer("Bullet Dudod");
    int playerLayer = Layers::NameToLayer("Player");
    int ground = Layers::NameToLayer("Ground");
    ASSERT_TRUE(Physics2D::GetIgnoreLayerCollision(bulletDudod, playerLayer)) << "from the settings file";

    auto* hero = Box("Hero", {0, 0}, {1, 1}, true, RigidbodyType2D::Kinematic, "Player");
    auto* heroProbe = hero->AddComponent<ContactProbe>();
    auto* shot = Circle("Shot", {0, 0}, 0.2f, "Bullet Dudod");
    shot->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    shot->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Engine::StepFrames(2);
    EXPECT_TRUE(heroProbe->events.empty()) << "a hero's shot never touches the hero";

    // The shot turns enemy-side: it touches the hero next step.
    shot->SetLayer(Layers::NameToLayer("Bullet Enemy"));
    Engine::StepFrames(1);
    EXPECT_EQ(heroProbe->events, Events{"tenter:Shot"});

    // The matrix changed while touching: the pair ends.
    Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Bullet Enemy"), playerLayer);
    Engine::StepFrames(1);
    EXPECT_EQ(heroProbe->events, (Events{"tenter:Shot", "texit:Shot"}));
    Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Bullet Enemy"), playerLayer, false);
    Engine::StepFrames(1);
    EXPECT_EQ(heroProbe->events.back(), "tenter:Shot");
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(ground, playerLayer));
}

TEST_F(PhysicsContactTest, CallbacksMayDisableAndDestroyWhatTheyTouch) {
    // A trap that switches the intruder's collider off and destroys itself on
    // its first contact, while two intruders arrive in the same step.
    auto* trap = Box("Trap", {0, 0}, {4, 4});
    trap->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* trapProbe = trap->AddComponent<ContactProbe>();
    Events trapSeen;
    trapProbe->mirror = &trapSeen;
    auto* a = Box("A", {-1, 0}, {1, 1}, true);
    auto* b = Box("B", {1, 0}, {1, 1}, true);
    for (GameObject* g : {a, b}) g->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* aProbe = a->AddComponent<ContactProbe>();
    auto* bProbe = b->AddComponent<ContactProbe>();
    std::string caught;
    trapProbe->onTriggerEnter = [&](Collider2D* other) {
        caught = other->name();
        other->SetEnabled(false);
        GameObject::Destroy(trap);
    };
    Engine::StepFrames(3);
    // The trap hears its first contact only: going away, it hears no more.
    ASSERT_TRUE(caught == "A" || caught == "B") << caught;
    EXPECT_EQ(trapSeen, Events{"tenter:" + caught});
    // Both intruders entered; one left when switched off, the other when the
    // trap went at the end of the frame.
    EXPECT_EQ(aProbe->events, (Events{"tenter:Trap", "texit:Trap"}));
    EXPECT_EQ(bProbe->events, (Events{"tenter:Trap", "texit:Trap"}));
    EXPECT_EQ((caught == "A" ? a : b)->GetComponent<BoxCollider2D>()->enabled(), false);
    EXPECT_EQ((caught == "A" ? b : a)->GetComponent<BoxCollider2D>()->enabled(), true);
    EXPECT_EQ(Physics().touchingPairCount(), 0u);
}

TEST_F(PhysicsContactTest, ContactsReachDisabledComponentsToo) {
    MakeZoneAndPlayer();
    zoneProbe->SetEnabled(false);  // a component that wakes up on a contact
    Engine::StepFrames(1);
    EXPECT_EQ(zoneProbe->events, Events{"tenter:Player"});
}

TEST_F(PhysicsContactTest, ComponentsAddedLaterHearContactsHowEverTheyAreMade) {
    // Only components whose class has a contact hook are called, and an
    // object remembers which hooks its components have: one added after the
    // pair began must still be heard, also one made without its class known
    // (it keeps every hook).
    MakeZoneAndPlayer();
    Engine::StepFrames(1);
    auto* typed = zone->AddComponent<ContactProbe>();
    auto* untyped = static_cast<ContactProbe*>(player->AddComponent(std::make_unique<ContactProbe>()));
    Engine::StepFrames(2);
    EXPECT_EQ(typed->stays, 2);
    EXPECT_EQ(untyped->stays, 2);
    player->transform()->SetPosition({10, 0, 0});
    Engine::StepFrames(1);
    EXPECT_EQ(typed->events, Events{"texit:Player"});
    EXPECT_EQ(untyped->events, Events{"texit:Zone"});
}
