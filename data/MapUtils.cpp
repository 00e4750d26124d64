/*
 * Answers questions about campaign stages: how ids such as "2.5" read, which stage comes next,
 * what the player has passed, what a stage pays and how its enemies are laid out. Ids are split
 * into map and stage numbers first, and ordering works on those numbers. The static stage table
 * and the player's progress are fetched from GameData on each call, so a reload is seen at once;
 * while either is not loaded, the queries log it and fall back to a neutral answer.
 * UnlockCampaignProgress is the one writer of progress. Enemy layouts are parsed and checked once
 * per stage, then served from a cache this class owns.
 */
#include "data/MapUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "data/EnumText.h"
#include "data/GameData.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace {
// Has to keep step with MapType, whose numbers run from 1: IsLastMap compares a map's number with
// this count directly.
constexpr int kMapCount = 4;         // members of MapType
// Also the number of pass flags a new progress entry gets, with the difficulty's number as the
// index.
constexpr int kDifficultyCount = 3;  // members of Difficulty
// Where the campaign starts, and the answer when there is no progress or no readable id to
// continue from.
const char* const kFirstStage = "1.1";
// The most a layout may place: far above any shipped stage (a few dozen
// enemies), far below what would exhaust memory when the stage is built.
constexpr size_t kMaxLayoutEnemies = 1000;
constexpr size_t kMaxLayoutPoints = 100;  // bomber and helicopter points each
constexpr size_t kMaxEnemyItems = 16;

