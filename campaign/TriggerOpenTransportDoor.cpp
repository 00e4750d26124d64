/*
 * Takes the hero through a door in steps, with flags that say which step is running. Start notes
 * where both doors stand closed and begins the opening; Update slides the doors and arms the
 * trigger once the first is open. The hero's entry then opens the end door at once and hands the
 * move and the closing to the fader's callbacks.
 */
#include "campaign/TriggerOpenTransportDoor.h"

#include "battle/BaseUnit.h"
#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/ICampaignMap.h"
#include "campaign/SpawnerUtils.h"
#include "campaign/TriggerUtils.h"
#include "core/DebugCustom.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "ui/SceneFading.h"

REGISTER_COMPONENT(TriggerOpenTransportDoor)

namespace {
// A missing reference gives the origin, so callers that need a real point test the reference
// first.
engine::Vector2 At(const engine::Ref<engine::Transform>& t) {
    if (!t) return {};
    const engine::Vector3 p = t->position();
    return {p.x, p.y};
}
}  // namespace

void TriggerOpenTransportDoor::Start() {
    // Kept off while the door slides; Update enables it when the opening ends.
    triggerPlayerEnter_ = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (triggerPlayerEnter_)
        triggerPlayerEnter_->SetEnabled(false);
    else
        DebugCustom::LogError("[TriggerOpenTransportDoor] No box collider");
    // Both positions must be read before a door moves: the end door's is the target it slides back
    // to after it has been opened.
    startDoorClosedPosition_ = At(startDoor);
    endDoorClosedPosition_ = At(endDoor);
    isOpeningDoor = true;
    SpawnerUtils::PlaySfx("sfx_door_open");
}

void TriggerOpenTransportDoor::Update() {
    // The speed is per second, so a frame of 0.02 s moves a door by 0.04.
    const float step = kDoorSpeed * engine::Time::deltaTime;
    if (isOpeningDoor) {
        // Without an open point the target is where the door already stands, so the slide ends at
        // once and the trigger is still armed.
        const engine::Vector2 open = startDoorOpenPosition ? At(startDoorOpenPosition) : startDoorClosedPosition_;
        if (SpawnerUtils::SlideDoor(startDoor.get(), open, step)) {
            isOpeningDoor = false;
            if (triggerPlayerEnter_ && !used_) triggerPlayerEnter_->SetEnabled(true);
        }
    }
    // The flag is tested first, so the end door is left alone until CloseDestinationDoor sets it.
    if (isClosingDoor && SpawnerUtils::SlideDoor(endDoor.get(), endDoorClosedPosition_, step)) isClosingDoor = false;
}

void TriggerOpenTransportDoor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (used_ || isOpeningDoor || !TriggerUtils::IsPlayerRoot(other)) return;
    used_ = true;
    if (triggerPlayerEnter_) triggerPlayerEnter_->SetEnabled(false);
    LoadObjects();
    if (endDoor && endDoorOpenPosition) {
        // The points supply only x and y; the door keeps its own z.
        const engine::Vector3 p = endDoor->position();
        const engine::Vector2 open = At(endDoorOpenPosition);
        endDoor->SetPosition({open.x, open.y, p.z});
    }
    // Without a fader (a bare test scene) the passage happens at once.
    if (SceneFading* fader = SceneFading::Instance()) {
        fader->FadePingPongBlackAlpha(
            kFadingTime, [this] { MovePlayerUpstairs(); }, [this] { CloseDestinationDoor(); });
    } else {
        // Same order as the fader's callbacks: the hero is moved first, then the door starts to
        // close.
        MovePlayerUpstairs();
        CloseDestinationDoor();
    }
}

void TriggerOpenTransportDoor::LoadObjects() {
    for (const auto& o : objectsHide)
        if (o) o->SetActive(false);
    for (const auto& o : objectsShow)
        if (o) o->SetActive(true);
}

void TriggerOpenTransportDoor::MovePlayerUpstairs() {
    GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
    BaseUnit* hero = controller ? controller->Player() : nullptr;
    DebugCustom::Log("[TriggerOpenTransportDoor] The hero goes upstairs");
    if (hero && playerPoint) {
        const engine::Vector2 to = At(playerPoint);
        hero->transform()->SetPosition({to.x, to.y, hero->transform()->position().z});
        // Clears the speed he came in with, so it does not carry him off the arrival point.
        if (engine::Rigidbody2D* body = hero->Rigid()) body->SetVelocity({0, 0});
    }
    // The order matters: the map's default margins are put back first, and the upstairs wall then
    // sets the left limit over them.
    if (controller)
        if (ICampaignMap* map = controller->CampaignMap()) map->SetDefaultMapMargin();
    if (CameraFollow* camera = CameraFollow::Find(); camera && wallLockLeftUpstairs)
        camera->SetMarginLeft(wallLockLeftUpstairs->transform()->position().x);
}

void TriggerOpenTransportDoor::CloseDestinationDoor() {
    // Only starts the closing; Update does the sliding over the following frames.
    isClosingDoor = true;
    SpawnerUtils::PlaySfx("sfx_door_close");
}
