// The campaign map's zone logic, its trigger points, the coin split and the
// win's reward list.
#include <gtest/gtest.h>

#include "battle/GameController.h"
#include "battle/KernelFixture.h"
#include "battle/UnitDieData.h"
#include "campaign/CampaignModeController.h"
#include "campaign/Map.h"
#include "campaign/MapTriggerPoint.h"
#include "campaign/Zone.h"
#include "data/BattleEndRules.h"
#include "enemies/BaseEnemy.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

// A bare enemy that carries only the zone and main-unit marks the map looks at. The tests report
// its death by hand.
class StubEnemy : public BaseEnemy {
public:
    const char* TypeName() const override { return "StubEnemy"; }
};

// BuildMap sets up a two-zone map, while Enemy and Die feed it deaths without any fighting. The
// map under test sees only events and its own fields, so each test controls exactly when a zone is
// cleared.
class CampaignMapTest : public KernelFixture {
protected:
    // Both listeners only record: a second FinishStage shows as a count of 2, and a zone cleared
    // twice as a repeated id.
    void SetUp() override {
        KernelFixture::SetUp();
        EventDispatcher::Instance()->RegisterListener<float>(EventID::FinishStage,
                                                             [this](EventDispatcher::Sender, float&) { ++finishes; });
        EventDispatcher::Instance()->RegisterListener<int>(
            EventID::ClearZone, [this](EventDispatcher::Sender, int& id) { cleared.push_back(id); });
    }

    engine::Collider2D* Wall(const std::string& name, float x, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name, parent);
        go->transform()->SetPosition({x, 0, 0});
        return go->AddComponent<engine::BoxCollider2D>();
    }
    // Awake is called by hand once the id and both walls are set, so it runs with a complete zone.
    Zone* MakeZone(int id, float x0, float x1, bool final) {
        auto* go = engine::GameObject::Create("Zone " + std::to_string(id), mapObj->transform());
        Zone* z = go->AddComponent<Zone>();
        z->id = id;
        z->isFinalZone = final;
        z->wallStart = Wall("Wall Start", x0, go->transform());
        z->wallEnd = Wall("Wall End", x1, go->transform());
        z->Awake();
        return z;
    }
    engine::Transform* Marker(const char* name, float x, float y) {
        auto* go = engine::GameObject::Create(name, mapObj->transform());
        go->transform()->SetPosition({x, y, 0});
        return go->transform();
    }
    // Two zones: 1 from 0 to 16, the final zone 2 from 16 to 32.
    void BuildMap(const MapData& layout) {
        // The margins, zones and the one enemy template must be in place before InitWithLayout,
        // which counts the records per zone and locks the first. The list holds a single template,
        // so records of kind 0 can be spawned and those of kind 3 cannot.
        mapObj = engine::GameObject::Create("Map");
        map = mapObj->AddComponent<Map>();
        map->stageNameId = "1.1";
        map->enemyPrefabs = {engine::TemplateRef{"Enemy/Enemy Rifle"}};
        map->marginLeft = Marker("Margin Left", -1, 0);
        map->marginRight = Marker("Margin Right", 40, 0);
        map->marginTop = Marker("Margin Top", 0, 6);
        map->marginBottom = Marker("Margin Bottom", 0, -5);
        zone1 = MakeZone(1, 0, 16, false);
        zone2 = MakeZone(2, 16, 32, true);
        map->mainZones = {zone1, zone2};
        map->InitWithLayout(&layout);
        Frames(1);
    }
    // The enemy is not given to the controller, so the map cannot find it among the units. A test
    // that needs this adds it itself.
    BaseEnemy* Enemy(int zone, bool main) {
        auto* go = engine::GameObject::Create("Enemy");
        go->SetTag("Enemy");
        auto* e = go->AddComponent<StubEnemy>();
        e->zoneId = zone;
        e->isMainUnit = main;
        return e;
    }
    // Only the event is posted: the unit loses no health and stays in the scene. The map has to
    // judge by the zone and main flag of the unit named in the event.
    void Die(BaseUnit* u) {
        UnitDieData d(u, std::nullopt);
        EventDispatcher::Instance()->PostEvent(EventID::UnitDie, nullptr, d);
    }
    static EnemySpawnData Record(int id, int zone, bool main) {
        EnemySpawnData r;
        r.id = id;
        r.zoneId = zone;
        r.packId = zone;
        r.isMainUnit = main;
        return r;
    }

    engine::GameObject* mapObj = nullptr;
    Map* map = nullptr;
    Zone *zone1 = nullptr, *zone2 = nullptr;
    int finishes = 0;
    std::vector<int> cleared;
};

