#pragma once
// A value between minValue and maxValue (0..1 by default) set by pressing or
// dragging along it; onValueChanged runs with each new value. `fillRect`
// (anchored over the bar) is stretched to the value and `handleRect` placed on
// it; the bar is the fill's parent rectangle, else the handle's, else the
// slider's own.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    static void DeclareFields(Fields<Slider>& f) {
        DeclareSelectable(f);
        f.Add("minValue", &Slider::minValue)
            .Add("maxValue", &Slider::maxValue)
            .Add("wholeNumbers", &Slider::wholeNumbers)
            .Add("direction", &Slider::direction)
            .Add("fillRect", &Slider::fillRect)
            .Add("handleRect", &Slider::handleRect)
            .Custom("value", [](Slider& s, const TemplateJson& j, TemplateContext& ctx) {
                float v = 0;
                fields::Read(j, v, ctx);
                s.value_ = v;
            });
    }
    const char* TypeName() const override { return "Slider"; }

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    float DragThreshold() const override { return 0; }

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);

    float value_ = 0;
};

}  // namespace engine
