/*
 * Answers the first touch of a collider tagged "Player" by switching two lists of objects and the
 * camera's left limit, then shuts itself off.
 */
#include "campaign/TriggerLockType2.h"

#include "battle/CameraFollow.h"
#include "core/DebugCustom.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(TriggerLockType2)

void TriggerLockType2::Start() {
    col_ = gameObject()->GetComponent<engine::Collider2D>();
    if (!col_) DebugCustom::LogError("[TriggerLockType2] No collider");
}

void TriggerLockType2::OnTriggerEnter2D(engine::Collider2D* other) {
    if (used_ || !other) return;
    if (other->gameObject()->CompareTag("Player")) {
        // This flag alone stops a second run when there is no collider to disable.
        used_ = true;
        DebugCustom::Log("[TriggerLockType2] Scenery switched");
        for (const auto& o : objShow)
            if (o) o->SetActive(true);
        // Hiding comes second, so an object in both lists ends up hidden.
        for (const auto& o : objHide)
            if (o) o->SetActive(false);
        if (CameraFollow* camera = CameraFollow::Find(); camera && cameraMarginPoint)
            camera->SetMarginLeft(cameraMarginPoint->position().x);
        if (col_) col_->SetEnabled(false);
    }
}
