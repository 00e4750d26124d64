/*
 * Show restores the scale and starts the unlooped animation; its completion sets the scale to 0
 * and deactivates the object.
 */
#include "hud/LabelMissionStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(LabelMissionStart)

void LabelMissionStart::Awake() {
    transform()->SetLocalScale({0, 0, 0});
    if (skeletonGraphic)
        skeletonGraphic->onComplete.Add([this](engine::TrackEntry* entry) { OnComplete(entry); }, this);
}

void LabelMissionStart::Show() {
    gameObject()->SetActive(true);
    transform()->SetLocalScale({1, 1, 1});
    if (skeletonGraphic) skeletonGraphic->SetAnimation(0, anim, false);
}

void LabelMissionStart::OnComplete(engine::TrackEntry* entry) {
    // Completions of other animations on this skeleton arrive here too and must not hide the
    // label.
    if (!entry || entry->animationName() != anim) return;
    transform()->SetLocalScale({0, 0, 0});
    gameObject()->SetActive(false);
}
