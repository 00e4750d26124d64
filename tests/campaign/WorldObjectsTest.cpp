// The campaign's world objects on small test maps: obstacles and their chain
// blasts, the explosive bridge, the lifts and carrying bars, poison water and
// the waypoint mover.
#include <gtest/gtest.h>

#include "campaign/AutoMoveBar.h"
#include "campaign/AutomaticElevator.h"
#include "campaign/DestructibleUnit.h"
#include "campaign/Elevator.h"
#include "campaign/ExplosiveBridge.h"
#include "campaign/MoveByWaypoints.h"
#include "campaign/PoisonWater.h"
#include "enemies/EnemyFixture.h"
#include "engine/physics/Collision2D.h"

using namespace engine;

namespace {

// Counts its deaths: a chain of blasts must destroy each obstacle once.
class CountingObstacle : public DestructibleUnit {
public:
    // Stays readable after the death, since the tests deactivate obstacles by killing them but
    // still hold live pointers to them.
    int deaths = 0;
    const char* TypeName() const override { return "CountingObstacle"; }
    // Counts before handing on to the base class, so a second call would show in the count even if
    // the base class ignored it.
    void Die() override {
        ++deaths;
        DestructibleUnit::Die();
    }
};

class WorldObjectsTest : public EnemyFixture {
protected:
    // Builds an obstacle the way a map holds it: a static box with 10 health under the map's root.
    // T lets a test put in a subclass that records more. The stats are set after AddComponent, so
    // callers must run frames before they hit it.
    template <class T = DestructibleUnit>
    T* Obstacle(const char* name, Vector2 at, float damage, bool blast, Transform* parent) {
        auto* go = GameObject::Create(name, parent);
        go->SetTag("Destructible Obstacle");
        go->SetLayer(Layers::NameToLayer("Obstacle"));
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        go->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
        go->AddComponent<SpriteRenderer>();
        auto* o = go->AddComponent<T>();
        o->baseStats =
            SO_BaseUnitStats::FromJson(Json{{"assetType", "SO_BaseUnitStats"}, {"_hp", 10.0}, {"_damage", damage}});
        // With this off the damage value has no effect on the neighbours: the crate case carries
        // 100 damage and still hurts nobody.
        o->isDealDamageAround = blast;
        // The mask includes the hero's layer on purpose of the test data: that he goes unhurt must
        // come from the blast's own rules, not from a mask that leaves him out.
        o->layerVictimExplode = LayerMask::GetMask({"Body Enemy", "Obstacle", "Player"});
        return o;
    }
    GameObject* MapRoot() {
        auto* go = GameObject::Create("Map");
        return go;
    }
    // A plain collision record from `other`'s side, as the physics hands it.
    static Collision2D Touch(Collider2D* other) {
        // Takes the root from the collider's own hierarchy, so a touch by a child such as a foot
        // still names the walker or hero above it. The fields not set here keep their defaults.
        Collision2D c;
        c.collider = other;
        c.gameObject = other->gameObject();
        c.transform = other->transform();
        c.root = other->transform()->root()->gameObject();
        return c;
    }
    // Each point is its own root object. As a child of the platform it would travel along and the
    // platform could not reach it.
    Transform* Point(const char* name, Vector2 at) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        return go->transform();
    }
};

