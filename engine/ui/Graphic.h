#pragma once
// Base of UI elements that draw (images, texts). `color` tints the element
// (its alpha fades it); a graphic with raycastTarget takes the pointers over
// its rectangle, even when fully transparent, which is how a blocking overlay
// is made. A graphic gets a RectTransform when it wakes if it has none.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace engine {

class RenderContext;
class RectTransform;
class Canvas;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplied into `color` when drawing; buttons set it for their pressed
    // and disabled looks, so the game's own colour and alpha are kept.
    Color tint = Color::White();

    Graphic();
    void Awake() override;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    Color drawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
    // Keeps r, g, b and sets the alpha.
    void SetAlpha(float a) { color.a = a; }

    virtual void DrawUI(RenderContext& ctx) = 0;
    // Whether a screen point hits this graphic (its rectangle by default).
    virtual bool RaycastHit(Vector2 screen) const;

    template <class T>
    static void DeclareGraphic(Fields<T>& f) {
        f.Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget);
    }
};

}  // namespace engine
