/*
 * Checks and stores an edge chain's points, then emits each neighbouring pair as a segment in the
 * body's frame.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    for (const Vector2& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            Log::Error("[EdgeCollider2D] SetPoints: invalid point on '" + name() + "'");
            return;
        }
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2D& toBody, ColliderShapeSink& sink) const {
    // Written as i + 1 < size because size - 1 would wrap on an empty list; three points give two
    // segments.
    for (size_t i = 0; i + 1 < points_.size(); ++i)
        sink.Segment(toBody.Apply(points_[i] + offset_), toBody.Apply(points_[i + 1] + offset_));
}

}  // namespace engine
