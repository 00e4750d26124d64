// The campaign's spawners and trigger points on small test scenes: the
// military base and the lab door sending one enemy at a time, the lab's plain
// door, the enemy group trigger, the scenery switch and the door passage.
#include <gtest/gtest.h>

#include <vector>

#include "campaign/LabAutoDoorSensor.h"
#include "campaign/LabDoorSpawnEnemy.h"
#include "campaign/Map.h"
#include "campaign/MilitaryBase.h"
#include "campaign/MilitaryBaseSensor.h"
#include "campaign/SpawnerUtils.h"
#include "campaign/TriggerLockType2.h"
#include "campaign/TriggerOpenTransportDoor.h"
#include "campaign/TriggerPointSpawnWaveEnemy.h"
#include "enemies/EnemyFixture.h"
#include "engine/physics/CircleCollider2D.h"

using namespace engine;

namespace {

// Builds small scenes of doors, spawn points and triggers, fills in the component under test and
// then calls its OnTriggerEnter2D directly with a chosen collider. The hero and the other visitors
// stand well away, at x -20 and -10, so the contacts come from the test and not from bodies
// meeting. After that the tests step time and read the spawn counts, door positions and flags.
// Tests that loop over cases destroy their scene and run a frame before the next one.
class SpawnersAndTriggersTest : public EnemyFixture {
protected:
    // The position is set after parenting and is a world position, so a child's coordinates are
    // not relative to its parent: the base's half door is at y 0.4 in the world although its
    // parent is at -0.2.
    Transform* Point(const char* name, Vector2 at, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetPosition({at.x, at.y, 0});
        return go->transform();
    }
    GameObject* Trigger(const char* name, Vector2 at, bool circle = false) {
        auto* go = GameObject::Create(name);
        go->SetLayer(Layers::NameToLayer("Trigger"));
        go->transform()->SetPosition({at.x, at.y, 0});
        Collider2D* col = circle ? static_cast<Collider2D*>(go->AddComponent<CircleCollider2D>())
                                 : static_cast<Collider2D*>(go->AddComponent<BoxCollider2D>());
        col->SetIsTrigger(true);
        return go;
    }
    // Keeps the units that are enemies and not dead, in the order the controller lists them; the
    // group trigger test relies on new ones coming last. The result is raw pointers that keep
    // nothing alive, so use it before a frame can remove a unit.
    std::vector<BaseEnemy*> LiveEnemies() const {
        std::vector<Ref<BaseUnit>> units;
        controller->CopyUnits(units);
        std::vector<BaseEnemy*> out;
        for (auto& u : units)
            if (auto* e = dynamic_cast<BaseEnemy*>(u.get()); e && !e->isDead) out.push_back(e);
        return out;
    }
    // Names the hero as the attacker, so hero must be set and still exist when this is called.
    void Kill(BaseUnit* unit) { unit->TakeDamage(AttackData(hero, 1e6f, 0, false, WeaponType::NormalGun, 0)); }
    static Collider2D* ColliderOf(BaseUnit* unit) { return unit->gameObject()->GetComponent<Collider2D>(); }