// Each case kills the first obstacle with one direct hit and then reads what its blast did to
// three bystanders: a soldier, a second obstacle and the hero. No frame runs between the hit and
// the checks, so the whole blast has to happen inside TakeDamage.
TEST_F(WorldObjectsTest, AnObstaclesBlastHurtsEnemiesAndObstaclesInReachButNeverTheHero) {
    struct Case {
        const char* what;
        bool blast;
        float damage;
        bool enemyDies, enemyHurt, neighbourBlows;
    } cases[] = {
        {"barrel kills and sets off the next", true, 100, true, true, true},
        {"weak barrel only hurts", true, 5, false, true, false},
        {"crate hurts nobody", false, 100, false, false, false},
    };
    // Cases stand 8 apart, and what an earlier case leaves behind is not removed, so the distance
    // keeps one case's blast out of the next.
    float x = -24;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hero stands about as near as the second obstacle: 0.89 from the barrel's centre
        // against 0.9. His unchanged health therefore can't be put down to distance.
        TestUnit* hero = Hero({x - 0.8f, 0});
        const float heroHp = hero->stats.hp;
        GameObject* map = MapRoot();
        DestructibleUnit* barrel = Obstacle("Barrel", {x, -0.4f}, c.damage, c.blast, map->transform());
        // Within reach of the first but out of the soldier's reach of it.
        DestructibleUnit* next = Obstacle("Next", {x + 0.9f, -0.4f}, 0, true, map->transform());
        next->stats.damage = 0;
        EnemyRifle* soldier = Soldier({x + 0.5f, -0.75f});
        const float full = soldier->stats.hp;
        // The obstacle registers with the controller and leaves its parent when it starts, so both
        // need frames to run before they can be checked.
        Frames(2);
        ASSERT_EQ(controller->FindUnit(barrel->gameObject()), barrel) << "registered when it starts";
        EXPECT_EQ(barrel->transform()->parent(), nullptr) << "its own root, so hits find it";

        // 100 damage against 10 health, so the direct hit is deadly in each case and just the
        // blast differs.
        barrel->TakeDamage(AttackData(hero, 100, 0, false, WeaponType::NormalGun, 0));
        EXPECT_TRUE(barrel->isDead);
        EXPECT_FALSE(barrel->gameObject()->activeSelf());
        EXPECT_EQ(controller->FindUnit(barrel->gameObject()), nullptr);
        EXPECT_EQ(soldier->isDead, c.enemyDies);
        EXPECT_EQ(soldier->stats.hp < full, c.enemyHurt);
        // The exact loss can be read only from a survivor. In the weak case it is 5, the barrel's
        // damage, with no falloff or bonus.
        if (c.enemyHurt && !c.enemyDies) {
            EXPECT_FLOAT_EQ(soldier->stats.hp, full - c.damage);
        }
        // With 5 damage the neighbour keeps 5 of its 10 health and stays whole; with 100 it dies.
        EXPECT_EQ(next->isDead, c.neighbourBlows) << "the obstacle beside it has 10 health";
        EXPECT_FLOAT_EQ(hero->stats.hp, heroHp) << "the blast is for enemies and obstacles";

        // Dead stays dead: later hits, also blasts, do nothing.
        AttackData again(hero, 100, 0, false, WeaponType::NormalGun, 0);
        // Marked as a blast because that kind of hit gets through where a plain one is refused, as
        // the chain test below shows. Even so, a dead obstacle must keep its health.
        again.isObstacleBlast = true;
        const float hpAfter = barrel->stats.hp;
        barrel->TakeDamage(again);
        EXPECT_FLOAT_EQ(barrel->stats.hp, hpAfter);
        x += 8;
    }
}

