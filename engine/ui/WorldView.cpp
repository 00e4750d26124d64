/*
 * Draws the world again inside a UI rectangle, using a copy of the render context with its own
 * scale, camera and clip. DrawUI cuts the rectangle to the clip already in force, aims the copy at
 * ViewCenter, runs the renderers and puts the caller's clip back.
 */
#include "engine/ui/WorldView.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

REGISTER_COMPONENT(WorldView)

Vector2 WorldView::ViewCenter() const {
    const Vector3 c = center ? center->position() : Vector3{};
    return {c.x + offset.x, c.y + offset.y};
}

void WorldView::DrawUI(RenderContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || viewHeight <= 0) return;
    Rect r = rt->screenRect();
    // The overlap with the outer clip. Disjoint rectangles would give a negative size, so it is
    // held at zero and the next check skips drawing.
    if (const Rect* outer = ctx.clip()) {
        const float x0 = std::max(r.x, outer->x), y0 = std::max(r.y, outer->y);
        const float x1 = std::min(r.x + r.width, outer->x + outer->width);
        const float y1 = std::min(r.y + r.height, outer->y + outer->height);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    if (r.width <= 0 || r.height <= 0) return;
    // Scale and middle come from the uncut rectangle, so an outer clip hides part of the picture
    // without shifting or shrinking it.
    const Rect full = rt->screenRect();
    const Rect* previous = ctx.clip();
    // Kept by value, so the restore does not depend on what the pointer refers to after drawing.
    const Rect restore = previous ? *previous : Rect{};

    RenderContext view = ctx;
    view.worldSpace = true;
    view.pixelsPerUnit = full.height / viewHeight;
    // Chosen so that ViewCenter() lands on the rectangle's middle.
    const Vector2 c = ViewCenter();
    const float midX = full.x + full.width * 0.5f, midY = full.y + full.height * 0.5f;
    // With a screen 800 wide, a rectangle middle at x 600 and 50 pixels per unit, the camera sits
    // (600 - 400) / 50 = 4 units left of the centre.
    view.cameraPosition = {c.x - (midX - ctx.screenWidth * 0.5f) / view.pixelsPerUnit,
                           c.y - (midY - ctx.screenHeight * 0.5f) / view.pixelsPerUnit};
    view.SetClip(&r);
    RenderSystem::DrawRenderers(view, false);
    ctx.SetClip(previous ? &restore : nullptr);
}

}  // namespace engine