// Empty when the layout keeps within the bounds, otherwise the problem.
std::string LayoutProblem(const MapData& d) {
    // The checks stop at the first problem, so a layout with several faults reports just one. An
    // absent part passes its checks.
    if (d.enemyData && d.enemyData->size() > kMaxLayoutEnemies)
        return std::to_string(d.enemyData->size()) + " enemies, the most is " + std::to_string(kMaxLayoutEnemies);
    // Positions are read without a range check (1e39 reads as infinity).
    auto finite = [](engine::Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    // The message names the enemy by the index field it carries, not by its place in the list.
    if (d.enemyData)
        for (const EnemySpawnData& e : *d.enemyData)
            if (!finite(e.position)) return "enemy " + std::to_string(e.index) + " stands beyond float range";
    if (d.bomberData)
        for (const BomberPointData& p : *d.bomberData)
            if (!finite(p.position)) return "a bomber point is beyond float range";
    if (d.helicopterData)
        for (const HelicopterPointData& p : *d.helicopterData)
            if (!finite(p.position)) return "a helicopter point is beyond float range";
    if (d.bossData && !finite(d.bossData->position)) return "the boss point is beyond float range";
    if (d.enemyData)
        for (const EnemySpawnData& e : *d.enemyData)
            if (e.items.size() > kMaxEnemyItems)
                return "enemy " + std::to_string(e.index) + " drops " + std::to_string(e.items.size()) +
                       " items, the most is " + std::to_string(kMaxEnemyItems);
    if (d.bomberData && d.bomberData->size() > kMaxLayoutPoints)
        return std::to_string(d.bomberData->size()) + " bomber points, the most is " + std::to_string(kMaxLayoutPoints);
    if (d.helicopterData && d.helicopterData->size() > kMaxLayoutPoints)
        return std::to_string(d.helicopterData->size()) + " helicopter points, the most is " +
               std::to_string(kMaxLayoutPoints);
    return {};
}

// A whole decimal number above 0, nothing else.
std::optional<int> ReadNumber(std::string_view text) {
    // The empty test has to come first, as front() on an empty view is undefined. A sign or a
    // space in front is refused here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text ("3a"), a number too big for int and 0 are all refused. Leading zeros pass, so
    // "01" reads as 1.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

std::string MakeStageId(int map, int stage) { return std::to_string(map) + "." + std::to_string(stage); }

// An enum can hold any number once it is cast or read from data, so the range is checked before
// the value is used as an index.
bool ValidDifficulty(Difficulty difficulty) {
    const int d = static_cast<int>(difficulty);
    return d >= 0 && d < kDifficultyCount;
}

// Borrowed from GameData's shared_ptr: use it within the call and do not keep it, since a reload
// may free the collection.
const _PlayerCampaignStageProgressData* Progress() {
    if (!GameData::playerCampaignStageProgress) DebugCustom::LogError("[MapUtils] Stage progress not loaded");
    return GameData::playerCampaignStageProgress.get();
}

const _StaticCampaignStageData* StageTable() {
    if (!GameData::staticCampaignStageData) DebugCustom::LogError("[MapUtils] Stage table not loaded");
    return GameData::staticCampaignStageData.get();
}

// Flags beyond the known difficulties are ignored, and a shorter list is counted as it is: {true,
// true, false, true} gives 2.
int CountTrue(const std::vector<bool>& flags) {
    const size_t n = std::min<size_t>(flags.size(), kDifficultyCount);
    return static_cast<int>(std::count(flags.begin(), flags.begin() + static_cast<std::ptrdiff_t>(n), true));
}

// The next-stage rule on numbers that read.
std::string NextOf(const MapUtils::StageNumber& s) {
    const auto map = static_cast<MapType>(s.map);
    // Compares a stage number with a count of table records, which holds only while a map's stages
    // run from 1 without gaps or repeats. If map 1 has 8 stages, "1.8" leads to "2.1" and "1.3" to
    // "1.4". With no table the count is 0, which no stage number equals, so the stage just goes up
    // by one.
    if (s.stage == MapUtils::GetNumberOfStage(map)) {
        // The end of the campaign answers itself, so a caller can spot it by the id not changing.
        if (MapUtils::IsLastMap(map)) return MakeStageId(s.map, s.stage);
        return MakeStageId(s.map + 1, 1);
    }
    return MakeStageId(s.map, s.stage + 1);
}

// Compares ids as text, and the first match wins. The result points into the static table, so the
// caller does not own it.
const StaticCampaignStageData* FirstStageRecord(const std::string& stageId) {
    const _StaticCampaignStageData* table = StageTable();
    if (table == nullptr) return nullptr;
    for (const auto& stage : *table)
        if (stage.stageNameId == stageId) return &stage;
    // An unknown stage is not logged; only a table that is not loaded is.
    return nullptr;
}
}  // namespace

// Reads the map before the first dot and the stage after the last one: "2.5" gives 2 and 5, and in
// "1.9.3" the middle is ignored, giving 1 and 3. Whether such a map or stage exists is not
// checked, so "7.2" reads too.
std::optional<MapUtils::StageNumber> MapUtils::ParseStageId(const std::string& stageId) {
    const size_t first = stageId.find('.');
    const size_t last = stageId.rfind('.');
    // If there is a first dot there is a last one, so one test covers both. With the dot at the
    // very end, as in "3.", the stage text is empty and ReadNumber refuses it.
    if (first == std::string::npos) return std::nullopt;
    const std::string_view text(stageId);
    const auto map = ReadNumber(text.substr(0, first));
    const auto stage = ReadNumber(text.substr(last + 1));
    if (!map || !stage) return std::nullopt;
    return StageNumber{*map, *stage};
}

// The number is cast without a range check, so "7.1" answers a MapType that has no name. An id
// that does not read answers the first map, which only the log tells apart from a real one.
MapType MapUtils::GetMapType(const std::string& stageId) {
    if (const auto s = ParseStageId(stageId)) return static_cast<MapType>(s->map);
    DebugCustom::LogError("[GetMapType] Invalid stage id=" + stageId);
    return MapType::Map_1_Desert;
}

std::string MapUtils::GetMapName(MapType mapType) {
    switch (mapType) {
        case MapType::Map_1_Desert: return "STORM DESERT";
        case MapType::Map_2_Lab: return "MUTANT LAB";
        case MapType::Map_3_Jungle: return "SILENT JUNGLE";
        default: return "";
    }
}

// Walks the whole table and parses each id on every call. Records whose id does not read are
// skipped silently.
int MapUtils::GetNumberOfStage(MapType map) {
    const _StaticCampaignStageData* table = StageTable();
    if (table == nullptr) return 0;
    int count = 0;
    for (const auto& stage : *table) {
        const auto s = ParseStageId(stage.stageNameId);
        if (s && s->map == static_cast<int>(map)) ++count;
    }
    return count;
}

// Without a stage table the count is 0, so no stage counts as the last.
bool MapUtils::IsLastStageInMap(const std::string& stageId) {
    const auto s = ParseStageId(stageId);
    if (!s) {
        DebugCustom::LogError("[IsLastStageInMap] Invalid stage id=" + stageId);
        return false;
    }
    return s->stage == GetNumberOfStage(static_cast<MapType>(s->map));
}

bool MapUtils::IsLastMap(MapType mapType) { return static_cast<int>(mapType) == kMapCount; }

// Difficulties are numbered from 0, hence the + 1 that IsLastMap does without.
bool MapUtils::IsLastDifficulty(Difficulty difficulty) { return static_cast<int>(difficulty) + 1 == kDifficultyCount; }

// Looks at the id alone; the difficulty in the stage data plays no part.
std::string MapUtils::GetNextStage(const StageData& currentStage) {
    const auto s = ParseStageId(currentStage.id);
    if (!s) {
        DebugCustom::LogError("[GetNextStage] Invalid stage id=" + currentStage.id);
        return kFirstStage;
    }
    return NextOf(*s);
}

std::string MapUtils::GetCurrentProgressStageId() {
    const _PlayerCampaignStageProgressData* progress = Progress();
    if (progress == nullptr || progress->empty()) return kFirstStage;
    // The stage after the furthest one passed: a stage skipped earlier and
    // passed late never moves the frontier back. An entry whose id does not
    // read cannot be continued from.
    std::optional<StageNumber> furthest;
    // An entry counts as passed by being there, whatever its flags say. That fits
    // UnlockCampaignProgress, which adds an entry only together with a passed difficulty.
    for (const auto& [id, flags] : *progress) {
        const auto s = ParseStageId(id);
        if (!s) {
            DebugCustom::LogError("[GetCurrentProgressStageId] Invalid stage id=" + id);
            continue;
        }
        // Map first, then stage, both as numbers: "1.10" comes after "1.9", while comparing the
        // text would put it before. With "1.2" and "1.5" passed, the furthest is "1.5".
        if (!furthest || s->map > furthest->map || (s->map == furthest->map && s->stage > furthest->stage))
            furthest = s;
    }
    return furthest ? NextOf(*furthest) : kFirstStage;
}

bool MapUtils::IsStagePassed(const std::string& stageId, Difficulty difficulty) {
    if (!ValidDifficulty(difficulty)) {
        DebugCustom::LogError("[IsStagePassed] Invalid difficulty=" + EnumText(difficulty));
        return false;
    }
    const _PlayerCampaignStageProgressData* progress = Progress();
    if (progress == nullptr) return false;
    const std::vector<bool>* flags = progress->Find(stageId);
    const auto d = static_cast<size_t>(difficulty);
    // The order matters: the pointer and the length are tested before the flag is read, as an
    // entry may hold fewer flags than there are difficulties. A missing flag means not passed.
    return flags != nullptr && d < flags->size() && (*flags)[d];
}

// One star for each difficulty passed, so 0 to 3.
int MapUtils::GetNumberOfStar(const std::string& stageId) {
    const _PlayerCampaignStageProgressData* progress = Progress();
    if (progress == nullptr) return 0;
    const std::vector<bool>* flags = progress->Find(stageId);
    return flags == nullptr ? 0 : CountTrue(*flags);
}

// Adds up the stars of the map's stages found in the progress. Ids that do not read are passed
// over without a log line.
int MapUtils::GetNumberOfStar(MapType map) {
    const _PlayerCampaignStageProgressData* progress = Progress();
    if (progress == nullptr) return 0;
    int stars = 0;
    for (const auto& [id, flags] : *progress) {
        const auto s = ParseStageId(id);
        if (s && s->map == static_cast<int>(map)) stars += CountTrue(flags);
    }
    return stars;
}

// One step above the hardest difficulty passed, even if an easier one was skipped. {true, false,
// false} gives 0 + 1 = 1; {true, true, true} gives 3, held down to 2. An entry with no flag set
// starts from -1 and so gives 0.
Difficulty MapUtils::GetHighestPlayableDifficulty(const std::string& stageId) {
    const _PlayerCampaignStageProgressData* progress = Progress();
    const std::vector<bool>* flags = progress == nullptr ? nullptr : progress->Find(stageId);
    if (flags == nullptr) return Difficulty::Normal;
    int highest = -1;
    for (int d = 0; d < kDifficultyCount && d < static_cast<int>(flags->size()); ++d)
        if ((*flags)[static_cast<size_t>(d)]) highest = d;
    return static_cast<Difficulty>(std::min(highest + 1, kDifficultyCount - 1));
}

// All refusals come before the first change, so a rejected call leaves the progress as it was.
void MapUtils::UnlockCampaignProgress(const StageData& stageData) {
    if (!ValidDifficulty(stageData.difficulty)) {
        DebugCustom::LogError("[UnlockCampaignProgress] Invalid difficulty=" + EnumText(stageData.difficulty) +
                              ", stage=" + stageData.id);
        return;
    }
    if (!ParseStageId(stageData.id)) {
        // Recording it would put an id in the progress that nothing can continue from.
        DebugCustom::LogError("[UnlockCampaignProgress] Invalid stage id=" + stageData.id);
        return;
    }
    // Taken straight from GameData because Progress() answers a const pointer, and so that the log
    // line can name the stage.
    _PlayerCampaignStageProgressData* progress = GameData::playerCampaignStageProgress.get();
    if (progress == nullptr) {
        DebugCustom::LogError("[UnlockCampaignProgress] Stage progress not loaded, stage=" + stageData.id);
        return;
    }
    // Replaying a passed stage ends here, without another Save.
    if (IsStagePassed(stageData.id, stageData.difficulty)) return;
    const auto d = static_cast<size_t>(stageData.difficulty);
    if (std::vector<bool>* flags = progress->Find(stageData.id)) {
        // Widened before the write: a list of one flag has no place for index 2. The new flags
        // start as not passed.
        if (flags->size() < kDifficultyCount) flags->resize(kDifficultyCount, false);
        (*flags)[d] = true;
    } else {
        std::vector<bool> added(kDifficultyCount, false);
        added[d] = true;
        progress->Set(stageData.id, std::move(added));
    }
    progress->Save();
}

// Null has three causes: no table, no such stage, or no list for the difficulty; only the second
// is silent. The list belongs to the static table, so callers must not free it.
const std::vector<RewardData>* MapUtils::GetFirstTimeRewards(const std::string& stageId, Difficulty difficulty) {
    const StaticCampaignStageData* stage = FirstStageRecord(stageId);
    if (stage == nullptr) return nullptr;
    const std::vector<RewardData>* list = stage->firstTimeRewards.Find(difficulty);
    if (list == nullptr)
        DebugCustom::LogError("[GetFirstTimeRewards] No rewards for difficulty=" + EnumText(difficulty) +
                              ", stage=" + stageId);
    return list;
}

// Same lookup and same null cases as GetFirstTimeRewards, on the stage's other reward list.
const std::vector<RewardData>* MapUtils::GetStaticRewards(const std::string& stageId, Difficulty difficulty) {
    const StaticCampaignStageData* stage = FirstStageRecord(stageId);
    if (stage == nullptr) return nullptr;
    const std::vector<RewardData>* list = stage->rewards.Find(difficulty);
    if (list == nullptr)
        DebugCustom::LogError("[GetStaticRewards] No rewards for difficulty=" + EnumText(difficulty) +
                              ", stage=" + stageId);
    return list;
}

// The id goes into the path as it stands, without being parsed. A missing map answers an empty
// reference.
engine::TemplateRef MapUtils::GetMapPrefab(const std::string& stageId) {
    const std::string path = "Map/" + stageId;
    if (!engine::Template::Exists(path)) {
        DebugCustom::LogError("[GetMapPrefab] Map not found=" + stageId);
        return {};
    }
    return engine::TemplateRef{path};
}

// The cache keeps ownership, and callers get the very object it holds: whatever they write into
// it, such as an enemy's bounty, is still there at the next request for that stage. The object
// stays in place as the cache grows, because each layout sits behind its own unique_ptr. Failures
// are not cached, so a bad layout is read and logged again on each request.
MapData* MapUtils::GetMapData(const std::string& nameId) {
    auto& cache = mapDatas();
    if (std::unique_ptr<MapData>* kept = cache.Find(nameId)) return kept->get();
    const std::string path = std::string(StaticValue::PATH_JSON_MAP_ENEMY_DATA) + nameId;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        DebugCustom::LogError("[GetMapData] Layout not found=" + nameId);
        return nullptr;
    }
    std::string error;
    std::optional<MapData> parsed = ReadLayout(*text, &error);
    if (!parsed) {
        DebugCustom::LogError("[GetMapData] Layout unreadable=" + nameId + " (" + path + "): " + error);
        return nullptr;
    }
    return cache.Set(nameId, std::make_unique<MapData>(std::move(*parsed))).get();
}

// Needs neither the cache nor the resources, so any layout text can be checked with it. The bounds
// are tested only after the text has parsed, and a layout that breaks one is refused whole.
// `error` may be null, and it is written only on failure.
std::optional<MapData> MapUtils::ReadLayout(std::string_view text, std::string* error) {
    std::string problem;
    std::optional<MapData> parsed = jsonio::Parse<MapData>(text, &problem);
    if (parsed) problem = LayoutProblem(*parsed);
    if (problem.empty()) return parsed;
    if (error) *error = problem;
    return std::nullopt;
}

// Frees the cached layouts, so pointers from GetMapData must not be used afterwards.
void MapUtils::ResetForTests() { mapDatas().Clear(); }

// A static inside the function is built at first use, so it does not depend on the order in which
// other files' globals start.
Dictionary<std::string, std::unique_ptr<MapData>>& MapUtils::mapDatas() {
    static Dictionary<std::string, std::unique_ptr<MapData>> cache;
    return cache;
}
