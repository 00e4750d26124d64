/*
 * Collision callbacks keep one entry per player root with a count of its touching contacts, and
 * LateUpdate adds the bar's movement since the last frame to each entry.
 */
#include "campaign/AutoMoveBar.h"

#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

REGISTER_COMPONENT(AutoMoveBar)

void AutoMoveBar::Awake() {
    riders_.reserve(2);
    last_ = transform()->position();
}

void AutoMoveBar::OnDisable() { riders_.clear(); }

bool AutoMoveBar::IsCarrying(const engine::Transform* root) const {
    for (const Rider& r : riders_)
        if (r.root.get() == root) return true;
    return false;
}

void AutoMoveBar::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* root = collision.root;
    if (!root || !root->CompareTag(StaticValue::TAG_PLAYER)) return;
    for (Rider& r : riders_)
        if (r.root.get() == root->transform()) {
            // A second collider of the same hero raises the count, so two enters need two exits
            // before he is let go.
            ++r.contacts;
            return;
        }
    riders_.push_back({root->transform(), 1});
}

void AutoMoveBar::OnCollisionExit2D(const engine::Collision2D& collision) {
    engine::GameObject* root = collision.root;
    if (!root) return;
    for (size_t i = 0; i < riders_.size(); ++i) {
        if (riders_[i].root.get() != root->transform()) continue;
        if (--riders_[i].contacts <= 0) riders_.erase(riders_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void AutoMoveBar::LateUpdate() {
    const engine::Vector3 p = transform()->position();
    const float dx = p.x - last_.x, dy = p.y - last_.y;
    // Stored even with nobody aboard, so a hero who steps on later is not shifted by travel made
    // before he came.
    last_ = p;
    if (dx == 0 && dy == 0) return;
    for (size_t i = 0; i < riders_.size();) {
        engine::Transform* t = riders_[i].root.get();
        if (!t) {
            riders_.erase(riders_.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase moves the next rider into slot i, so i must not advance here.
            continue;
        }
        const engine::Vector3 r = t->position();
        t->SetPosition({r.x + dx, r.y + dy, r.z});
        ++i;
    }
}
