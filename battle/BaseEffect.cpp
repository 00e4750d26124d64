/*
 * Active places, shows and restarts the effect; Awake hooks the clip's events so that its own
 * "Deactive" event hides the object again.
 */
#include "battle/BaseEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(BaseEffect)

void BaseEffect::Awake() {
    anim_ = GetComponent<engine::ClipAnimation>();
    if (!anim_) return;
    anim_->onEvent.Add(
        [this](const std::string& e) {
            if (e == kDeactiveEvent) Deactive();
        },
        this);
}

void BaseEffect::Place(engine::Vector3 position, engine::Transform* parent) {
    transform()->SetPosition(position);
    transform()->SetParent(parent, true);
}

void BaseEffect::PlayClip() {
    if (anim_ && !anim_->defaultClip.empty()) anim_->Play(anim_->defaultClip);
}

void BaseEffect::Active(engine::Vector3 position, engine::Transform* parent) {
    Place(position, parent);
    // Placed before it is shown, so it doesn't appear at its last spot; PlayClip then runs on an
    // active object.
    gameObject()->SetActive(true);
    PlayClip();
}

void BaseEffect::Deactive() { gameObject()->SetActive(false); }
