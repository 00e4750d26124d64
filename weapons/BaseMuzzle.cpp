/*
 * Switches a muzzle flash on and, once its time has run, off again, keeping sprite, flag and
 * object in step.
 */
#include "weapons/BaseMuzzle.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

REGISTER_COMPONENT(BaseMuzzle)

void BaseMuzzle::Awake() {
    if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
}

void BaseMuzzle::MuzzleUpdate() {
    if (!isActive || !isDeactiveByTime) return;
    timer += engine::Time::deltaTime;
    if (timer >= timeDeactive) {
        timer = 0;
        Deactive();
    }
}

void BaseMuzzle::Active() {
    // A shot during the flash restarts its time, so rapid fire keeps it lit.
    timer = 0;
    if (sprite) sprite->SetEnabled(true);
    isActive = true;
    gameObject()->SetActive(true);
}

void BaseMuzzle::Deactive() {
    timer = 0;
    if (sprite) sprite->SetEnabled(false);
    isActive = false;
    gameObject()->SetActive(false);
}