// Zone 1 has four records, of which one is not a main unit and one has an unknown kind, which
// leaves two deaths to wait for. Zone 2 needs one.
TEST_F(CampaignMapTest, ZoneLocksUntilItsMainUnitsDieThenTheCameraSlidesAndTheFinalZoneEndsOnce) {
    MapData layout;
    // Kind 3 has no template on this map: skipped, not counted.
    layout.enemyData = {
        {Record(0, 1, true), Record(0, 1, true), Record(0, 1, false), Record(3, 1, true), Record(0, 2, true)}};
    Player({2, -2});
    BuildMap(layout);
    EXPECT_EQ(map->SkippedRecords(), 1);
    EXPECT_EQ(map->remainingMainUnit, 2);
    EXPECT_TRUE(zone1->IsWallEndShown());
    // While zone 1 is locked the camera is held between its walls, 0 and 16, not between the map's
    // own margins of -1 and 40.
    EXPECT_FLOAT_EQ(camera->marginLeft, 0);
    EXPECT_FLOAT_EQ(camera->marginRight, 16);

    // Neither death may lower the count: the first is no main unit, the second belongs to the
    // other zone. Only the two that follow count, from 2 to 1 and then to 0.
    Die(Enemy(1, false));  // not a main unit
    Die(Enemy(2, false));
    Die(Enemy(1, true));
    EXPECT_TRUE(zone1->IsWallEndShown());
    EXPECT_EQ(map->remainingMainUnit, 1);
    Die(Enemy(1, true));
    EXPECT_FALSE(zone1->IsWallEndShown());
    EXPECT_FLOAT_EQ(camera->marginRight, 40);  // the map's own margins again
    EXPECT_TRUE(camera->flagMoveToNewZone);
    // These frames let the camera finish its slide, after which zone 1 must have been reported as
    // cleared exactly once.
    Frames(240);
    EXPECT_EQ(cleared, std::vector<int>{1});

    int two = 2;
    EventDispatcher::Instance()->PostEvent(EventID::EnterZone, nullptr, two);
    EXPECT_EQ(map->CurrentZoneId(), 2);
    EXPECT_EQ(map->remainingMainUnit, 1);
    Die(Enemy(2, true));
    // The last death starts the slow motion at once, but the stage ends only after it, so the
    // finish count is still 0 here.
    EXPECT_TRUE(slow->IsShowing());
    EXPECT_EQ(finishes, 0);
    Frames(260);
    EXPECT_EQ(finishes, 1);
    // Once the stage has ended, neither a further death nor entering the zone again may finish it
    // a second time.
    Die(Enemy(2, true));
    EventDispatcher::Instance()->PostEvent(EventID::EnterZone, nullptr, two);
    Frames(260);
    EXPECT_EQ(finishes, 1);
}

// A main unit outside the walls could not be reached and the zone would never clear. It is set 1
// unit inside the wall it passed: x 20 becomes 16 - 1 = 15, and x -3 becomes 0 + 1 = 1.
TEST_F(CampaignMapTest, AMainUnitPastItsZonesWallsIsSetBackInsideWhenTheZoneLocks) {
    MapData layout;
    layout.enemyData = {{Record(0, 1, true)}};
    Player({2, -2});
    BuildMap(layout);
    struct Case {
        int zone;
        bool main;
        float x, expected;
    };
    // Zone 1 runs from 0 to 16.
    const Case cases[] = {
        {1, true, 20, 15},   // walked on past the end before the walls rose
        {1, true, -3, 1},    // or back past the start
        {1, true, 8, 8},     // inside: left alone
        {1, false, 20, 20},  // not needed to clear the zone
        {2, true, 20, 20},   // another zone's
    };
    std::vector<BaseEnemy*> enemies;
    for (const Case& c : cases) {
        BaseEnemy* e = Enemy(c.zone, c.main);
        e->transform()->SetPosition({c.x, -2, 0});
        // The units are registered with the controller so that the lock can find them.
        GameController::Instance()->AddUnit(e->gameObject(), e);
        enemies.push_back(e);
    }
    // BuildMap has locked the zone once already, before these enemies existed. The lock is
    // repeated now that they stand in their places.
    map->LockCurrentZone();
    for (size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_FLOAT_EQ(enemies[i]->transform()->position().x, cases[i].expected) << "case " << i;
        // Only x is corrected; the height stays as it was.
        EXPECT_FLOAT_EQ(enemies[i]->transform()->position().y, -2) << "case " << i;
    }
}

// Zone 2's only record is skipped, so no death could ever clear it. Entering must finish the stage
// inside the event itself, with no frame run in between.
TEST_F(CampaignMapTest, AFinalZoneWithoutMainUnitsFinishesAtOnce) {
    MapData layout;
    layout.enemyData = {{Record(0, 1, true), Record(3, 2, true)}};  // zone 2's only main unit has no kind
    BuildMap(layout);
    Die(Enemy(1, true));
    int two = 2;
    EventDispatcher::Instance()->PostEvent(EventID::EnterZone, nullptr, two);
    EXPECT_EQ(finishes, 1);
}

