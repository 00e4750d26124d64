/*
 * Eases this object towards a point `offset` to the left of the player's unit, following x and z
 * while holding its own y. The boat's events and trigger contacts change `offset`, and Update
 * turns the change into gradual movement.
 */
#include "campaign/ChasingSubmarine.h"

#include "battle/GameController.h"
#include "core/EventDispatcher.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(ChasingSubmarine)

void ChasingSubmarine::Start() {
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener(
        EventID::BoatTriggerObstacle, [this](EventDispatcher::Sender) { GetCloser(); }, this);
    bus->RegisterListener(
        EventID::BoatStop, [this](EventDispatcher::Sender) { Stop(); }, this);
}

void ChasingSubmarine::OnTriggerEnter2D(engine::Collider2D*) { offset = defaultOffset; }

void ChasingSubmarine::Update() {
    BaseUnit* player = GameController::Exists() ? GameController::Instance()->Player() : nullptr;
    if (!player) return;
    const engine::Vector3 p = player->transform()->position();
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 to{p.x - offset, at.y, p.z};
    float t = 1.5f * engine::Time::deltaTime;
    // A 0.1 s frame gives t = 0.15, so 15 % of the gap is closed; the cap stops a frame longer
    // than two thirds of a second from overshooting.
    t = t > 1 ? 1 : t;
    transform()->SetPosition({at.x + (to.x - at.x) * t, at.y, at.z + (to.z - at.z) * t});
}
