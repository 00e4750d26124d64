/*
 * Draws a quad whose texture repeats through geometry: Split cuts each axis at whole repeats, and
 * Draw emits a four-vertex tile for each pairing of a column with a row, so texture coordinates
 * stay within one repeat. Because material() replaces sharedMaterial with the private copy, Draw
 * and worldSize need to read only that field.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

Material* MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial.get();
}

Vector2 MeshRenderer::worldSize() const {
    // Both sides must be positive; if either is zero, the texture's size replaces both.
    if (size.x > 0 && size.y > 0) return size;
    if (sharedMaterial && sharedMaterial->mainTexture) return sharedMaterial->mainTexture->worldSize();
    return {1, 1};
}

namespace {
struct Segment {
    float t0, t1;  // along the quad, 0..1
    float f0, f1;  // within one repeat of the texture, 0..1
};

// Splits the texture range [u0, u1] at whole repeats.
void Split(float u0, float u1, std::vector<Segment>& out) {
    // An offset of 0.25 with a scale of 1.5 covers 0.25..1.75 and is cut at 1: t 0..0.5 shows f
    // 0.25..1, then t 0.5..1 shows f 0..0.75.
    out.clear();
    float span = u1 - u0;
    // A span near zero would divide by zero below, so one texture position is stretched over the
    // quad.
    if (std::fabs(span) < 1e-6f) {
        float f = u0 - std::floor(u0);
        out.push_back({0, 1, f, f});
        return;
    }
    // The cap bounds the vertex count. The remaining repeats still fill the quad: asking for 100
    // shows 64 wider ones.
    if (std::fabs(span) > MeshRenderer::kMaxTiles) span = span > 0 ? MeshRenderer::kMaxTiles : -MeshRenderer::kMaxTiles;
    u1 = u0 + span;
    float lo = std::min(u0, u1), hi = std::max(u0, u1);
    float a = lo;
    while (a < hi - 1e-6f) {
        // The small bias makes a start just under a whole number count as the next repeat,
        // avoiding a sliver.
        float k = std::floor(a + 1e-6f);
        float b = std::min(hi, k + 1);
        // With a negative scale span is negative, so t runs from 1 down to 0 and the picture is
        // mirrored.
        float t0 = (a - u0) / span, t1 = (b - u0) / span;
        out.push_back({t0, t1, a - k, b - k});
        a = b;
    }
}
}  // namespace

void MeshRenderer::Draw(RenderContext& ctx) {
    Material* m = sharedMaterial.get();
    Color color = m ? m->color : Color::White();
    if (color.a <= 0) return;
    Vector2 sz = worldSize();
    const Affine2D& xf = transform()->localToWorld();
    float x0 = -sz.x * 0.5f, y0 = -sz.y * 0.5f;
    const Sprite* tex = m && m->mainTexture ? m->mainTexture.get() : nullptr;
    Vector2 off = m ? m->mainTextureOffset : Vector2{};
    Vector2 sc = m ? m->mainTextureScale : Vector2{1, 1};

    thread_local std::vector<Segment> us, vs;
    thread_local std::vector<MeshVertex> verts;
    thread_local std::vector<int> idx;
    if (!tex || tex->placeholder()) {
        // A placeholder does not repeat: one named box over the quad.
        us.assign(1, {0, 1, 0, 1});
        vs.assign(1, {0, 1, 0, 1});
    } else {
        Split(off.x, off.x + sc.x, us);
        Split(off.y, off.y + sc.y, vs);
    }
    verts.clear();
    idx.clear();
    for (const auto& v : vs)
        for (const auto& u : us) {
            int base = static_cast<int>(verts.size());
            auto P = [&](float tx, float ty) { return xf.Apply({x0 + tx * sz.x, y0 + ty * sz.y}); };
            verts.push_back({P(u.t0, v.t0), {u.f0, v.f0}, color});
            verts.push_back({P(u.t0, v.t1), {u.f0, v.f1}, color});
            verts.push_back({P(u.t1, v.t1), {u.f1, v.f1}, color});
            verts.push_back({P(u.t1, v.t0), {u.f1, v.f0}, color});
            for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
        }
    if (ctx.DrawMesh(tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()),
                     gameObject()->name, "mesh") &&
        ctx.stats)
        ++ctx.stats->meshes;
}

}  // namespace engine
