/*
 * Runs a floating label from a shared pool through one showing: Active fills, places and shows it,
 * and the clip's end calls Deactive, which stores it again. The pooled_ flag follows whether the
 * label is in the pool, so Deactive and OnDestroy both depend on it.
 */
#include "ui/ResourcesChangeText.h"

#include <vector>

#include "core/TextFormat.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(ResourcesChangeText)

void ResourcesChangeText::Awake() {
    if (!content) content = GetComponent<engine::Text>();
    if (auto* show = GetComponent<engine::ClipAnimation>()) {
        // The clip fades the label through these two callbacks; with no text the getter reports
        // full opacity.
        show->BindChannel(
            "alpha",
            [this](float a) {
                if (content) content->SetAlpha(a);
            },
            [this] { return content ? content->color.a : 1.0f; });
        show->onClipEnd.Add([this](const std::string&) { Deactive(); }, this);
    }
}

void ResourcesChangeText::Active(bool isReceive, int value, engine::Vector2 position, engine::Transform* parent) {
    if (content) {
        // Both colours have alpha 1, which also undoes the fade left by the previous showing.
        content->color = isReceive ? kReceiveColor : kSpendColor;
        content->SetText(TextFormat::Format(isReceive ? kReceiveFormat : kSpendFormat, value));
    }
    transform()->SetParent(parent, true);
    transform()->SetPosition({position.x, position.y, 0});
    // Set after the reparenting, which keeps the world placement and so may alter the local scale.
    transform()->SetLocalScale({1, 1, 1});
    pooled_ = false;
    gameObject()->SetActive(true);
    if (auto* show = GetComponent<engine::ClipAnimation>()) show->Play(show->defaultClip);
}

void ResourcesChangeText::Deactive() {
    // A second call must not store the same label twice, or two callers could draw it at once.
    if (!pooled_) pool.Store(this);
    pooled_ = true;
    gameObject()->SetActive(false);
}

void ResourcesChangeText::OnDestroy() {
    if (!pooled_) return;
    // Out of the pool, keeping the others in their order.
    std::vector<ResourcesChangeText*> rest;
    while (ResourcesChangeText* t = pool.New())
        if (t != this) rest.push_back(t);
    // The label drawn first goes back in last.
    for (auto it = rest.rbegin(); it != rest.rend(); ++it) pool.Store(*it);
    pooled_ = false;
}
