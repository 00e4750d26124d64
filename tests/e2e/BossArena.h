#pragma once
// A boss fight on its own: the hero carries the gun the stage recommends and
// starts at the door of the boss's arena, so a fight is tried without first
// playing the zones before it.
#include <string>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "bosses/TriggerPointBoss.h"
#include "campaign/CampaignModeController.h"
#include "campaign/Map.h"
#include "campaign/RubberBoat.h"
#include "data/GameData.h"
#include "data/ProfileManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace boss_arena {

// Before the battle: the stage's recommended gun on Normal, owned at its
// level and carried as the normal gun.
inline bool GiveRecommendedGun(const std::string& stage) {
    ::UserProfile* profile = ProfileManager::UserProfile();
    if (!profile || !GameData::playerGuns || !GameData::staticRecommendGunData) return false;
    const StaticRecommendGunData* perStage = GameData::staticRecommendGunData->Find(Difficulty::Normal);
    const SimpleGunData* found = perStage ? perStage->Find(stage) : nullptr;
    if (!found) return false;
    const SimpleGunData gun = *found;
    if (!GameData::playerGuns->Find(gun.id)) GameData::playerGuns->ReceiveNewGun(gun.id);
    while (GameData::playerGuns->GetGunLevel(gun.id) < gun.level) GameData::playerGuns->IncreaseGunLevel(gun.id);
    profile->gunNormalId.Set(gun.id);
    return true;
}

// Once the battle has started: the hero stands a few steps before the zone
// of the arena, which he then walks into as after the zones before. Boat
// stages ride their course and are left alone. True once done (or nothing
// to do).
inline bool MoveHeroToArena() {
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    if (!gc || !gc->IsGameStarted()) return false;
    BaseUnit* hero = gc->Player();
    auto* trigger = engine::World::Get().FindObjectOfType<TriggerPointBoss>();
    if (!hero || !trigger) return true;
    if (dynamic_cast<RubberBoat*>(hero)) return true;
    const engine::Vector3 door = trigger->transform()->position();
    const engine::Vector3 at = hero->transform()->position();
    hero->transform()->SetPosition({door.x - 5.5f, door.y + 0.5f, at.z});
    if (auto* mode = dynamic_cast<CampaignModeController*>(gc->modeController.get()); mode && mode->GetMap())
        mode->GetMap()->SetDefaultMapMargin();
    return true;
}

}  // namespace boss_arena