// Blasts run inside one another here: a barrel's death hits its neighbours, whose deaths hit back
// at it. The chain ends only if a barrel counts as dead before its own blast goes out.
TEST_F(WorldObjectsTest, AChainOfBlastsEndsAndHitsFromADeadAttackerCountOnlyAsABlast) {
    TestUnit* hero = Hero({-20, 0});
    GameObject* map = MapRoot();
    // A row of barrels 0.8 apart: each blast reaches the next and the one before.
    std::vector<CountingObstacle*> row;
    // The barrels stand at 0, 0.8, 1.6 and 2.4. The one at 6 is 3.6 from the last and must be left
    // whole.
    for (int i = 0; i < 4; ++i)
        row.push_back(
            Obstacle<CountingObstacle>("Barrel", {static_cast<float>(i) * 0.8f, -0.4f}, 100, true, map->transform()));
    DestructibleUnit* far = Obstacle("Far", {6, -0.4f}, 100, true, map->transform());
    Frames(2);
    // Only the first barrel is hit by hand. The other three have to fall within this call, as no
    // frame runs before the checks.
    row[0]->TakeDamage(AttackData(hero, 100, 0, false, WeaponType::NormalGun, 0));
    for (CountingObstacle* b : row) {
        EXPECT_TRUE(b->isDead);
        EXPECT_EQ(b->deaths, 1) << "the blasts after it never came back to it";
    }
    EXPECT_FALSE(far->isDead);

    // A stray hit whose attacker is dead does nothing unless it is a blast.
    AttackData stray(row[0], 5, 0, false, WeaponType::None, -1);
    // row[0] is dead but its object still exists, so the attacker pointer is valid and the refusal
    // rests on its state alone.
    far->TakeDamage(stray);
    EXPECT_FLOAT_EQ(far->stats.hp, 10);
    // The same hit with one flag changed. Without this exception a barrel's blast would count for
    // nothing, since the barrel is already dead when it goes off.
    stray.isObstacleBlast = true;
    far->TakeDamage(stray);
    // 10 - 5 leaves it alive, so the next step removes a living obstacle and not one that a blast
    // has already dealt with.
    EXPECT_FLOAT_EQ(far->stats.hp, 5);

    // The map goes: so does an obstacle that left it to be its own root.
    Ref<DestructibleUnit> farRef(far);
    // The obstacle is no longer a child of the map by now, so destroying the hierarchy would not
    // reach it. It has to notice that its map is gone, and the Ref turns empty once it is
    // destroyed.
    GameObject::Destroy(map);
    Frames(2);
    EXPECT_FALSE(farRef);
}

TEST_F(WorldObjectsTest, TheBridgeBlowsOnceHalfASecondAfterTheHerosFirstTouch) {
    struct Case {
        const char* what;
        const char* tag;
        bool blows;
    } cases[] = {{"hero", "Player", true}, {"enemy", "Enemy", false}};
    // The enemy case runs the same steps with another tag and expects the bridge to be standing at
    // the end.
    float x = -20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* bridgeObj = GameObject::Create("Bridge");
        bridgeObj->transform()->SetPosition({x, 0, 0});
        bridgeObj->AddComponent<BoxCollider2D>()->SetSize({3, 0.3f});
        auto* sprite = bridgeObj->AddComponent<SpriteRenderer>();
        auto* chargeObj = GameObject::Create("Charge", bridgeObj->transform());
        auto* clip = chargeObj->AddComponent<ClipAnimation>();
        AnimationClip c4;
        c4.name = "C4";
        c4.length = 0.5f;
        c4.curves.push_back({"scaleX", "", false, {{0, 1}, {0.5f, 1.5f}}});
        clip->AddClip(c4);
        auto* bridge = bridgeObj->AddComponent<ExplosiveBridge>();
        bridge->c4 = {clip};
        auto* walker = GameObject::Create("Walker");
        // The tag is on the walker's root while the touching collider is on the foot, which has no
        // such tag. The bridge must judge by the root.
        walker->SetTag(c.tag);
        auto* foot = GameObject::Create("Foot", walker->transform())->AddComponent<BoxCollider2D>();
        Frames(1);

        // The contacts are handed over directly, so their timing is exact and no physics is needed
        // to bring the walker to the bridge.
        bridge->OnCollisionEnter2D(Touch(foot));
        // The second touch tells a restarted delay from a running one. At the final check 32
        // frames or 0.53 s have passed since the first touch, but only 14 frames or 0.23 s since
        // the second, so a restart would leave the bridge standing.
        Frames(18);  // 0.3 s: landing again must not put the blast off
        bridge->OnCollisionEnter2D(Touch(foot));
        if (c.blows) {
            EXPECT_TRUE(clip->IsPlaying("C4"));
            EXPECT_LT(sprite->color.g, 1.0f) << "reddening";
            EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
        }
        Frames(14);  // 0.53 s after the first touch
        // Blown means deactivated, not destroyed, which is why the sprite's colour can still be
        // read below.
        EXPECT_EQ(!bridgeObj->activeSelf(), c.blows);
        if (c.blows) {
            // Green and blue fall together towards zero while red stays at 1, so the tint ends
            // close to pure red.
            EXPECT_LT(sprite->color.g, 0.1f);
            EXPECT_FLOAT_EQ(sprite->color.b, sprite->color.g);
        }
        x += 10;
    }
}

