/*
 * Makes its boat at this object's place in Start and keeps it parked until the hero touches the
 * trigger. Contact then seats the hero and starts the boat, which already knows its stop point.
 */
#include "campaign/CustomMapTranportBoat.h"

#include "battle/GameController.h"
#include "campaign/RubberBoat.h"
#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "player/Dudod.h"

REGISTER_COMPONENT(CustomMapTranportBoat)

void CustomMapTranportBoat::Start() {
    engine::GameObject* obj = boatPrefab.Instantiate(transform()->position());
    RubberBoat* made = obj ? obj->GetComponent<RubberBoat>() : nullptr;
    if (!made) {
        DebugCustom::LogError("[CustomMapTranportBoat] No boat template: " + boatPrefab.path);
        if (obj) engine::GameObject::Destroy(obj);
        return;
    }
    obj->transform()->SetRotation(transform()->rotation());
    made->playerStopPoint = stopPoint.get();
    // The boat must wait for its passenger; StartMove in the trigger handler sets it off.
    made->autoMove = false;
    boat = made;
    if (GameController::Exists()) GameController::Instance()->AddUnit(obj, made);
}

void CustomMapTranportBoat::OnTriggerEnter2D(engine::Collider2D* other) {
    // The tag is read from the root, so a collider on a child of the hero counts too.
    if (!other || !other->transform()->root()->gameObject()->CompareTag(StaticValue::TAG_PLAYER)) return;
    RubberBoat* ride = boat.get();
    if (!ride || !GameController::Exists()) return;
    // The cast gives null when there is no player or when the player's unit is not a Dudod.
    auto* hero = dynamic_cast<Dudod*>(GameController::Instance()->Player());
    // A hero already seated (the boat itself is tagged "Player" then) boards
    // nothing new.
    if (!hero || hero->isOnVehicle) return;
    // Boarding switches this trigger's object off.
    gameObject()->SetActive(false);
    ride->GetIn(hero);
    ride->StartMove();
}
