/*
 * Turns one pointer's position into a stick offset. A press claims pointer_, and until it is freed
 * other ids are ignored; SetFromScreen computes the offset, and SetValue stores it, moves the
 * handle and writes both input axes together.
 */
#include "engine/ui/VirtualJoystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void VirtualJoystick::Awake() {
    RenderSystem::Install();
    EventSystem::Install();
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void VirtualJoystick::SetValue(Vector2 v) {
    value_ = v;
    if (RectTransform* h = handle.get()) {
        auto* rt = GetComponent<RectTransform>();
        Rect r = rt ? rt->rect() : Rect{};
        float radius = std::min(r.width, r.height) * 0.5f;
        h->SetAnchoredPosition(v * (radius * handleRange));
    }
    Input::SetVirtualAxis(horizontalAxis, v.x);
    Input::SetVirtualAxis(verticalAxis, v.y);
}

void VirtualJoystick::SetFromScreen(Vector2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    // A 200 by 100 rectangle with handleRange 0.5 gives a radius of 25. The floor of 0.01 keeps a
    // zero or negative handleRange from making the radius unusable.
    float radius = std::min(r.width, r.height) * 0.5f * std::max(0.01f, handleRange);
    if (radius <= 0) return;
    Vector2 local = transform()->InverseTransformPoint({screen.x, screen.y, 0});
    Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    Vector2 v = (local - centre) / radius;
    float m = v.Magnitude();
    if (m > 1) v = v / m;
    // Compares the length before it was limited, as a fraction of the radius. With deadZone 0.2, a
    // length of 0.1 becomes zero while 0.3 stays 0.3, without rescaling.
    if (m < deadZone) v = {};
    v.x = std::clamp(v.x, -1.0f, 1.0f);
    v.y = std::clamp(v.y, -1.0f, 1.0f);
    SetValue(v);
}

void VirtualJoystick::OnPointerDown(PointerEventData& e) {
    if (pointer_ != kNone) return;
    pointer_ = e.pointerId;
    SetFromScreen(e.position);
}

void VirtualJoystick::OnDrag(PointerEventData& e) {
    if (e.pointerId == pointer_) SetFromScreen(e.position);
}

void VirtualJoystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    pointer_ = kNone;
    SetValue({});
}

void VirtualJoystick::OnDisable() {
    // An idle stick leaves the axes alone when disabled, so it does not overwrite values set by
    // something else.
    bool wasMoved = pointer_ != kNone || value_.x != 0 || value_.y != 0;
    pointer_ = kNone;
    if (wasMoved) SetValue({});
}

}  // namespace engine
