/*
 * Checks the campaign rules: reading stage ids, choosing the next stage, counting stars, recording
 * passes, finding rewards and loading map layouts. The code under test works on shared game data,
 * so the fixture installs a small stage table and an empty progress record before each test and
 * resets both that data and the layout cache around it. Progress is a list of passed flags per
 * stage, indexed by difficulty, and the furthest stage with an entry decides where the player
 * continues. Layout tests write their own resource files, except the one that walks the shipped
 * folder.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "core/StaticValue.h"
#include "data/MapUtils.h"

namespace {

using Flags = std::vector<bool>;

// Maps 1 to 3 with 8, 3 and 2 stages; map 4 with 2 stages only when asked.
std::unique_ptr<_StaticCampaignStageData> StageTable(bool withMap4) {
    auto table = std::make_unique<_StaticCampaignStageData>();
    // A count of 0 adds no record, so without map 4 the table simply ends at 3.2.
    const std::vector<std::pair<int, int>> maps = {{1, 8}, {2, 3}, {3, 2}, {4, withMap4 ? 2 : 0}};
    for (auto [map, count] : maps) {
        for (int n = 1; n <= count; ++n) {
            StaticCampaignStageData s;
            s.stageNameId = std::to_string(map) + "." + std::to_string(n);
            s.map = static_cast<MapType>(map);
            // The amounts follow the stage number, and the two lists differ by a factor of ten, so
            // a test can tell which stage and which list it was given: 1.2 has 200 the first time
            // and 20 afterwards. Only Normal is filled in, which leaves the other difficulties
            // without rewards.
            s.firstTimeRewards.Set(Difficulty::Normal, {RewardData(RewardType::Coin, 100 * n)});
            s.rewards.Set(Difficulty::Normal, {RewardData(RewardType::Coin, 10 * n)});
            table->push_back(s);
        }
    }
    return table;
}

class MapUtilsTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        // Both resets come before the new tables are installed, since resetting afterwards would
        // drop them again. The layout cache is emptied too, because it would otherwise hand one
        // test's layouts to the next.
        GameData::ResetForTests();
        MapUtils::ResetForTests();
        GameData::staticCampaignStageData = StageTable(true);
        GameData::playerCampaignStageProgress = std::make_unique<_PlayerCampaignStageProgressData>();
    }
    void TearDown() override {
        MapUtils::ResetForTests();
        GameData::ResetForTests();
        PlayerDataFixture::TearDown();
    }
    // Valid only while a progress record is installed; a test that removes the record must not
    // call this or SetProgress afterwards.
    static _PlayerCampaignStageProgressData& Progress() { return *GameData::playerCampaignStageProgress; }
    // Replaces the whole progress. Entries are stored in the given order, which some tests use to
    // put an earlier stage after a later one.
    static void SetProgress(const std::vector<std::pair<std::string, Flags>>& entries) {
        Progress().Clear();
        for (const auto& [id, flags] : entries) Progress().Set(id, flags);
    }
};

}  // namespace

TEST_F(MapUtilsTest, StageIdsReadAsMapAndStageNumbersOrNotAtAll) {
    struct Case {
        std::string id;
        int map, stage;  // 0: does not read
    };
    // With more than one dot, the first and the last part count, so "1.2.3" is map 1, stage 3.
    // Both numbers must be at least 1, with no sign, space or letter, and a number too large for
    // an int does not read either.
    const Case cases[] = {
        {"1.1", 1, 1},  {"10.12", 10, 12}, {"1.2.3", 1, 3}, {"1", 0, 0},
        {"", 0, 0},     {".1", 0, 0},      {"1.", 0, 0},    {"a.1", 0, 0},
        {"1.b", 0, 0},  {"0.1", 0, 0},     {"1.0", 0, 0},   {"-1.2", 0, 0},
        {"+1.2", 0, 0}, {" 1.2", 0, 0},    {"1.2 ", 0, 0},  {"99999999999.1", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto s = MapUtils::ParseStageId(c.id);
        // 0 can serve as the mark for an unreadable id because no readable one contains it.
        if (c.map == 0) {
            EXPECT_FALSE(s.has_value());
        } else {
            ASSERT_TRUE(s.has_value());
            EXPECT_EQ(s->map, c.map);
            EXPECT_EQ(s->stage, c.stage);
        }
    }
    engine::LogCapture log;
    EXPECT_EQ(MapUtils::GetMapType("2.3"), MapType::Map_2_Lab);
    // The result has no way to say "none", so an unreadable id is answered with the first map and
    // an error in the log.
    EXPECT_EQ(MapUtils::GetMapType("junk"), MapType::Map_1_Desert);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[GetMapType] Invalid stage id=junk"));

    EXPECT_EQ(MapUtils::GetNumberOfStage(MapType::Map_1_Desert), 8);
    EXPECT_EQ(MapUtils::GetNumberOfStage(MapType::Map_3_Jungle), 2);
    EXPECT_TRUE(MapUtils::IsLastStageInMap("1.8"));
    EXPECT_FALSE(MapUtils::IsLastStageInMap("1.7"));
    EXPECT_TRUE(MapUtils::IsLastMap(MapType::Map_4_Atlantis));
    EXPECT_FALSE(MapUtils::IsLastMap(MapType::Map_3_Jungle));
    EXPECT_TRUE(MapUtils::IsLastDifficulty(Difficulty::Crazy));
    EXPECT_FALSE(MapUtils::IsLastDifficulty(Difficulty::Hard));
    EXPECT_EQ(MapUtils::GetMapName(MapType::Map_2_Lab), "MUTANT LAB");
    // Map 4 has no display name, and the answer is an empty text rather than another map's name.
    EXPECT_EQ(MapUtils::GetMapName(MapType::Map_4_Atlantis), "");
}

TEST_F(MapUtilsTest, NextStageAndFrontier) {
    struct Case {
        bool withMap4;
        std::string stage;  // the current stage, and the last stage of the progress
        std::string next;
    };
    // Within a map the stage number goes up by one, and after the map's last stage the next map
    // starts at stage 1. With 8 stages on map 1, 1.3 leads to 1.4 and 1.8 to 2.1.
    const Case cases[] = {
        {true, "1.3", "1.4"},  {true, "1.8", "2.1"},  {true, "2.3", "3.1"},
        {true, "3.2", "4.1"},  {false, "3.2", "4.1"},  // map 4 comes next whether the table has it or not
        {true, "4.2", "4.2"},                          // the last stage of the last map stays
        {false, "4.1", "4.2"},                         // a map the table lacks has no last stage
        {true, "1.9", "1.10"},                         // past the table's end the rule still counts on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage + (c.withMap4 ? " with map 4" : " without map 4"));
        GameData::staticCampaignStageData = StageTable(c.withMap4);
        EXPECT_EQ(MapUtils::GetNextStage(StageData(c.stage, Difficulty::Hard)), c.next);
        // The last stage is passed on Hard only, which shows that a pass on a single difficulty,
        // whichever it is, moves the player on. Both functions must then agree on the next stage.
        SetProgress({{"1.1", {true, false, false}}, {c.stage, {false, true, false}}});
        EXPECT_EQ(MapUtils::GetCurrentProgressStageId(), c.next);
    }

    SetProgress({});
    // A player with no progress starts at the first stage.
    EXPECT_EQ(MapUtils::GetCurrentProgressStageId(), "1.1");
    // A stage skipped on an earlier map or further back and passed late does
    // not pull the frontier back.
    SetProgress({{"1.5", {true, false, false}}, {"1.2", {true, false, false}}});
    // The furthest stage counts, not the one stored last: 1.5 leads to 1.6 although 1.2 was
    // entered after it.
    EXPECT_EQ(MapUtils::GetCurrentProgressStageId(), "1.6");
    SetProgress({{"2.1", {true, false, false}}, {"1.7", {true, false, false}}});
    // The map is compared before the stage, so 2.1 is further than 1.7 despite its smaller stage
    // number.
    EXPECT_EQ(MapUtils::GetCurrentProgressStageId(), "2.2");
}

TEST_F(MapUtilsTest, MalformedStageIdsAreAnsweredNeutrally) {
    engine::LogCapture log;
    // An unreadable current stage leads back to the first stage, so the caller still gets an id it
    // can use.
    EXPECT_EQ(MapUtils::GetNextStage(StageData("x.1", Difficulty::Normal)), "1.1");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[GetNextStage] Invalid stage id=x.1"));

    // A stored entry that does not read is skipped: the frontier continues
    // from the last one that does.
    SetProgress({{"1.2", {true, false, false}}, {"1.x", {true, false, false}}});
    EXPECT_EQ(MapUtils::GetCurrentProgressStageId(), "1.3");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[GetCurrentProgressStageId] Invalid stage id=1.x"));
    SetProgress({{"bad", {true, true, true}}});
    // Three set flags do not help an entry whose id cannot be read: with no other entry the player
    // starts at the beginning.
    EXPECT_EQ(MapUtils::GetCurrentProgressStageId(), "1.1");
    EXPECT_EQ(MapUtils::GetNumberOfStar(MapType::Map_1_Desert), 0) << "it belongs to no map";

    // Without a hub there is nothing to read from, and nothing breaks.
    GameData::playerCampaignStageProgress.reset();
    GameData::staticCampaignStageData.reset();
    EXPECT_EQ(MapUtils::GetCurrentProgressStageId(), "1.1");
    EXPECT_FALSE(MapUtils::IsStagePassed("1.1", Difficulty::Normal));
    EXPECT_EQ(MapUtils::GetNumberOfStage(MapType::Map_1_Desert), 0);
    // Null stands for no rewards, so callers have to test the pointer before reading the list.
    EXPECT_EQ(MapUtils::GetFirstTimeRewards("1.1", Difficulty::Normal), nullptr);
    // A pass cannot be recorded without a progress record, so the call has to return after logging
    // and must not create one.
    MapUtils::UnlockCampaignProgress(StageData("1.1", Difficulty::Normal));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[UnlockCampaignProgress] Stage progress not loaded, stage=1.1"));
}

TEST_F(MapUtilsTest, PassedFlagsStarsAndHighestPlayableDifficulty) {
    struct Case {
        Flags flags;  // empty: the stage has no progress
        int stars;
        Difficulty highest;
    };
    // Stars are the number of set flags. The highest playable difficulty is one above the highest
    // one passed and stops at Crazy. A pass on Hard alone therefore opens Crazy with one star,
    // even though Normal was never passed.
    const Case cases[] = {
        {{}, 0, Difficulty::Normal},
        {{false, false, false}, 0, Difficulty::Normal},
        {{true, false, false}, 1, Difficulty::Hard},
        {{true, false, true}, 2, Difficulty::Crazy},
        {{false, true, false}, 1, Difficulty::Crazy},
        {{true, true, true}, 3, Difficulty::Crazy},
        {{true}, 1, Difficulty::Hard},  // a short stored list: the missing flags are unset
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.flags));
        // With empty flags, stage 1.4 is left out of the progress altogether instead of being
        // stored with an empty list. The fully passed 2.1 is always present, so flags taken from
        // the wrong stage would show up as stars.
        if (c.flags.empty())
            SetProgress({{"2.1", {true, true, true}}});
        else
            SetProgress({{"2.1", {true, true, true}}, {"1.4", c.flags}});
        EXPECT_EQ(MapUtils::GetNumberOfStar("1.4"), c.stars);
        EXPECT_EQ(MapUtils::GetHighestPlayableDifficulty("1.4"), c.highest);
        // The flag's index is the difficulty's number. Past the end of a short list the expected
        // answer is false, as for a flag that was stored unset.
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(MapUtils::IsStagePassed("1.4", static_cast<Difficulty>(d)),
                      d < static_cast<int>(c.flags.size()) && c.flags[static_cast<size_t>(d)])
                << "difficulty " << d;
    }

    SetProgress({{"1.1", {true, true, false}}, {"2.1", {true, true, true}}, {"1.2", {true, false, false}}});
    // 1.1 gives two stars and 1.2 gives one. The stage of map 2 stored between them must not be
    // counted.
    EXPECT_EQ(MapUtils::GetNumberOfStar(MapType::Map_1_Desert), 3);
    EXPECT_EQ(MapUtils::GetNumberOfStar(MapType::Map_2_Lab), 3);
    EXPECT_EQ(MapUtils::GetNumberOfStar(MapType::Map_3_Jungle), 0);

    engine::LogCapture log;
    // 3 is one past Crazy, the last index of the flags, and has to be refused before any flag is
    // read.
    EXPECT_FALSE(MapUtils::IsStagePassed("1.1", static_cast<Difficulty>(3)));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[IsStagePassed] Invalid difficulty=3"));
}

TEST_F(MapUtilsTest, RecordingAPassSavesOnlyWhatIsNew) {
    // The slot provides the label that starts each save's log line, which is how saves are
    // counted, and the place where the stored text is looked up.
    const PlayerCollectionSlot& slot = _PlayerCampaignStageProgressData::kSlot;
    SetProgress({{"1.1", {true, false, false}}, {"1.2", {true, false, false}}});
    // Saved before the capture starts, so this preparing save is not among the lines counted
    // below.
    Progress().Save();
    engine::LogCapture log;

    MapUtils::UnlockCampaignProgress(StageData("1.1", Difficulty::Normal));
    EXPECT_EQ(LinesStartingWith(log, slot.saveLabel), 0) << "already passed: nothing saved";

    MapUtils::UnlockCampaignProgress(StageData("1.1", Difficulty::Crazy));
    // The stored text is compared whole, so the order of the stages matters as well: 1.1 is
    // updated in place and not moved to the end.
    EXPECT_EQ(Held(slot), std::optional<std::string>(R"({"1.1":[true,false,true],"1.2":[true,false,false]})"))
        << "a known stage keeps its place";
    EXPECT_EQ(MapUtils::GetCurrentProgressStageId(), "1.3");

    MapUtils::UnlockCampaignProgress(StageData("2.1", Difficulty::Hard));
    EXPECT_EQ(Held(slot), std::optional<std::string>(
                              R"({"1.1":[true,false,true],"1.2":[true,false,false],"2.1":[false,true,false]})"));
    EXPECT_EQ(MapUtils::GetCurrentProgressStageId(), "2.2") << "the new stage is the frontier's source";
    // One save for Crazy on 1.1 and one for Hard on 2.1. The repeated Normal pass added none.
    EXPECT_EQ(LinesStartingWith(log, slot.saveLabel), 2);

    // A stored list that is too short grows to three flags.
    SetProgress({{"1.1", {true}}});
    MapUtils::UnlockCampaignProgress(StageData("1.1", Difficulty::Crazy));
    // Crazy has index 2, so the single flag needs two more before it can be set. The gap at Hard
    // is filled with false and the existing pass is kept.
    EXPECT_EQ(Progress().GetProgress("1.1"), (Flags{true, false, true}));

    // Neither an id that does not read nor a difficulty outside the three is recorded.
    log.Clear();
    // The log was cleared first, so the count of 0 below speaks for these two calls only.
    MapUtils::UnlockCampaignProgress(StageData("2.x", Difficulty::Normal));
    MapUtils::UnlockCampaignProgress(StageData("1.3", static_cast<Difficulty>(7)));
    EXPECT_FALSE(Progress().ContainsKey("2.x"));
    EXPECT_FALSE(Progress().ContainsKey("1.3"));
    EXPECT_EQ(LinesStartingWith(log, slot.saveLabel), 0);
}

TEST_F(MapUtilsTest, RewardsAreTheTablesOwnListsOfTheFirstRecord) {
    StaticCampaignStageData duplicate;
    duplicate.stageNameId = "1.2";
    // This second record for 1.2 pays a gem where the table's own record pays coins, so the reward
    // type reveals which of the two was found.
    duplicate.rewards.Set(Difficulty::Normal, {RewardData(RewardType::Gem, 1)});
    GameData::staticCampaignStageData->push_back(duplicate);

    const std::vector<RewardData>* first = MapUtils::GetFirstTimeRewards("1.2", Difficulty::Normal);
    ASSERT_NE(first, nullptr);
    // Addresses are compared, so a copy of the list would fail. Index 1 is stage 1.2, because the
    // table is filled stage by stage from 1.1. The returned pointer thus leads into the table and
    // is usable only as long as the table is.
    EXPECT_EQ(first, GameData::staticCampaignStageData->at(1).firstTimeRewards.Find(Difficulty::Normal));
    EXPECT_EQ(*first, (std::vector<RewardData>{RewardData(RewardType::Coin, 200)}));
    const std::vector<RewardData>* every = MapUtils::GetStaticRewards("1.2", Difficulty::Normal);
    ASSERT_NE(every, nullptr);
    EXPECT_EQ(*every, (std::vector<RewardData>{RewardData(RewardType::Coin, 20)}));

    engine::LogCapture log;
    EXPECT_EQ(MapUtils::GetFirstTimeRewards("9.9", Difficulty::Normal), nullptr);
    // The stage exists but has rewards for Normal only, so this is a different miss from the
    // unknown stage above, with its own log line.
    EXPECT_EQ(MapUtils::GetStaticRewards("1.2", Difficulty::Hard), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[GetStaticRewards] No rewards for difficulty=Hard, stage=1.2"));
}

TEST_F(MapUtilsTest, ALayoutIsReadOnceAndSharedForTheRun) {
    const std::string path = std::string(StaticValue::PATH_JSON_MAP_ENEMY_DATA) + "7.1";
    engine::LogCapture log;
    // This miss comes before the file is written, so the successful read further down also shows
    // that a failure is not cached.
    EXPECT_EQ(MapUtils::GetMapData("7.1"), nullptr) << "no such layout yet";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[GetMapData] Layout not found=7.1"));

    // The text covers several cases in one read: a filled object, a list, a null, lists that are
    // absent, and a key that no field matches, which must not make the read fail.
    WriteResource(path, R"({"bossData": {"position": {"x": 3, "y": 4}, "bossId": 1000},
                            "enemyData": [{"index": 0, "id": 3, "position": {"x": 1.5, "y": -2},
                                           "isMainUnit": true, "items": [{"type": 2, "value": 5, "dropRate": 50}]}],
                            "helicopterData": null, "unknown": 1})");
    MapData* first = MapUtils::GetMapData("7.1");
    ASSERT_NE(first, nullptr) << "a failed read is not kept";
    ASSERT_TRUE(first->enemyData.has_value());
    ASSERT_EQ(first->enemyData->size(), 1u);
    const EnemySpawnData& enemy = first->enemyData->front();
    EXPECT_EQ(enemy.id, 3);
    EXPECT_TRUE(enemy.isMainUnit);
    EXPECT_FLOAT_EQ(enemy.position.x, 1.5f);
    // The item type is stored as a number, and 2 reads as a coin.
    EXPECT_EQ(enemy.items, (std::vector<ItemDropData>{ItemDropData(ItemDropType::Coin, 5, 50)}));
    EXPECT_FALSE(first->bomberData.has_value()) << "a missing key is an absent list";
    EXPECT_FALSE(first->helicopterData.has_value()) << "so is a null one";
    ASSERT_TRUE(first->bossData.has_value());
    EXPECT_EQ(first->bossData->bossId, 1000);

    // The battle writes the bounties into the kept records; the next read of
    // the run gets that same object, not the file.
    first->enemyData->front().bounty = 9;
    // The file now has no enemies, so a second read from disk would be noticed: only the kept
    // object still has an enemy with the bounty of 9.
    WriteResource(path, R"({"enemyData": []})");
    MapData* second = MapUtils::GetMapData("7.1");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->enemyData->front().bounty, 9);

    // A single object where a list is expected makes the whole layout unreadable. This has its own
    // log text, separate from the one for a layout that was not found.
    WriteResource(std::string(StaticValue::PATH_JSON_MAP_ENEMY_DATA) + "7.2", R"({"enemyData": {"id": 1}})");
    EXPECT_EQ(MapUtils::GetMapData("7.2"), nullptr);
    EXPECT_TRUE(log.Contains("[GetMapData] Layout unreadable=7.2"));
    EXPECT_EQ(MapUtils::GetMapData("../7.1"), nullptr) << "an id never leaves the layout folder";
}

TEST_F(MapUtilsTest, MapTemplatesByStageId) {
    engine::LogCapture log;
    EXPECT_FALSE(MapUtils::GetMapPrefab("7.1"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[GetMapPrefab] Map not found=7.1"));
    WriteResource("Map/7.1", R"({"name": "Map 7.1"})");
    // The same id failed a moment ago. Finding it now shows that a missing map is looked up again
    // and not remembered.
    const engine::TemplateRef map = MapUtils::GetMapPrefab("7.1");
    EXPECT_EQ(map.path, "Map/7.1");
    engine::GameObject* go = map.Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Map 7.1");
}

// Every shipped layout reads and its records are fit for the map's coin split.
TEST_F(MapUtilsTest, ShippedLayoutsRead) {
    const auto folder = engine::Resources::Root() / "JSON" / "Map Enemy Data";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    int layouts = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Only the last extension is removed, so "1.1.json" gives the stage id "1.1" with its dot
        // intact.
        const std::string id = file.path().stem().string();
        SCOPED_TRACE(id);
        ASSERT_TRUE(MapUtils::ParseStageId(id).has_value());
        MapData* data = MapUtils::GetMapData(id);
        // The loop below reads through this pointer and its enemy list, so a layout that fails
        // here ends the test at once.
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->enemyData.has_value());
        std::set<int> zonesWithMainUnit, zones;
        for (size_t i = 0; i < data->enemyData->size(); ++i) {
            const EnemySpawnData& e = (*data->enemyData)[i];
            // An enemy's index must equal its position in the list, so a record moved by hand
            // needs its index changed too.
            EXPECT_EQ(e.index, static_cast<int>(i));
            EXPECT_GE(e.zoneId, 1);
            EXPECT_GE(e.packId, 1);
            zones.insert(e.zoneId);
            if (e.isMainUnit) zonesWithMainUnit.insert(e.zoneId);
        }
        // The second set holds the zones that have a main unit, so it can only be equal to or
        // smaller than the first. A zone present only in the first has enemies but no main unit.
        EXPECT_EQ(zones, zonesWithMainUnit) << "every zone has a main unit to clear it";
        ++layouts;
    }
    // An empty folder would otherwise pass, since the loop would have nothing to check.
    EXPECT_GE(layouts, 1);
    EXPECT_NE(MapUtils::GetMapData("1.1"), nullptr);
}

// A layout beyond the bounds is refused at load, with the file named, before
// the battle would build thousands of enemies or carry a position of infinity.
TEST_F(MapUtilsTest, ALayoutBeyondItsBoundsIsRefused) {
    // Builds a layout with the given number of enemies, all at the same place. The x coordinate is
    // passed as text so that a number no float can hold reaches the file exactly as written.
    auto enemies = [](int n, const std::string& x) {
        std::string s = R"({"enemyData": [)";
        // Commas go before every enemy but the first, which keeps the list valid JSON for any
        // count.
        for (int i = 0; i < n; ++i)
            s += (i ? "," : "") + std::string(R"({"index": )") + std::to_string(i) +
                 R"(, "id": 3, "zoneId": 1, "packId": 1, "position": {"x": )" + x + R"(, "y": 0}})";
        return s + "]}";
    };
    // Each text is well-formed JSON and breaks one bound only. 1e39 is above the largest float,
    // about 3.4e38, and 1e20 is too large for a whole-number level. The nested lists are balanced,
    // with 1 + 200 opening brackets against 201 closing ones, so depth is the only reason to
    // refuse them.
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {enemies(10000, "1"), "10000 enemies"},
        {enemies(1, "1e39"), "beyond float range"},
        {R"({"enemyData": [{"id": 3, "level": 1e20}]})", "out of range"},
        {"[" + std::string(200, '[') + std::string(201, ']'), "nested deeper"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every case gets its own id, 7.1 to 7.4, so the file name expected in the log belongs to
        // that case alone.
        const std::string id = "7." + std::to_string(++n);
        SCOPED_TRACE(id);
        WriteResource(std::string(StaticValue::PATH_JSON_MAP_ENEMY_DATA) + id, c.text);
        // A fresh capture per case keeps an earlier case's error from satisfying the checks below.
        engine::LogCapture log;
        EXPECT_EQ(MapUtils::GetMapData(id), nullptr);
        EXPECT_TRUE(log.Contains("Map Enemy Data/" + id)) << "the error names the file";
        EXPECT_TRUE(log.Contains(c.reason));
    }
    // The counterpart to the refusals: the same generator with 36 enemies and an ordinary
    // coordinate must load, which shows that the cases above fail for their bounds and not for the
    // way the text is built.
    WriteResource(std::string(StaticValue::PATH_JSON_MAP_ENEMY_DATA) + "7.9", enemies(36, "1"));
    EXPECT_NE(MapUtils::GetMapData("7.9"), nullptr) << "a stage as large as the shipped ones reads";
}
