/*
 * InitMode sets up the camera and the map, then leaves the start of the battle to StartGame,
 * reached through the SelectBoosterDone event or through a zero-delay Invoke. StartGame creates
 * the player unit, hands it to the GameController and the camera, and posts GameStart last, so
 * listeners find the player in place and the flags set. The started_ flag lets this happen once
 * per component.
 */
#include "testkit/StandInModeController.h"

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(StandInModeController)

void StandInModeController::InitMode() {
    if (CameraFollow* follow = CameraFollow::Find())
        follow->SetCameraSize(cameraSize);
    else if (engine::Camera* camera = engine::Camera::main())
        camera->orthographicSize = cameraSize;
    if (!mapTemplate.path.empty()) mapTemplate.Instantiate();
    DebugCustom::Log("[StandInMode] " + modeName + " battle set up");
    if (waitForBoosterChoice) {
        EventDispatcher::Instance()->RegisterListener(
            EventID::SelectBoosterDone, [this](EventDispatcher::Sender) { StartGame(); }, this);
        // The event alone starts the battle here; without this return the Invoke below would start
        // it before the choice.
        return;
    }
    // After every Start of the scene: the root has reset its flags by then.
    Invoke("StartGame", 0, [this] { StartGame(); });
}

void StandInModeController::StartGame() {
    if (started_) return;
    // Set before the player is created, so a template without a unit is reported once and not
    // tried again.
    started_ = true;
    GameController* controller = GameController::Instance();
    engine::GameObject* obj = playerTemplate.Instantiate({playerSpawnPoint.x, playerSpawnPoint.y, 0});
    BaseUnit* unit = obj ? obj->GetComponent<BaseUnit>() : nullptr;
    if (!unit) {
        DebugCustom::LogError("[StandInMode] No player unit in template=" + playerTemplate.path);
        return;
    }
    unit->Active(0, playerLevel, playerSpawnPoint);
    if (engine::Rigidbody2D* body = unit->Rigid()) body->SetSimulated(true);
    controller->SetPlayer(unit);
    if (CameraFollow* follow = CameraFollow::Find()) follow->target = unit->transform();
    controller->AddUnit(obj, unit);
    controller->SetIsGameStarted(true);
    controller->SetIsPaused(false);
    EventDispatcher::Instance()->PostEvent(EventID::GameStart, this);
}

void StandInModeController::EndGame(bool isWin) {
    DebugCustom::Log(std::string("[StandInMode] ") + modeName + " battle ended isWin=" + (isWin ? "true" : "false"));
}
