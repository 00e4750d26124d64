/*
 * Active(true) shows the object and starts the slash; the completion callback that Awake registers
 * hides it again.
 */
#include "weapons/WindBlade.h"

#include "engine/GameObject.h"

REGISTER_COMPONENT(WindBlade)

void WindBlade::Awake() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    if (skeletonAnimation)
        skeletonAnimation->onComplete.Add([this](engine::TrackEntry* e) { HandleComplete(e); }, this);
}

void WindBlade::Active(bool isActive) {
    if (!isActive) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // With no skeleton or an empty name, the object is shown but no animation starts here.
    if (skeletonAnimation && !animAttack.empty())
        if (auto entry = skeletonAnimation->SetAnimation(0, animAttack, false)) entry->timeScale = animTimeScale;
}

void WindBlade::HandleComplete(engine::TrackEntry* entry) {
    if (!isDeactiveCompleteAnimation || !entry || !entry->animation()) return;
    // The name match keeps other animations completing on this skeleton from hiding the object.
    if (entry->animation()->name == animAttack) gameObject()->SetActive(false);
}