    TestUnit* hero = nullptr;
};

// 10 % of the stage's coin drop shared by the spawner's enemies, halves to
// the even neighbour.
TEST(SpawnerBounty, ASpawnersEnemiesShareATenthOfTheStagesCoins) {
    struct Case {
        // A tenth of 200 is 20: 4 each for five, and 6.67 rounds to 7 for three. The halves show
        // the rounding: 2.5 goes down to 2 and 3.5 up to 4. No units gives 0 instead of a division
        // by zero.
        int coins, units, each;
    } cases[] = {{200, 5, 4}, {200, 3, 7}, {25, 1, 2}, {35, 1, 4}, {200, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SpawnerUtils::BountyPerUnit(c.coins, c.units), c.each) << c.coins << "/" << c.units;
}

// The base: the alarm opens its door at 1 a second, then one enemy at a
// time, 3 s apart or 1 s after a kill, five in all; the call after the fifth
// ends it.
TEST_F(SpawnersAndTriggersTest, TheBaseSendsOneEnemyAtATimeAndTheNextOneSecondAfterAKill) {
    hero = Hero({-20, 0});
    auto* go = GameObject::Create("Base");
    go->transform()->SetPosition({4, 0, 0});
    Transform* door = Point("Door", {4, -0.2f}, go->transform());
    Transform* half = Point("Half Top", {4, 0.4f}, door);
    Transform* open = Point("Open", {4, 0.8f}, go->transform());
    Transform* spawn = Point("Spawn", {4, 0}, go->transform());
    auto* sensorGo = GameObject::Create("Sensor", go->transform());
    sensorGo->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto* sensor = sensorGo->AddComponent<MilitaryBaseSensor>();
    auto* base = go->AddComponent<MilitaryBase>();
    // The fields are filled in before a frame runs, so the base finds its door, sensor and spawn
    // points when it first updates.
    base->door = door;
    base->doorDestination = open;
    base->halfTopDoor = half->gameObject();
    base->sensor = sensor;
    base->spawnPoints = {spawn};
    base->enemyPrefabs = {TemplateRef{"Enemy/Enemy Rifle"}};
    EXPECT_EQ(base->totalUnits, 5);
    Frames(2);

    // Sent in before the hero, because the hero's contact switches the sensor off and a later
    // stranger would prove nothing.
    TestUnit* stranger = Unit("Crate", "Untagged", {-10, 0});
    sensor->OnTriggerEnter2D(ColliderOf(stranger));
    EXPECT_FALSE(base->isAlarm) << "only the hero raises the alarm";
    sensor->OnTriggerEnter2D(ColliderOf(hero));
    EXPECT_TRUE(base->isAlarm);
    EXPECT_TRUE(base->isOpeningDoor);
    EXPECT_FALSE(sensorGo->activeSelf()) << "the sensor acts once";

    // The door has 1 unit to go, from -0.2 to 0.8, about a second's way. Half a second in nobody
    // may come out; at 0.95 s it must stand exactly on its end point with the first enemy already
    // sent.
    Seconds(0.5f);
    EXPECT_EQ(base->unitSpawned, 0) << "the door is still opening";
    Seconds(0.45f);
    EXPECT_FALSE(base->isOpeningDoor);
    EXPECT_FLOAT_EQ(door->position().y, 0.8f);
    EXPECT_FALSE(half->gameObject()->activeSelf()) << "the upper half hides as the door nears the top";
    ASSERT_EQ(base->unitSpawned, 1);
    ASSERT_EQ(base->ActiveUnits().size(), 1u);
    EXPECT_EQ(base->ActiveUnits()[0]->transform()->position().x, 4);

    // Two checks bracket the 3 s gap: nothing new 2.9 s after the last look, one more 0.2 s later.
    // The first enemy came just before that look, which leaves room on both sides.
    Seconds(2.9f);
    EXPECT_EQ(base->unitSpawned, 1);
    Seconds(0.2f);
    EXPECT_EQ(base->unitSpawned, 2) << "the next one 3 s after the last";

    Seconds(0.5f);
    // The newest of the two is killed half a second after it came. The list drops it at once,
    // without a frame in between, so it holds living units only.
    Kill(base->ActiveUnits().back());
    EXPECT_EQ(base->ActiveUnits().size(), 1u);
    // Without the kill the third enemy would be due about 3 s after the second. It comes about 1.5
    // s after it, so the kill replaces the running wait and does not add to it.
    Seconds(0.9f);
    EXPECT_EQ(base->unitSpawned, 2);
    Seconds(0.2f);
    EXPECT_EQ(base->unitSpawned, 3) << "a kill brings the next one 1 s later";

    // Long enough for the fourth and fifth, 3 s and 6 s after the third, but not for the closing
    // call another 3 s on. That is why the base is not finished yet although its count is full.
    Seconds(6.2f);
    EXPECT_EQ(base->unitSpawned, 5);
    EXPECT_FALSE(base->IsFinished());
    Seconds(3.1f);
    EXPECT_TRUE(base->IsFinished()) << "the call after the fifth ends it";
    EXPECT_FALSE(base->enabled());
    EXPECT_FALSE(base->isAlarm);
    // A kill normally brings the next call forward, so this checks that the ended base no longer
    // answers one.
    Kill(base->ActiveUnits().front());
    Seconds(1.5f);
    EXPECT_EQ(base->unitSpawned, 5) << "a kill after the end sends nobody";
    // The cast is unchecked and holds because the one template in the list is an enemy.
    for (BaseUnit* u : base->ActiveUnits()) EXPECT_EQ(static_cast<BaseEnemy*>(u)->zoneId, Map::kSpawnerZoneId);
}

// The lab door is the spawner itself: its own collider is spent by the
// alarm; outside a campaign battle it opens and sends nobody.
TEST_F(SpawnersAndTriggersTest, TheLabDoorOpensOnTheHeroAndSendsOnlyInACampaignBattle) {
    for (const GameMode mode : {GameMode::Campaign, GameMode::Survival}) {
        SCOPED_TRACE(mode == GameMode::Campaign ? "campaign" : "survival");
        // The mode is set before the door is built, so it holds whenever the door reads it.
        GameData::mode = mode;
        hero = Hero({-20, 0});
        GameObject* go = Trigger("Lab Door", {4, 0}, true);
        auto* lab = go->AddComponent<LabDoorSpawnEnemy>();
        lab->destination = {4, 1.6f};
        lab->totalUnits = 2;
        lab->spawnPoints = {Point("Spawn", {4, 0})};
        lab->enemyPrefabs = {TemplateRef{"Enemy/Enemy Rifle"}};
        EXPECT_FLOAT_EQ(lab->doorMoveSpeed, 2);
        Frames(2);
        lab->OnTriggerEnter2D(ColliderOf(hero));
        EXPECT_FALSE(go->GetComponent<Collider2D>()->enabled());
        // The door goes 1.6 units at 2 a second, 0.8 s, so at 1 s it is open and the first enemy
        // is out. The second follows 3 s later and the closing call 3 s after that, near 6.8 s,
        // inside the 7.2 s waited in all. In survival the calls send nobody, and the door does not
        // count as finished either.
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(go->transform()->position().y, 1.6f);
        const bool campaign = mode == GameMode::Campaign;
        EXPECT_EQ(lab->unitSpawned, campaign ? 1 : 0);
        EXPECT_EQ(lab->ActiveUnits().size(), campaign ? 1u : 0u);
        Seconds(6.2f);
        EXPECT_EQ(lab->unitSpawned, campaign ? 2 : 0);
        EXPECT_EQ(lab->IsFinished(), campaign);
        // Enemies of the campaign case are left in the scene. The survival case is not disturbed
        // by them, as it reads the new door's own counts.
        GameObject::Destroy(go);
        GameObject::Destroy(hero->gameObject());
        Frames(1);
    }
}

TEST_F(SpawnersAndTriggersTest, TheLabsPlainDoorSlidesUpAndThenShowsWhatIsBehindIt) {
    hero = Hero({-20, 0});
    auto* door = GameObject::Create("Auto Door");
    door->transform()->SetPosition({3, -0.2f, 0});
    GameObject* sensorGo = Trigger("Sensor", {3, -0.2f}, true);
    // The component sits on the sensor and moves the parent, so the sensor must be under the door
    // before the first frame. It rides up with it.
    sensorGo->transform()->SetParent(door->transform());
    auto* inside = GameObject::Create("Inside");
    auto* auto_ = sensorGo->AddComponent<LabAutoDoorSensor>();
    auto_->objectShowWhenOpen = {inside};
    Frames(2);
    EXPECT_FALSE(inside->activeSelf()) << "hidden until the door is open";
    EXPECT_FLOAT_EQ(auto_->DoorDestination().y, -0.2f + 2.35f);

    auto_->OnTriggerEnter2D(ColliderOf(Unit("Drop", "Untagged", {-10, 0})));
    EXPECT_FALSE(auto_->isOpeningDoor);
    auto_->OnTriggerEnter2D(ColliderOf(hero));
    EXPECT_TRUE(auto_->isOpeningDoor);
    EXPECT_FALSE(sensorGo->GetComponent<Collider2D>()->enabled());
    // Checked on both sides of the arrival: at 0.6 s the door is still on its way over 2.35 units
    // and the room stays hidden, at 1.3 s it has stopped and the room shows.
    Seconds(0.6f);
    EXPECT_FALSE(inside->activeSelf());
    Seconds(0.7f);
    EXPECT_FALSE(auto_->isOpeningDoor);
    EXPECT_FLOAT_EQ(door->transform()->position().y, -0.2f + 2.35f);
    EXPECT_TRUE(inside->activeSelf());
}

TEST_F(SpawnersAndTriggersTest, TheGroupTriggerReleasesItsEnemiesAtOnceAroundItsCentre) {
    // Zero is a valid total: the trigger sends nobody but is still used up, as the collider check
    // below shows for both cases.
    for (int total : {0, 10}) {
        SCOPED_TRACE(total);
        hero = Hero({-20, 0});
        GameObject* go = Trigger("Wave", {0, 0});
        auto* wave = go->AddComponent<TriggerPointSpawnWaveEnemy>();
        EXPECT_EQ(wave->totalEnemies, 10);
        wave->totalEnemies = total;
        wave->spawnPointCenter = Point("Centre", {6, 0});
        wave->enemyPrefabs = {TemplateRef{"Enemy/Enemy Rifle"}};
        Frames(2);
        EXPECT_NE(wave->GetEnemyPrefab(0), nullptr);
        // The list has one entry, so index 4 is past its end and gives null instead of reading
        // beyond it.
        EXPECT_EQ(wave->GetEnemyPrefab(4), nullptr);
        const size_t before = LiveEnemies().size();
        wave->OnTriggerEnter2D(ColliderOf(hero));
        const std::vector<BaseEnemy*> now = LiveEnemies();
        ASSERT_EQ(now.size() - before, static_cast<size_t>(total)) << "all in the same frame";
        // New enemies follow the ones counted before, so this looks at the group alone. Each must
        // stand within 5 units of the centre at x 6, which is 1 to 11.
        for (size_t i = before; i < now.size(); ++i) {
            EXPECT_GE(now[i]->transform()->position().x, 1.0f);
            EXPECT_LE(now[i]->transform()->position().x, 11.0f);
        }
        EXPECT_FALSE(go->GetComponent<Collider2D>()->enabled());
        wave->OnTriggerEnter2D(ColliderOf(hero));
        EXPECT_EQ(LiveEnemies().size(), now.size()) << "it acts once";
        // The enemies go before the hero, since Kill needs him as the attacker, and the next case
        // starts with none alive.
        for (BaseEnemy* e : LiveEnemies()) Kill(e);
        GameObject::Destroy(go);
        GameObject::Destroy(hero->gameObject());
        Frames(1);
    }
}

// The scenery switch acts once, on the hero's body only: a bullet, an enemy
// or a part of the hero (his melee sensor) passing through leaves it armed.
TEST_F(SpawnersAndTriggersTest, TheScenerySwitchActsOnceOnTheHerosBodyOnly) {
    enum class Toucher { Bullet, HeroPart, HeroBody };
    struct Case {
        Toucher who;
        bool swapped, armed;
    } cases[] = {{Toucher::Bullet, false, true}, {Toucher::HeroPart, false, true}, {Toucher::HeroBody, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.who));
        hero = Hero({-20, 0});
        // A child with a trigger collider of its own: it belongs to the hero's object tree but is
        // not his body, which is the difference the switch has to see.
        auto* part = GameObject::Create("Melee Sensor", hero->transform());
        part->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
        GameObject* go = Trigger("Lock", {0, 0});
        auto* show = GameObject::Create("Gate Closed");
        show->SetActive(false);
        auto* hide = GameObject::Create("Gate Open");
        auto* lock = go->AddComponent<TriggerLockType2>();
        lock->objShow = {show};
        lock->objHide = {hide};
        lock->cameraMarginPoint = Point("Margin", {-3, 0});
        // A value far from the margin point's -3, so an untouched margin and a moved one cannot be
        // confused.
        camera->SetMarginLeft(-100);
        Frames(2);
        TestUnit* bullet = Unit("Bullet", "Bullet", {-10, 0});
        Collider2D* who = c.who == Toucher::Bullet     ? ColliderOf(bullet)
                          : c.who == Toucher::HeroPart ? part->GetComponent<Collider2D>()
                                                       : ColliderOf(hero);
        lock->OnTriggerEnter2D(who);
        EXPECT_EQ(show->activeSelf(), c.swapped);
        EXPECT_EQ(hide->activeSelf(), !c.swapped);
        EXPECT_FLOAT_EQ(camera->marginLeft, c.swapped ? -3.0f : -100.0f);
        EXPECT_EQ(go->GetComponent<Collider2D>()->enabled(), c.armed);
        // The wrong touch must leave the switch usable as well as unused, so the hero follows and
        // has to set it off.
        if (c.armed) {
            lock->OnTriggerEnter2D(ColliderOf(hero));
            EXPECT_TRUE(show->activeSelf()) << "still armed for the hero";
        }
        GameObject::Destroy(go);
        GameObject::Destroy(hero->gameObject());
        GameObject::Destroy(bullet->gameObject());
        Frames(1);
    }
}

// The door passage: the start door opens first and only then does the
// trigger answer; the hero comes out upstairs and the end door closes.
TEST_F(SpawnersAndTriggersTest, TheDoorPassageCarriesTheHeroUpstairsOnceTheDoorIsOpen) {
    hero = Hero({-20, 0});
    GameObject* go = Trigger("Passage", {0, 0});
    Transform* startDoor = Point("Start Door", {0, -0.2f});
    // The passage is told the end door's open position but not its closed one, so the height it
    // has here, 2.0, is what it must come back to at the end.
    Transform* endDoor = Point("End Door", {3, 2.0f});
    auto* hide = GameObject::Create("Outside");
    auto* show = GameObject::Create("Inside");
    show->SetActive(false);
    auto* wall = GameObject::Create("Wall Upstairs");
    wall->transform()->SetPosition({2, 2, 0});
    auto* passage = go->AddComponent<TriggerOpenTransportDoor>();
    passage->startDoor = startDoor;
    passage->startDoorOpenPosition = Point("Start Open", {0, 1.6f});
    passage->endDoor = endDoor;
    passage->endDoorOpenPosition = Point("End Open", {3, 3.8f});
    passage->playerPoint = Point("Player Point", {4, 2.5f});
    passage->wallLockLeftUpstairs = wall;
    passage->objectsHide = {hide};
    passage->objectsShow = {show};
    // No contact is needed for the start door: it opens by itself from the first frame.
    Frames(1);
    EXPECT_FALSE(go->GetComponent<Collider2D>()->enabled()) << "closed until the start door is open";
    EXPECT_TRUE(passage->isOpeningDoor);
    // The call bypasses the disabled collider, so the passage itself has to turn the hero away
    // while the door moves.
    passage->OnTriggerEnter2D(ColliderOf(hero));
    EXPECT_FALSE(passage->IsUsed()) << "the door is still opening";

    Seconds(1.0f);
    EXPECT_FALSE(passage->isOpeningDoor);
    EXPECT_FLOAT_EQ(startDoor->position().y, 1.6f);
    EXPECT_TRUE(go->GetComponent<Collider2D>()->enabled());

    passage->OnTriggerEnter2D(ColliderOf(Unit("Soldier", "Enemy", {-10, 0})));
    EXPECT_FALSE(passage->IsUsed()) << "only the hero goes through";
    passage->OnTriggerEnter2D(ColliderOf(hero));
    EXPECT_TRUE(passage->IsUsed());
    EXPECT_FALSE(go->GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(hide->activeSelf());
    EXPECT_TRUE(show->activeSelf());
    EXPECT_FLOAT_EQ(hero->transform()->position().x, 4);
    EXPECT_FLOAT_EQ(hero->transform()->position().y, 2.5f);
    // The camera's left limit comes from the x of the upstairs wall, so the view cannot go back
    // past it.
    EXPECT_FLOAT_EQ(camera->marginLeft, 2);
    EXPECT_TRUE(passage->isClosingDoor);
    // No frame has run since the contact: the end door jumps from 2.0 to 3.8 in the same call that
    // moves the hero, and then slides down behind him.
    EXPECT_FLOAT_EQ(endDoor->position().y, 3.8f) << "the end door stands open as he comes out";
    Seconds(1.0f);
    EXPECT_FALSE(passage->isClosingDoor);
    EXPECT_FLOAT_EQ(endDoor->position().y, 2.0f);
}

}  // namespace
