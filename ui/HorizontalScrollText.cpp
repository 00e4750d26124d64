/*
 * Scrolls a text that is wider than its view. Awake notes the text's starting place; Active
 * measures new content and, if it is too wide, starts a delayed call to ActiveFlagScroll. Update
 * moves the text only while both isScrollable and flagScroll are set. Deactive cancels a pending
 * wait and empties the text.
 */
#include "ui/HorizontalScrollText.h"

#include "core/Extensions.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(HorizontalScrollText)

namespace {
engine::RectTransform* RectOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void HorizontalScrollText::Awake() {
    textContent = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    if (engine::RectTransform* r = RectOf(textContent)) initialPoint = r->anchoredPosition;
}

void HorizontalScrollText::Active(const std::string& content) {
    flagScroll = false;
    // A second text before the first one's wait is over starts its own wait.
    if (waiting_.value) StopCoroutine(waiting_);
    waiting_ = {};
    if (!textContent) return;
    textContent->SetText(content);
    const float width = textContent->preferredWidth();
    if (width <= viewSize) {
        isScrollable = false;
        return;
    }
    isScrollable = true;
    const engine::RectTransform* r = RectOf(textContent);
    // The target lies one view width plus one text width left of the re-entry point. With
    // mostRightPoint.x 100, a view of 200 and a text of 300, x is 100 - 200 - 300 = -400.
    mostLeftPoint = {mostRightPoint.x - viewSize - width, r ? r->anchoredPosition.y : 0};
    SetEnabled(true);
    engine::Ref<HorizontalScrollText> self(this);
    waiting_ = Extensions::StartDelayAction(
        this,
        [self] {
            if (self) self->ActiveFlagScroll();
        },
        kStartDelay);
}

void HorizontalScrollText::Deactive() {
    flagScroll = false;
    if (waiting_.value) StopCoroutine(waiting_);
    waiting_ = {};
    if (textContent) textContent->SetText("");
    if (!isScrollable) return;
    if (engine::RectTransform* r = RectOf(textContent)) r->SetAnchoredPosition(initialPoint);
    isScrollable = false;
    SetEnabled(false);
}

void HorizontalScrollText::ActiveFlagScroll() {
    // The wait is over, so the id is cleared; a later Active or Deactive then has no finished
    // routine to stop.
    waiting_ = {};
    flagScroll = true;
}

void HorizontalScrollText::Update() {
    if (!isScrollable || !flagScroll) return;
    engine::RectTransform* r = RectOf(textContent);
    if (!r) return;
    // The step depends on the frame time: at 60 units a second, a frame of 0.02 s moves 1.2 units.
    // MoveTowards stops at the target instead of passing it, which lets the next line detect
    // arrival by equality.
    const engine::Vector2 next =
        engine::Vector2::MoveTowards(r->anchoredPosition, mostLeftPoint, kSpeed * engine::Time::deltaTime);
    r->SetAnchoredPosition(next == mostLeftPoint ? mostRightPoint : next);
}