// Three movers are tested on the same platform. Each one moves just the platform; AutoMoveBar is
// what takes the hero along, so the checks compare his own position before and after the ride.
TEST_F(WorldObjectsTest, LiftsShuttlesAndBarsCarryTheHeroStandingOnThem) {
    enum Kind { Lift, Shuttle, Bar };
    struct Case {
        const char* what;
        Kind kind;
        // Long enough for the whole ride. The lift needs 3 / 1.5 = 2 s of travel and has the rest
        // for waiting before it leaves; the bar needs 3 / 2 = 1.5 s of its 2.
        float seconds;
        Vector2 expectMove;  // how far the hero should have come with it
    } cases[] = {
        {"lift rides once to its destination", Lift, 5.0f, {0, 3}},
        {"shuttle climbs to its top point", Shuttle, 1.5f, {0, 3}},
        {"bar on waypoints moves him along", Bar, 2.0f, {3, 0}},
    };
    float x = -25;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* platform = GameObject::Create("Platform");
        platform->SetLayer(Layers::NameToLayer("Ground"));
        platform->transform()->SetPosition({x, 1, 0});
        platform->AddComponent<BoxCollider2D>()->SetSize({3, 0.3f});
        auto* bar = platform->AddComponent<AutoMoveBar>();
        Elevator* lift = nullptr;
        AutomaticElevator* shuttle = nullptr;
        MoveByWaypoints* mover = nullptr;
        switch (c.kind) {
            case Lift: {
                auto* cab = GameObject::Create("Lift");
                // The trigger box spans y 1.25 to 2.75, so the hero is inside it while he stands
                // on the platform. The lift gets no start call, unlike the other two.
                cab->transform()->SetPosition({x, 2, 0});
                auto* box = cab->AddComponent<BoxCollider2D>();
                box->SetSize({2, 1.5f});
                box->SetIsTrigger(true);
                lift = cab->AddComponent<Elevator>();
                lift->baseElevator = platform->transform();
                lift->destination = Point("Destination", {x, 4});
                lift->moveSpeed = 1.5f;
                break;
            }
            case Shuttle: {
                auto* a = shuttle = platform->AddComponent<AutomaticElevator>();
                // Held still until the hero has landed. Otherwise part of the climb would be over
                // before his starting position is taken.
                a->isMoving = false;
                a->elevator = platform->transform();
                a->botPoint = Point("Bottom", {x, 1});
                a->topPoint = Point("Top", {x, 4});
                break;
            }
            case Bar: {
                auto* m = mover = platform->AddComponent<MoveByWaypoints>();
                // Started by hand further down, for the same reason as the shuttle.
                m->startOnAwake = false;
                m->speed = 2;
                // Without a loop the bar stays at B once it gets there, so the extra half second
                // does not carry the hero back.
                m->loop = false;
                m->waypoints = {Point("A", {x, 1}), Point("B", {x + 3, 1})};
                break;
            }
        }
        // He starts a little above the platform, whose top is at 1.15, and falls onto it. The 60
        // frames let him land and make contact.
        TestUnit* hero = Hero({x, 1.8f});
        Frames(60);
        ASSERT_TRUE(bar->IsCarrying(hero->transform())) << "standing on it";
        // Taken after the landing, so the fall is not counted as part of the ride.
        const Vector3 from = hero->transform()->position();
        if (shuttle) shuttle->isMoving = true;
        if (mover) mover->StartMove();
        Frames(static_cast<int>(c.seconds * 60));
        const Vector3 to = hero->transform()->position();
        EXPECT_NEAR(to.x - from.x, c.expectMove.x, 0.15f);
        EXPECT_NEAR(to.y - from.y, c.expectMove.y, 0.15f);
        EXPECT_EQ(hero->transform()->root(), hero->transform()) << "carried, never adopted";
        if (lift) {
            EXPECT_TRUE(lift->HasArrived());
        }
        // The hero is destroyed and also taken out of the controller, so the next case starts
        // without a stale unit in its list.
        GameObject::Destroy(hero->gameObject());
        controller->RemoveUnit(hero->gameObject());
        Frames(1);
        x += 10;
    }
}

