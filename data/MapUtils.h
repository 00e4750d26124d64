#pragma once
// Stage ids and everything read from them: next stage and progress frontier,
// passed flags and stars, the highest difficulty open, recording a pass, a
// stage's rewards, its map template and its enemy layout.
//
// A stage id is the map number, ".", and the stage's number in the map, both
// decimal ("1.1" is the first stage). An id that does not read so (no ".",
// a part that is not a whole number above 0) is logged and answered
// neutrally: it belongs to no map, has no stars and is never passed; a stored
// progress entry with such an id is skipped by the frontier.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/Difficulty.h"
#include "data/MapData.h"
#include "data/MapType.h"
#include "data/RewardData.h"
#include "data/StageData.h"
#include "engine/core/TemplateRef.h"

class MapUtils {
public:
    MapUtils() = delete;

    // The map and stage numbers of a well-formed id.
    struct StageNumber {
        int map = 0;
        int stage = 0;
    };
    static std::optional<StageNumber> ParseStageId(const std::string& stageId);

    // The map number of the id; Map_1_Desert (logged) for an id that does not read.
    static MapType GetMapType(const std::string& stageId);
    // "STORM DESERT", "MUTANT LAB", "SILENT JUNGLE"; the empty text for other maps.
    static std::string GetMapName(MapType mapType);
    // The stages of that map in the stage table.
    static int GetNumberOfStage(MapType map);
    static bool IsLastStageInMap(const std::string& stageId);
    static bool IsLastMap(MapType mapType);
    static bool IsLastDifficulty(Difficulty difficulty);

    // The stage after it: the next of its map, stage 1 of the next map after
    // the last stage of a map, itself after the last stage of the last map.
    // "1.1" (logged) for an id that does not read.
    static std::string GetNextStage(const StageData& currentStage);
    // The stage after the furthest one passed (a stage passed late never
    // moves it back); "1.1" with no progress.
    static std::string GetCurrentProgressStageId();

    static bool IsStagePassed(const std::string& stageId, Difficulty difficulty);
    static int GetNumberOfStar(const std::string& stageId);
    static int GetNumberOfStar(MapType map);
    // One above the highest difficulty passed, at most Crazy; Normal when none.
    static Difficulty GetHighestPlayableDifficulty(const std::string& stageId);

    // Marks the stage passed at the difficulty (added last when new) and saves
    // the stage progress; nothing at all when it was passed already.
    static void UnlockCampaignProgress(const StageData& stageData);

    // The stage table's own lists (callers that grant them grant a copy);
    // nullptr when the stage or its difficulty has none.
    static const std::vector<RewardData>* GetFirstTimeRewards(const std::string& stageId, Difficulty difficulty);
    static const std::vector<RewardData>* GetStaticRewards(const std::string& stageId, Difficulty difficulty);

    // The map template "Map/" + stage id; empty (logged) when there is none.
    static engine::TemplateRef GetMapPrefab(const std::string& stageId);

    // The enemy layout "JSON/Map Enemy Data/" + id, read once and kept for the
    // run: every call gives the same object, and what one battle writes into
    // it the next one finds. nullptr (logged, not kept) when the layout is
    // missing or does not read.
    static MapData* GetMapData(const std::string& nameId);
    // A layout's text read and checked against the bounds; nullopt and the
    // problem in *error when it is not a layout or exceeds them.
    static std::optional<MapData> ReadLayout(std::string_view text, std::string* error = nullptr);

    // Forgets the kept layouts (tests).
    static void ResetForTests();

private:
    static Dictionary<std::string, std::unique_ptr<MapData>>& mapDatas();
};
