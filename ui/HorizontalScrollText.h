#pragma once
// A one-line text that scrolls left through a narrower view when it does not
// fit: it waits kStartDelay seconds, moves at kSpeed canvas units a second of
// game time toward the point where its right end has left the view, then
// re-enters from `mostRightPoint`. A text that fits stays where it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class HorizontalScrollText : public engine::Component {
public:
    static constexpr float kSpeed = 60;
    static constexpr float kStartDelay = 1.5f;

    // Settings of the scene.
    float viewSize = 0;
    engine::Vector2 mostRightPoint{0, 0};

    // Set at creation.
    engine::Ref<engine::Text> textContent;
    engine::Vector2 initialPoint{0, 0};
    engine::Vector2 mostLeftPoint{0, 0};
    bool isScrollable = false;
    bool flagScroll = false;

    static void DeclareFields(engine::Fields<HorizontalScrollText>& f) {
        f.Add("viewSize", &HorizontalScrollText::viewSize).Add("mostRightPoint", &HorizontalScrollText::mostRightPoint);
    }
    const char* TypeName() const override { return "HorizontalScrollText"; }
    void Awake() override;
    void Update() override;

    void Active(const std::string& content);
    // Empties the text and puts it back where it was created.
    void Deactive();
    void ActiveFlagScroll();

private:
    engine::CoroutineId waiting_{};
};
