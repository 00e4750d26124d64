/*
 * Places a sprite in the world: its size and pivot give a local box, the transform turns that into
 * four corners, and both bounds and Draw work from them.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void SpriteRenderer::GetWorldCorners(Vector2 out[4]) const {
    Vector2 size = sprite ? sprite->worldSize() : Vector2{};
    Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    // The pivot lands on the local origin: a 2 x 1 sprite with pivot (0.5, 0) spans x -1..1 and y
    // 0..1.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    const Affine2D& m = transform()->localToWorld();
    out[0] = m.Apply({x0, y0});
    out[1] = m.Apply({x0, y1});
    out[2] = m.Apply({x1, y1});
    out[3] = m.Apply({x1, y0});
}

Rect SpriteRenderer::bounds() const {
    Vector2 c[4];
    GetWorldCorners(c);
    return Rect::Bounds(c, 4);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite || color.a <= 0) return;
    Vector2 c[4];
    GetWorldCorners(c);
    if (ctx.DrawSprite(sprite.get(), c, color, flipX, flipY, gameObject()->name) && ctx.stats) ++ctx.stats->sprites;
}

}  // namespace engine