// The bar has to keep track of colliders and not just of the hero: he touches it with several, and
// the first to leave must not drop him.
TEST_F(WorldObjectsTest, TheBarLetsTheHeroGoWhenHisLastColliderLeaves) {
    auto* barObj = GameObject::Create("Bar");
    auto* bar = barObj->AddComponent<AutoMoveBar>();
    auto* heroRoot = GameObject::Create("Hero");
    heroRoot->SetTag("Player");
    auto* body = heroRoot->AddComponent<BoxCollider2D>();
    // A second collider under the same root. Both resolve to the hero through the root that Touch
    // fills in.
    auto* feet = GameObject::Create("Feet", heroRoot->transform())->AddComponent<BoxCollider2D>();
    auto* other = GameObject::Create("Crate");
    auto* crate = other->AddComponent<BoxCollider2D>();
    Frames(1);
    // Traced for the hero: body in makes one contact, feet in makes two, body out leaves one and
    // he is still carried, feet out leaves none and he is let go. The crate has no Player tag and
    // changes nothing, either way.
    struct Step {
        Collider2D* who;
        bool enter;
        bool carried;
    } steps[] = {{crate, true, false}, {body, true, true},   {feet, true, true},
                 {body, false, true},  {feet, false, false}, {crate, false, false}};
    for (const Step& s : steps) {
        if (s.enter)
            bar->OnCollisionEnter2D(Touch(s.who));
        else
            bar->OnCollisionExit2D(Touch(s.who));
        EXPECT_EQ(bar->IsCarrying(heroRoot->transform()), s.carried) << s.who->gameObject()->name << s.enter;
    }
    // Not carried any more: the bar's moves leave him where he is.
    barObj->transform()->SetPosition({2, 0, 0});
    // The frame gives the bar the chance to pass on its move of 2; the hero's x must still be 0
    // after it.
    Frames(1);
    EXPECT_FLOAT_EQ(heroRoot->transform()->position().x, 0);
}

