/*
 * Each frame Update compares the platform's height with the end it is heading for and either steps
 * towards it or calls Arrive. Arrive turns the direction round and stops the motion until a
 * delayed call sets isMoving again.
 */
#include "campaign/AutomaticElevator.h"

#include <cmath>

#include "engine/core/Time.h"

REGISTER_COMPONENT(AutomaticElevator)

void AutomaticElevator::MoveTowards(engine::Transform* platform, engine::Vector3 to) {
    const engine::Vector3 p = platform->position();
    const float step = speed * engine::Time::deltaTime;
    const float dx = to.x - p.x, dy = to.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // At speed 2.5 and a frame of 0.02 s the step is 0.05; a shorter remaining distance lands
    // exactly on the point instead of overshooting.
    if (len <= step || len <= 0)
        platform->SetPosition({to.x, to.y, 0});
    else
        platform->SetPosition({p.x + dx / len * step, p.y + dy / len * step, 0});
}

void AutomaticElevator::Arrive(engine::Transform* platform, engine::Vector3 at) {
    platform->SetPosition({at.x, at.y, 0});
    isMoving = false;
    isMovingDown = !isMovingDown;
    Invoke("Move", waitTime, [this] { isMoving = true; });
}

void AutomaticElevator::Update() {
    if (!isMoving) return;
    engine::Transform* platform = elevator.get();
    engine::Transform* bot = botPoint.get();
    engine::Transform* topT = topPoint.get();
    if (!platform || !bot || !topT) return;
    const float y = platform->position().y;
    if (isMovingDown) {
        // Height alone decides arrival; Arrive then snaps x as well.
        if (y > bot->position().y)
            MoveTowards(platform, bot->position());
        else
            Arrive(platform, bot->position());
    } else {
        if (y < topT->position().y)
            MoveTowards(platform, topT->position());
        else
            Arrive(platform, topT->position());
    }
}
