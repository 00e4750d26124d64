/*
 * Turns a picture or plain colour into one mesh per draw. DrawUI takes the layout rectangle,
 * shrinks it if the aspect is to be kept, then builds either a quad (whole or cut along one axis)
 * or a triangle fan for a radial sweep. Both work in 0..1 coordinates that serve as texture
 * coordinates and, through the `at` lambda, as positions, so a partial fill crops the picture
 * instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A picture 200 pixels wide at 50 pixels per unit gives k = 2, so 400 canvas units.
Vector2 Image::preferredSize() const {
    if (!sprite) return {};
    // Canvas units are reference pixels at 100 pixels per unit.
    float k = Sprite::kDefaultPixelsPerUnit / sprite->pixelsPerUnit;
    return {sprite->rect.width * k, sprite->rect.height * k};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // Equal anchors span nothing of the parent, so the size delta set next is the whole size.
    rt->anchorMax = rt->anchorMin;
    rt->SetSizeDelta(preferredSize());
}

namespace {
// Where a ray from the centre of the unit square at `deg` degrees leaves it.
Vector2 SquareEdge(float deg) {
    float r = deg * Mathf::Deg2Rad;
    float dx = std::cos(r), dy = std::sin(r);
    // Dividing by the larger component stretches the ray to the nearest side: 45 degrees gives (1,
    // 1), 0 degrees gives (1, 0.5).
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * 0.5f / m, 0.5f + dy * 0.5f / m};
}
}  // namespace

void Image::DrawUI(RenderContext& ctx) {
    Color c = drawColor();
    if (c.a <= 0) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (preserveAspect && sprite && sprite->rect.width > 0 && sprite->rect.height > 0 && r.width > 0 && r.height > 0) {
        float aspect = sprite->rect.width / sprite->rect.height;
        // A square picture in a 200 by 100 rectangle gets w = 100 and moves in by 50, staying
        // centred.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    const Affine2D& m = transform()->localToWorld();
    auto at = [&](float nx, float ny) { return m.Apply({r.x + nx * r.width, r.y + ny * r.height}); };
    const Sprite* s = sprite.get();
    const std::string& label = gameObject()->name;

    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // A full fill takes the plain quad path, even for Radial360.
    bool filled = type == Type::Filled && fill < 1.0f;
    if (filled && fill <= 0) return;

    bool drawn = false;
    if (!filled || fillMethod != FillMethod::Radial360) {
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (filled && fillMethod == FillMethod::Horizontal) {
            if (fillOrigin == 1)
                u0 = 1 - fill;
            else
                u1 = fill;
        } else if (filled && fillMethod == FillMethod::Vertical) {
            if (fillOrigin == 1)
                v0 = 1 - fill;
            else
                v1 = fill;
        }
        MeshVertex v[4] = {
            {at(u0, v0), {u0, v0}, c}, {at(u0, v1), {u0, v1}, c}, {at(u1, v1), {u1, v1}, c}, {at(u1, v0), {u1, v0}, c}};
        static const int quad[6] = {0, 1, 2, 0, 2, 3};
        drawn = ctx.DrawMesh(s, v, 4, quad, 6, label, "image");
    } else {
        // Degrees counter-clockwise from the right, indexed by fillOrigin.
        static const float starts[4] = {-90, 0, 90, 180};
        float a = starts[std::clamp(fillOrigin, 0, 3)];
        float dir = fillClockwise ? -1.0f : 1.0f;
        float b = a + dir * 360.0f * fill;
        // A full turn crosses at most four corners: six angles, seven vertices.
        float angles[6];
        int n = 0;
        angles[n++] = a;
        if (dir > 0) {
            for (float k = 45 + 90 * std::ceil((a - 45) / 90 + 1e-4f); k < b && n < 5; k += 90) angles[n++] = k;
        } else {
            // Corners lie at 45 degrees plus multiples of 90. Half a clockwise turn from -90 ends
            // at -270 and picks up -135 and -225 on the way. The n < 5 limit leaves room for the
            // end angle.
            for (float k = 45 + 90 * std::floor((a - 45) / 90 - 1e-4f); k > b && n < 5; k -= 90) angles[n++] = k;
        }
        angles[n++] = b;
        MeshVertex v[7];
        int idx[15];
        int vertices = 0, indices = 0;
        v[vertices++] = {at(0.5f, 0.5f), {0.5f, 0.5f}, c};
        for (int k = 0; k < n; ++k) {
            Vector2 e = SquareEdge(angles[k]);
            v[vertices++] = {at(e.x, e.y), e, c};
        }
        // Each triangle joins the centre to two neighbouring edge points; six angles make five
        // triangles, hence 15 indices.
        for (int i = 1; i + 1 < vertices; ++i) {
            idx[indices++] = 0;
            idx[indices++] = i;
            idx[indices++] = i + 1;
        }
        drawn = ctx.DrawMesh(s, v, vertices, idx, indices, label, "image");
    }
    if (drawn && ctx.stats) {
        ++ctx.stats->uiGraphics;
        if (s) ++ctx.stats->sprites;
    }
}

}  // namespace engine