// The test plays the part of the physics and hands over each enter and exit itself, while the
// damage ticks come from running game time.
TEST_F(WorldObjectsTest, PoisonWaterHurtsItsDamagePerSecondAndLetsTheDeadGo) {
    TestUnit* hero = Hero({0, 5});
    auto* poolObj = GameObject::Create("Poison Water");
    poolObj->transform()->SetPosition({40, 20, 0});  // out of everyone's way: contacts come from the test
    poolObj->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* water = poolObj->AddComponent<PoisonWater>();
    EnemyRifle* soldier = Soldier({4, -0.75f});
    TestUnit* rider = Unit("Rider", "Player", {8, 0});
    // He has the same tag as the hero, so only this flag can be the reason he is passed over.
    rider->isOnVehicle = true;
    auto* heroFeet = GameObject::Create("Feet", hero->transform())->AddComponent<BoxCollider2D>();
    Frames(1);

    water->OnTriggerEnter2D(hero->GetComponent<BoxCollider2D>());
    water->OnTriggerEnter2D(heroFeet);  // the same hero: counted once
    water->OnTriggerEnter2D(rider->GetComponent<BoxCollider2D>());
    std::vector<Collider2D*> soldierCols;
    // A soldier has colliders of his own on child objects. Entering with each of them must still
    // make him one victim.
    soldier->gameObject()->GetComponentsInChildren(soldierCols);
    for (auto* col : soldierCols) water->OnTriggerEnter2D(col);
    EXPECT_EQ(water->VictimCount(), 2u) << "hero and soldier; the rider is skipped";

    // Read before any frame has run, so no tick can be missing from the sum.
    const float heroHp = hero->stats.hp;
    Seconds(2.0f);
    // 20 per second in ticks of 0.5 s: three or four ticks of 10 in two seconds.
    const float taken = heroHp - hero->stats.hp;
    EXPECT_GE(taken, 30);
    EXPECT_LE(taken, 40);
    // One tick is 20 * 0.5 = 10. Checking it as well as the sum rules out the same total in other
    // portions.
    EXPECT_FLOAT_EQ(hero->lastDamageTaken, 10);
    EXPECT_EQ(rider->hitsTaken, 0);

    // The mirror of the double entry above: the hero stays a victim until both of his colliders
    // are out.
    water->OnTriggerExit2D(heroFeet);
    EXPECT_TRUE(water->IsVictim(hero)) << "his body is still in it";
    water->OnTriggerExit2D(hero->GetComponent<BoxCollider2D>());
    EXPECT_FALSE(water->IsVictim(hero));

    // With 1 health left the next tick of 10 kills, and 0.6 s is longer than the 0.5 s between
    // ticks. No exit is sent for the soldier, so his removal can come only from his death.
    soldier->stats.hp = 1;
    Seconds(0.6f);
    EXPECT_TRUE(soldier->isDead);
    EXPECT_FALSE(water->IsVictim(soldier)) << "a dead unit leaves at once";
    EXPECT_EQ(water->VictimCount(), 0u);
}

// StartMove is not called here: with startOnAwake left at its default the mover sets off by
// itself.
TEST_F(WorldObjectsTest, TheWaypointMoverRunsItsPathOnceOrAroundAndAround) {
    struct Case {
        const char* what;
        int points;
        bool loop;
        // The single run takes 4 / 2 = 2 s, which leaves 1.5 s to show that it stays at the end.
        // The round trip takes about 3.41 s, so at 3.45 s the mover has only just begun its second
        // round and is well within the 0.2 allowed.
        float seconds;
        Vector2 expect;
        bool stillMoving;
    } cases[] = {
        {"once: stops at the last point", 3, false, 3.5f, {2, 2}, false},
        {"loop: back to the first point", 3, true, 3.45f, {0, 0}, true},
        {"one point: nothing", 1, true, 1.0f, {0, 0}, false},
    };
    float y = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* go = GameObject::Create("Mover");
        go->transform()->SetPosition({-5, y, 0});
        auto* m = go->AddComponent<MoveByWaypoints>();
        m->speed = 2;
        m->loop = c.loop;
        // (0,0) -> (2,0) -> (2,2) [-> (0,0)], 1 s, 1 s, 1.41 s at speed 2.
        const Vector2 pts[] = {{0, y}, {2, y}, {2, y + 2}};
        // Filled before the first frame runs, because the mover needs its path when it starts.
        for (int i = 0; i < c.points; ++i) m->waypoints.push_back(Point("P", pts[i]));
        Frames(1);
        if (c.points > 1) {
            // Exactly 0, so this first frame only places the mover. A step at speed 2 would
            // already have taken it to 0.03.
            EXPECT_FLOAT_EQ(go->transform()->position().x, 0) << "placed at the first point";
        }
        Frames(static_cast<int>(c.seconds * 60));
        const Vector3 p = go->transform()->position();
        if (c.points > 1) {
            EXPECT_NEAR(p.x, c.expect.x, 0.2f);
            EXPECT_NEAR(p.y, y + c.expect.y, 0.2f);
        } else {
            EXPECT_FLOAT_EQ(p.x, -5) << "fewer than two points: it stays put";
        }
        // A mover with a single point must also report that it is not moving, even with loop set.
        EXPECT_EQ(m->IsMoving(), c.stillMoving);
        y += 10;
    }
}

}  // namespace
