/*
 * Turns an editable outline into convex pieces and hands them to a shape sink. BuildShapes moves
 * the points into body space, merges near-duplicates and forces counter-clockwise order before
 * calling Decompose, whose turn tests depend on that order. SetPoints replaces the outline and
 * then signals the change through ShapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxCorners = 8;  // Box2D's convex polygon limit

// Twice the signed area of the triangle o, a, b: positive when the path turns left. For (0,0),
// (1,0), (0,1) it gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

bool IsConvex(const std::vector<Vector2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    // The whole list is checked before anything is stored, so one bad point leaves the old outline
    // in place.
    for (const Vector2& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            Log::Error("[PolygonCollider2D] SetPoints: invalid point on '" + name() + "'");
            return;
        }
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::Decompose(const std::vector<Vector2>& ccw, std::vector<std::vector<Vector2>>& pieces) {
    size_t n = ccw.size();
    if (n < 3) return;
    if (IsConvex(ccw)) {
        if (n <= kMaxCorners) {
            pieces.push_back(ccw);
            return;
        }
        // A fan of pieces of up to 8 corners sharing the first corner.
        for (size_t i = 1; i + 1 < n; i += kMaxCorners - 2) {
            // With 10 corners, i takes 1 and then 7, giving corners 0 to 7 and then 0, 7, 8, 9.
            // Neighbouring pieces share an edge, so no gap opens between them.
            std::vector<Vector2> piece{ccw[0]};
            for (size_t j = i; j < n && j <= i + kMaxCorners - 2; ++j) piece.push_back(ccw[j]);
            if (piece.size() >= 3) pieces.push_back(std::move(piece));
        }
        return;
    }
    // Ear clipping into triangles.
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            Vector2 a = ccw[idx[(i + m - 1) % m]], b = ccw[idx[i]], c = ccw[idx[(i + 1) % m]];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < m && empty; ++j) {
                size_t k = idx[j];
                if (k == idx[(i + m - 1) % m] || k == idx[i] || k == idx[(i + 1) % m]) continue;
                // InTriangle counts the border as inside, so a corner merely touching the
                // candidate triangle also blocks the cut.
                empty = !InTriangle(ccw[k], a, b, c);
            }
            if (!empty) continue;
            pieces.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting outline: keep what was found
    }
    if (idx.size() == 3) pieces.push_back({ccw[idx[0]], ccw[idx[1]], ccw[idx[2]]});
}

void PolygonCollider2D::BuildShapes(const Affine2D& toBody, ColliderShapeSink& sink) const {
    std::vector<Vector2> pts;
    pts.reserve(points_.size());
    for (const Vector2& p : points_) {
        Vector2 q = toBody.Apply(p + offset_);
        // Compares squared lengths, so points closer than 1e-5 to the last kept one are merged
        // into it.
        if (!pts.empty() && (q - pts.back()).SqrMagnitude() < 1e-10f) continue;
        pts.push_back(q);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrMagnitude() < 1e-10f) pts.pop_back();
    if (pts.size() < 3) {
        if (!points_.empty()) sink.Polygon(pts.data(), static_cast<int>(pts.size()));  // reported as dropped
        return;
    }
    // Winding is tested after the transform, so an outline flipped by a mirroring transform is put
    // right here too.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    std::vector<std::vector<Vector2>> pieces;
    Decompose(pts, pieces);
    for (const auto& piece : pieces) sink.Polygon(piece.data(), static_cast<int>(piece.size()));
}

}  // namespace engine
