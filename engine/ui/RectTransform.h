#pragma once
// The layout of a UI element, next to its Transform. Sizes and positions are
// in canvas units (the reference resolution's pixels):
//   - anchorMin / anchorMax: where the element's corners hang on the parent's
//     rectangle (0..1 each way; equal anchors = a fixed-size element),
//   - pivot: the point of the element (0..1) that its position names,
//   - anchoredPosition: the pivot's offset from the anchors' point,
//   - sizeDelta: the size beyond what the anchors span (the size itself when
//     the anchors are equal).
// The element's Transform gets the resulting local position; turning and
// scaling stay with the Transform. Moving the Transform directly moves the
// anchored position along with it.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    static void DeclareFields(Fields<RectTransform>& f) {
        f.Add("anchorMin", &RectTransform::anchorMin)
            .Add("anchorMax", &RectTransform::anchorMax)
            .Add("pivot", &RectTransform::pivot)
            .Add("anchoredPosition", &RectTransform::anchoredPosition)
            .Add("sizeDelta", &RectTransform::sizeDelta);
    }
    const char* TypeName() const override { return "RectTransform"; }

    void SetAnchoredPosition(Vector2 p);
    void SetSizeDelta(Vector2 s);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 p);
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vector2 size) {
        SetSizeWithCurrentAnchors(0, size.x);
        SetSizeWithCurrentAnchors(1, size.y);
    }

    // The element's rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    Vector2 size() const;
    // The parent's RectTransform, if any.
    RectTransform* parentRect() const;

    // Corners on the screen (pixels, origin bottom-left) of an element under a
    // screen-space canvas: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 out[4]) const;
    // Axis-aligned screen rectangle around the corners.
    Rect screenRect() const;
    Vector2 screenCenter() const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Writes the local position into the Transform (the canvas does it every
    // frame for all its elements, top-down).
    void Apply();
    // The canvas's pass: the same on a known parent rectangle (null: no
    // parent element), without looking up the tree. Answers its rectangle.
    Rect ApplyOn(const Rect* parentRect);

    RectTransform();
    ~RectTransform() override;
    // Bumped whenever an element is made or destroyed (canvases then list
    // their elements again).
    static uint64_t elementsVersion();

    void Awake() override { Apply(); }

private:
    Vector2 lastWritten_{};
    bool written_ = false;
};

}  // namespace engine
