/*
 * Applies an arena's setup and passes a wave's units to its spawn locations. Init numbers the
 * locations and sets the camera limits. The caller then asks which ids can take a kind, queues the
 * unit under one of them and calls Spawn to start the queues.
 */
#include "survival/MapSurvival.h"

#include "battle/CameraFollow.h"

REGISTER_COMPONENT(MapSurvival)

void MapSurvival::Init() {
    SetLocationId();
    SetDefaultMapMargin();
}

void MapSurvival::SetLocationId() {
    // Ids are list indexes, and an empty slot still uses up its number: with slot 1 empty, the
    // others are 0 and 2.
    for (size_t i = 0; i < locations.size(); ++i)
        if (locations[i]) locations[i]->id = static_cast<int>(i);
}

void MapSurvival::SetDefaultMapMargin() {
    CameraFollow* camera = CameraFollow::Find();
    if (!camera) return;
    if (marginTop) camera->SetMarginTop(marginTop->position().y);
    if (marginLeft) camera->SetMarginLeft(marginLeft->position().x);
    if (marginRight) camera->SetMarginRight(marginRight->position().x);
    if (marginBottom) camera->SetMarginBottom(marginBottom->position().y);
}

std::vector<int> MapSurvival::GetLocationCanSpawnUnit(SurvivalEnemy unit) const {
    std::vector<int> ids;
    for (const auto& l : locations)
        if (l && l->Accepts(unit) && !l->isSpawning) ids.push_back(l->id);
    return ids;
}

bool MapSurvival::HasLocationFor(SurvivalEnemy unit) const {
    for (const auto& l : locations)
        if (l && l->Accepts(unit)) return true;
    return false;
}

void MapSurvival::AddUnitToSpawnLocation(SurvivalEnemy enemy, int locationId, int minLevelUnit, int maxLevelUnit) {
    for (const auto& l : locations)
        if (l && l->id == locationId) l->AddUnit(enemy, minLevelUnit, maxLevelUnit);
}

void MapSurvival::Spawn() {
    for (const auto& l : locations)
        if (l && l->CanSpawn()) l->Spawn();
}
