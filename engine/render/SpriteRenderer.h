#pragma once
// Draws a sprite in the world at its size in world units (pixels divided by
// its pixels per unit), placed, turned and scaled by the transform, tinted by
// `color` (alpha included) and mirrored by flipX / flipY.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    static void DeclareFields(Fields<SpriteRenderer>& f) {
        f.Add("sprite", &SpriteRenderer::sprite)
            .Add("color", &SpriteRenderer::color)
            .Add("flipX", &SpriteRenderer::flipX)
            .Add("flipY", &SpriteRenderer::flipY);
        DeclareSorting(f);
    }
    const char* TypeName() const override { return "SpriteRenderer"; }

    // Keeps r, g, b and sets the alpha.
    void SetAlpha(float a) { color.a = a; }
    // World-space corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 out[4]) const;
    // Axis-aligned world bounds.
    Rect bounds() const;

    void Draw(RenderContext& ctx) override;
};

}  // namespace engine
