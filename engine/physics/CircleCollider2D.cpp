/*
 * Checks and stores the radius, and emits one circle in body space.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0) {
        Log::Error("[CircleCollider2D] SetRadius: radius must be finite and >= 0 on '" + name() + "'");
        return;
    }
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2D& toBody, ColliderShapeSink& sink) const {
    // Lengths of the transform's two axes: (a, b) = (0, 2) and (c, d) = (-1, 0) give 2 and 1, so
    // radius 0.5 becomes 1.
    float sx = std::sqrt(toBody.a * toBody.a + toBody.b * toBody.b);
    float sy = std::sqrt(toBody.c * toBody.c + toBody.d * toBody.d);
    sink.Circle(toBody.Apply(offset_), std::fabs(radius_) * std::max(sx, sy));
}

}  // namespace engine
