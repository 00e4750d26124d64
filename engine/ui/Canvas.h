#pragma once
// The root of a screen of UI, drawn over the world. Its elements are laid out
// in canvas units: with ScaleWithScreenSize the canvas is the reference
// resolution (1280 x 720 by default) scaled to the screen, blending between
// matching the width (0) and the height (1) by matchWidthOrHeight, so a
// layout made for the reference fits any screen. Canvases draw in
// `sortingOrder` (higher on top), then in the order they were made; inside a
// canvas, children draw after (over) their parents, in sibling order.
//
// A canvas below another canvas is a plain element of the outer one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class RenderContext;
class RectTransform;
class Transform;

class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1;  // with ConstantPixelSize
    int sortingOrder = 0;

    static void DeclareFields(Fields<Canvas>& f) {
        f.Add("scaleMode", &Canvas::scaleMode)
            .Add("referenceResolution", &Canvas::referenceResolution)
            .Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .Add("scaleFactor", &Canvas::scaleFactor)
            .Add("sortingOrder", &Canvas::sortingOrder);
    }
    const char* TypeName() const override { return "Canvas"; }

    Canvas();
    ~Canvas() override;
    void Awake() override;

    // Screen pixels per canvas unit.
    float scale() const;
    // The canvas in canvas units.
    Vector2 size() const;
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;

    // Places the canvas on the screen and every element below it. Left as it
    // is when nothing it was laid out on has changed: the screen, its scale,
    // the elements made or destroyed, an element's layout fields (through
    // RectTransform's setters, or MarkLayoutChanged), and each node's
    // transform and children.
    void UpdateLayout();
    // Layout fields were written directly: the next layout is made anew.
    static void MarkLayoutChanged();

    // Root canvases that are shown, back to front.
    static std::vector<Canvas*> RootCanvases();
    static void UpdateAllLayouts();
    // The root canvas an object is drawn by, or nullptr.
    static Canvas* RootOf(const GameObject* go);
    // Draws every shown canvas (the render system's UI pass).
    static void RenderAll(RenderContext& ctx);
    // The topmost element under a screen point that takes pointers (a graphic
    // with raycastTarget, or a pointer-catching area), or nullptr.
    static GameObject* Raycast(Vector2 screen);
    // Order of making, among canvases.
    uint64_t creationIndex() const { return creation_; }

private:
    // The elements below the canvas in layout order (parents first), kept
    // between frames so a steady frame lays out without lookups: each with
    // its element (or none) and the index of its parent's entry (-1: the
    // canvas's own children have the canvas as parent, entry 0).
    struct LayoutNode {
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        int parent = -1;
        size_t children = 0;  // the transform's child count when listed
        Ref<Transform> alive;
        uint64_t version = 0;  // the transform's version after the last layout
    };
    // What the last layout was made on.
    struct LayoutStamp {
        uint64_t fields = ~uint64_t{0};
        uint64_t elements = 0;
        int width = 0, height = 0;
        float scale = 0;
        bool operator==(const LayoutStamp&) const = default;
    };
    bool LayoutMatches(const Transform* t, size_t& index) const;
    bool LayoutListValid() const;
    bool LaidOutOn(const LayoutStamp& now) const;
    void BuildLayoutList();

    uint64_t creation_ = 0;
    std::vector<LayoutNode> layout_;
    std::vector<Rect> layoutRects_;  // each entry's rectangle, this layout
    uint64_t layoutElements_ = 0;    // RectTransform::elementsVersion() at the last build
    LayoutStamp laidOut_;
};

}  // namespace engine
