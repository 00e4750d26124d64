/*
 * Looks for the first reason a stage cannot be played and gives it back as text, empty text
 * meaning none was found. The map check gathers the zone ids and pack numbers the map offers, then
 * holds the layout's enemies against both sets; the hero check looks for a template and for stats.
 * Problem runs them in that order and stops at the first fault. Refuse takes such a text, logs it
 * at once and leaves the popup and the way back to the menu to a scheduled call.
 */
#include "campaign/StageStartCheck.h"

#include <charconv>
#include <set>
#include <vector>

#include "campaign/Map.h"
#include "campaign/MapTriggerPoint.h"
#include "campaign/Zone.h"
#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/MapData.h"
#include "data/ProfileManager.h"
#include "data/SO_BaseUnitStats.h"
#include "data/StatAssetCache.h"
#include "data/UserProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Template.h"
#include "engine/text/Localization.h"
#include "hud/UIController.h"
#include "player/Dudod.h"
#include "ui/Popup.h"
#include "ui/SceneFading.h"

namespace {
// The pack a load-next-pack point spawns: its object name, as the point reads it.
int PackOf(const MapTriggerPoint& point) {
    // The name counts only when the whole of it is a number: "3" gives pack 3, while "3b" stops
    // before the end and an empty name fails to parse, so both fall back to nextZoneId.
    const std::string& name = point.gameObject()->name;
    int pack = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pack);
    return ec == std::errc() && end == name.data() + name.size() ? pack : point.nextZoneId;
}
}  // namespace

std::string StageStartCheck::MapProblem(const Map* map, const MapData* layout) {
    if (!map) return "the map cannot be read";
    if (!layout) return "the enemy layout cannot be read";
    std::set<int> zones;
    for (const auto& zone : map->mainZones)
        if (zone) zones.insert(zone->id);
    // Tested before the enemies, so the report names the map; otherwise the first enemy would be
    // blamed for its zone.
    if (zones.empty()) return "the map has no main zones";
    std::set<int> packs = {1};  // spawned as the battle starts
    std::vector<MapTriggerPoint*> points;
    map->gameObject()->GetComponentsInChildren<MapTriggerPoint>(points, true);
    for (const MapTriggerPoint* p : points)
        if (p->triggerType == MapTriggerPointType::LoadNextEnemyPack) packs.insert(PackOf(*p));
    if (!layout->enemyData) return "the layout places no enemies";
    // The first misfit ends the search. With zones {1, 2} and packs {1, 3}, an enemy in zone 2 and
    // pack 3 passes, one in zone 4 fails on its zone, and one in zone 2 and pack 2 fails on its
    // pack.
    for (const EnemySpawnData& e : *layout->enemyData) {
        const std::string which = "enemy " + std::to_string(e.index);
        if (!zones.count(e.zoneId)) return which + " is in zone " + std::to_string(e.zoneId) + ", not a main zone";
        if (!packs.count(e.packId))
            return which + " is in pack " + std::to_string(e.packId) + ", which no point of the map spawns";
    }
    return {};
}

std::string StageStartCheck::HeroProblem(int heroId, int level) {
    const std::string hero = "hero " + std::to_string(heroId);
    if (!engine::Template::Exists(GameResourcesUtils::GetDudodPrefabPath(heroId))) return hero + " has no template";
    // The path depends on the level as well as the id, so a hero whose template exists is still
    // refused when that one level has no stats.
    const std::string stats = StatAssetCache::FormatPath(Dudod::kStatsPathFormat, {heroId, level});
    if (!SO_BaseUnitStats::Load(stats))
        return hero + " at level " + std::to_string(level) + " has no readable stats (" + stats + ")";
    return {};
}

// Both pointers may be null, since MapProblem tests them before anything reads them.
std::string StageStartCheck::Problem(const Map* map, const MapData* layout) {
    std::string problem = MapProblem(map, layout);
    if (!problem.empty()) return problem;
    // The hero the battle would build, as GameController::CreatePlayer picks it.
    ::UserProfile* profile = ProfileManager::UserProfile();
    // With no profile hero 0 is checked, and with no hero data level 1, so the check gives an
    // answer in either case.
    const int heroId = profile ? static_cast<int>(profile->dudodId) : 0;
    const int level = GameData::playerDudods ? GameData::playerDudods->GetDudodLevel(heroId) : 1;
    return HeroProblem(heroId, level);
}

// The scheduled lambdas capture nothing, so the strings passed in need not outlive this call.
void StageStartCheck::Refuse(engine::Component* owner, const std::string& stageId, const std::string& problem) {
    DebugCustom::LogError("[Campaign] Stage " + stageId + " cannot be played: " + problem);
    // The HUD (and its booster screen) is built after the mode starts.
    engine::Scheduler::Get().Invoke(owner, "RefuseStage", 0, -1, [] {
        if (UIController::Exists()) UIController::Instance()->gameObject()->SetActive(false);
        Popup::Instance()->Show(engine::Localization::GetTranslation(kTermContent),
                                engine::Localization::GetTranslation(kTermTitle), PopupType::Ok, [] {
                                    // The fade is optional: without a fader the menu is loaded
                                    // directly, so OK leads out either way.
                                    if (SceneFading* fader = SceneFading::Instance())
                                        fader->FadeOutAndLoadScene(StaticValue::SCENE_MENU, true, 2);
                                    else
                                        engine::SceneManager::LoadScene(StaticValue::SCENE_MENU);
                                });
    });
}
