#pragma once
// The on-screen stick. Pressing inside its rectangle and dragging moves the
// handle up to `handleRange` of the stick's radius (half its shorter side) and
// writes the offset, each axis in [-1, 1] and together within the unit circle,
// to Input's virtual axes `horizontalAxis` and `verticalAxis`; releasing (or
// hiding the stick) puts both back to 0. Offsets shorter than `deadZone` read
// 0. One finger steers it at a time.
#include <climits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class VirtualJoystick : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IDragHandler,
                        public IRaycastArea {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Ref<RectTransform> handle;
    float handleRange = 1;
    float deadZone = 0;

    static void DeclareFields(Fields<VirtualJoystick>& f) {
        f.Add("horizontalAxis", &VirtualJoystick::horizontalAxis)
            .Add("verticalAxis", &VirtualJoystick::verticalAxis)
            .Add("handle", &VirtualJoystick::handle)
            .Add("handleRange", &VirtualJoystick::handleRange)
            .Add("deadZone", &VirtualJoystick::deadZone);
    }
    const char* TypeName() const override { return "VirtualJoystick"; }

    Vector2 value() const { return value_; }
    bool isHeld() const { return pointer_ != kNone; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    float DragThreshold() const override { return 0; }
    bool CatchesPointers() const override { return true; }

private:
    static constexpr int kNone = INT_MIN;
    void SetFromScreen(Vector2 screen);
    void SetValue(Vector2 v);

    Vector2 value_{};
    int pointer_ = kNone;
};

}  // namespace engine