// The ids are summed, so 2 means a single event for zone 2, whose id the point takes from the zone
// it sits under. A second event would make it 4.
TEST_F(CampaignMapTest, TriggerPointsActOnceAndOnlyOnAPlayerRoot) {
    BuildMap(MapData{});
    auto* pointObj = engine::GameObject::Create("Enter", zone2->transform());
    auto* point = pointObj->AddComponent<MapTriggerPoint>();
    point->triggerType = MapTriggerPointType::EnterZone;
    Frames(1);
    int entered = 0;
    EventDispatcher::Instance()->RegisterListener<int>(EventID::EnterZone,
                                                       [&](EventDispatcher::Sender, int& id) { entered += id; });

    auto* bulletRoot = engine::GameObject::Create("Bullet");
    bulletRoot->SetTag("Bullet Dudod");
    auto* bullet = bulletRoot->AddComponent<engine::BoxCollider2D>();
    auto* heroRoot = engine::GameObject::Create("Hero");
    heroRoot->SetTag("Player");
    // The collider sits on an untagged child, so the point has to look at the tag of the root. The
    // trigger method is called directly, without physics.
    auto* foot = engine::GameObject::Create("Foot", heroRoot->transform())->AddComponent<engine::BoxCollider2D>();

    point->OnTriggerEnter2D(bullet);
    EXPECT_EQ(entered, 0);
    EXPECT_TRUE(pointObj->activeSelf());
    point->OnTriggerEnter2D(foot);
    EXPECT_EQ(entered, 2);
    EXPECT_FALSE(pointObj->activeSelf());
    // The call reaches the point although it is already inactive, so being switched off is not
    // enough: it must also refuse to act again.
    point->OnTriggerEnter2D(foot);
    EXPECT_EQ(entered, 2);
}

// For 10 records 70% is 7 carriers, and 35 / 7 gives 5 each. For 4 records 2.8 becomes 3, and a
// drop of 2 still gives each carrier 1. With 3 main units 2.1 becomes 2 and the share 30 / 2 = 15,
// yet all three mains carry it, so 45 is paid out: the sum may exceed the drop.
TEST(CampaignCoinSplit, AboutSeventyPercentCarryTheShare) {
    struct Case {
        int records, mains, drop, carriers, share;
    } cases[] = {{10, 2, 35, 7, 5}, {4, 0, 2, 3, 1}, {1, 0, 10, 1, 10}, {3, 3, 30, 3, 15}, {0, 0, 50, 0, 0}};
    for (const Case& c : cases) {
        std::vector<EnemySpawnData> recs(static_cast<size_t>(c.records));
        for (int i = 0; i < c.records; ++i) {
            recs[static_cast<size_t>(i)].index = i;
            recs[static_cast<size_t>(i)].isMainUnit = i < c.mains;
            recs[static_cast<size_t>(i)].bounty = 99;  // an earlier battle's bounty never survives
        }
        Map::SplitCoins(recs, c.drop);
        int carriers = 0;
        for (const auto& r : recs) {
            if (r.bounty > 0) {
                ++carriers;
                EXPECT_EQ(r.bounty, c.share) << c.records;
            }
            // Main units come before the 70% limit: each must carry a share, even when that makes
            // more carriers than the percentage allows.
            if (r.isMainUnit) {
                EXPECT_GT(r.bounty, 0);
            }
        }
        EXPECT_EQ(carriers, c.carriers) << c.records;
    }
}

// The coins are added to the first coin entry only, 100 + 100 = 200, and the later entry of 7
// stays as it is. Without a coin entry one is appended. With the flag set, or with no table at
// all, the coins are the whole reward.
TEST(CampaignRewards, TheWinPaysFromACopyExactlyOnce) {
    const std::vector<RewardData> table = {{RewardType::Gem, 5}, {RewardType::Coin, 100}, {RewardType::Coin, 7}};
    auto first = BattleEndRules::WinRewards(&table, false, 100);
    EXPECT_EQ(first, (std::vector<RewardData>{{RewardType::Gem, 5}, {RewardType::Coin, 200}, {RewardType::Coin, 7}}));
    EXPECT_EQ(table[1].value, 100);  // the table is untouched: a replay pays the same
    // The same call is made again because a change written back into the table would show up here
    // as 300.
    EXPECT_EQ(BattleEndRules::WinRewards(&table, false, 100), first);
    const std::vector<RewardData> noCoin = {{RewardType::Gem, 5}};
    EXPECT_EQ(BattleEndRules::WinRewards(&noCoin, false, 40),
              (std::vector<RewardData>{{RewardType::Gem, 5}, {RewardType::Coin, 40}}));
    EXPECT_EQ(BattleEndRules::WinRewards(&table, true, 40), (std::vector<RewardData>{{RewardType::Coin, 40}}));
    EXPECT_EQ(BattleEndRules::WinRewards(nullptr, false, 40), (std::vector<RewardData>{{RewardType::Coin, 40}}));
}

// The bonus is summed over every count from 1 upward, as a running combo would earn it. The counts
// to 24 bring 30 and those to 30 bring 70, so 25 to 30 add 40 between them.
TEST(CampaignCombo, BonusPerRunningCount) {
    int total = 0;
    for (int i = 1; i <= 30; ++i) total += CampaignModeController::ComboBonus(i);
    EXPECT_EQ(total, 70);
    total = 0;
    for (int i = 1; i <= 24; ++i) total += CampaignModeController::ComboBonus(i);
    EXPECT_EQ(total, 30);
}

}  // namespace
