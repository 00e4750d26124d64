/*
 * Sets up the ride in one pass: the boat is made, handed to the controller as player and as unit,
 * and then the equipped hero is made, activated and seated in it. Both templates are checked for
 * the component they must carry; a failed check logs the path or id, destroys whatever was made
 * and ends the setup there.
 */
#include "campaign/CustomMapRacingBoat.h"

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "campaign/Map.h"
#include "campaign/RubberBoat.h"
#include "core/DebugCustom.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerDudodData.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "engine/core/GameObject.h"
#include "player/Dudod.h"
#include "ui/BattleFlow.h"

REGISTER_COMPONENT(CustomMapRacingBoat)

void CustomMapRacingBoat::Init(Map* map) {
    if (!map || !GameController::Exists()) return;
    GameController* controller = GameController::Instance();
    // A map without a spawn point uses its own position and rotation instead.
    engine::Transform* spawn = map->playerSpawnPoint ? map->playerSpawnPoint.get() : map->transform();
    engine::GameObject* boatObj = boatPrefab.Instantiate(spawn->position());
    // Null covers both a template that gave no object and an object without a RubberBoat on it.
    RubberBoat* boat = boatObj ? boatObj->GetComponent<RubberBoat>() : nullptr;
    if (!boat) {
        DebugCustom::LogError("[CustomMapRacingBoat] No boat template: " + boatPrefab.path);
        if (boatObj) engine::GameObject::Destroy(boatObj);
        return;
    }
    boatObj->transform()->SetRotation(spawn->rotation());
    boat_ = boat;
    boat->autoMove = isBoatAutoMoveFirst;
    controller->SetPlayer(boat);
    controller->AddUnit(boatObj, boat);

    // With no hero equipped, id 0 is used.
    const int dudodId = BattleFlow::Equipment().dudodId.value_or(0);
    engine::GameObject* heroObj = GameResourcesUtils::GetDudodPrefab(dudodId).Instantiate();
    Dudod* hero = heroObj ? heroObj->GetComponent<Dudod>() : nullptr;
    if (!hero) {
        DebugCustom::LogError("[CustomMapRacingBoat] No hero template for id=" + std::to_string(dudodId));
        if (heroObj) engine::GameObject::Destroy(heroObj);
        return;
    }
    const int heroLevel = GameData::playerDudods ? GameData::playerDudods->GetDudodLevel(dudodId) : 1;
    hero->Active(dudodId, heroLevel, {0, 0});
    boat->GetIn(hero);
    // The camera follows the boat, which is the player's unit during the ride.
    if (CameraFollow* camera = CameraFollow::Find()) camera->SetTarget(boat->transform());
}
