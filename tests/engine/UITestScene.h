#pragma once
// Small builders for UI trees made in code by the UI and render tests.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace uitest {

// A canvas drawn at scale 1 on the 1280 x 720 test screen.
inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    auto* c = go->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    return go;
}

// An element with both anchors at `anchor` (the parent's centre by default),
// its pivot at its centre, `pos` from the anchor.
inline engine::GameObject* MakeElement(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                       engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return go;
}

inline engine::Image* AddImage(engine::GameObject* go, bool raycast = true) {
    auto* img = go->AddComponent<engine::Image>();
    img->raycastTarget = raycast;
    return img;
}

// Screen centre of the 1280 x 720 test screen.
inline constexpr engine::Vector2 kCentre{640, 360};

}  // namespace uitest
