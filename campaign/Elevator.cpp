/*
 * Runs a one-way ride in three stages: waiting with open sides, a one-second pause once the hero
 * is aboard, and the move in Update. boarded_ lets the first stage pass once, and isMoving holds
 * Update back until the pause is over. On arrival the component disables itself.
 */
#include "campaign/Elevator.h"

#include <cmath>

#include "campaign/TriggerUtils.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(Elevator)

void Elevator::Awake() {
    if (!trigger) trigger = GetComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* t = trigger.get()) t->SetEnabled(true);
    if (engine::Collider2D* roof = top.get()) roof->SetEnabled(true);
    // The sides start open so that the hero can step in.
    ShowSides(false);
}

void Elevator::ShowSides(bool show) {
    for (auto& side : sideColliders)
        if (engine::Collider2D* c = side.get()) c->SetEnabled(show);
}

void Elevator::OnTriggerEnter2D(engine::Collider2D* other) {
    if (boarded_ || !TriggerUtils::IsPlayerRoot(other)) return;
    boarded_ = true;
    if (engine::BoxCollider2D* t = trigger.get()) t->SetEnabled(false);
    if (engine::Collider2D* roof = top.get()) roof->SetEnabled(false);
    ShowSides(true);
    Invoke("Ride", 1, [this] { isMoving = true; });
}

void Elevator::Update() {
    if (!isMoving) return;
    engine::Transform* base = baseElevator.get();
    engine::Transform* to = destination.get();
    if (!base || !to) {
        // Nothing to ride: let the hero out where he is.
        isMoving = false;
        ShowSides(false);
        SetEnabled(false);
        return;
    }
    const engine::Vector3 p = base->position();
    const engine::Vector3 d = to->position();
    // Arrival is judged by height alone, so a base already within 0.1 of the destination's height
    // goes straight to the final placement.
    if (std::fabs(p.y - d.y) >= 0.1f) {
        const float step = moveSpeed * engine::Time::deltaTime;
        const float dx = d.x - p.x, dy = d.y - p.y;
        // The step follows the straight line to the destination: with 3 across and 4 up left, len
        // is 5 and a step of 0.5 moves the base by 0.3 and 0.4. When the rest is no longer than
        // the step, the base is put on the point instead of past it.
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len <= step || len <= 0)
            base->SetPosition({d.x, d.y, p.z});
        else
            base->SetPosition({p.x + dx / len * step, p.y + dy / len * step, p.z});
        return;
    }
    // Closes the last gap in height and whatever is left in x; z stays the base's own.
    base->SetPosition({d.x, d.y, p.z});
    isMoving = false;
    arrived_ = true;
    ShowSides(false);
    SetEnabled(false);
}
