/*
 * Turns a list of points into a mesh: Draw transforms them, drops repeats, measures the distance
 * covered at each, sets a vertex on either side and joins neighbouring pairs with two triangles.
 * Width, colour and texture follow distance, not point index. The scratch vectors keep their
 * capacity between calls, so each is emptied or reassigned before use.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A negative count becomes 0; cast directly to size_t it would ask for a huge list.
void LineRenderer::SetPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(0, n))); }

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[index] : Vector3{};
}

void LineRenderer::Draw(RenderContext& ctx) {
    if (positions.size() < 2) return;
    thread_local std::vector<Vector2> pts;
    pts.clear();
    const Affine2D* xf = useWorldSpace ? nullptr : &transform()->localToWorld();
    for (const Vector3& p : positions) {
        Vector2 q = xf ? xf->Apply({p.x, p.y}) : Vector2{p.x, p.y};
        // Repeated points make no direction: skip them.
        if (pts.empty() || (q - pts.back()).SqrMagnitude() > 1e-12f) pts.push_back(q);
    }
    // Repeating the first point gives the closing segment its own length and vertices. Two points
    // are left open, since closing them would only fold the line back on itself.
    if (loop && pts.size() > 2 && (pts.front() - pts.back()).SqrMagnitude() > 1e-12f) pts.push_back(pts.front());
    size_t n = pts.size();
    if (n < 2) return;

    thread_local std::vector<float> along;
    along.assign(n, 0);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    float total = along.back() > 0 ? along.back() : 1;

    thread_local std::vector<MeshVertex> verts;
    thread_local std::vector<int> idx;
    verts.clear();
    idx.clear();
    auto normalOf = [&](size_t a, size_t b) {
        Vector2 d = (pts[b] - pts[a]).Normalized();
        return Vector2{-d.y, d.x};
    };
    bool closed = loop && n > 3 && (pts.front() - pts.back()).SqrMagnitude() < 1e-12f;
    for (size_t i = 0; i < n; ++i) {
        float t = along[i] / total;
        float half = Mathf::Lerp(startWidth, endWidth, t) * 0.5f;
        Color c = Color::Lerp(startColor, endColor, t);
        Vector2 nrm;
        float scale = 1;
        bool hasPrev = i > 0 || closed, hasNext = i + 1 < n || closed;
        // In a closed line the first and last points coincide, so their neighbours are found past
        // the duplicate. A square has n = 5: point 0 looks back to 3 and point 4 ahead to 1,
        // giving both the same corner.
        size_t prev = i > 0 ? i - 1 : n - 2, next = i + 1 < n ? i + 1 : 1;
        if (hasPrev && hasNext) {
            Vector2 n0 = normalOf(prev, i), n1 = normalOf(i, next);
            // The corner offset follows the averaged normal, lengthened to keep the width: a right
            // angle gives a dot of 0.707 and a scale of 1.41, and the limit is about 2.86.
            Vector2 m = (n0 + n1).Normalized();
            if (m.SqrMagnitude() < 1e-8f) m = n1;
            // Mitre, limited so sharp turns do not spike.
            scale = 1.0f / std::max(0.35f, Vector2::Dot(m, n1));
            nrm = m;
        } else {
            nrm = hasNext ? normalOf(i, next) : normalOf(prev, i);
        }
        Vector2 o = nrm * (half * scale);
        verts.push_back({pts[i] + o, {t, 1}, c});
        verts.push_back({pts[i] - o, {t, 0}, c});
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        int a = static_cast<int>(2 * i);
        // Point i owns vertices 2i and 2i + 1, so segment 0 becomes triangles 0, 1, 3 and 0, 3, 2.
        for (int k : {a, a + 1, a + 3, a, a + 3, a + 2}) idx.push_back(k);
    }
    const Sprite* s = sprite && !sprite->placeholder() ? sprite.get() : nullptr;
    if (ctx.DrawMesh(s, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()),
                     gameObject()->name, "line") &&
        ctx.stats)
        ++ctx.stats->lines;
}

}  // namespace engine
