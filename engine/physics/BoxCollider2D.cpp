/*
 * Turns a size and offset into a four-corner polygon; a changed size is checked, stored and
 * reported through ShapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0 || size.y < 0) {
        Log::Error("[BoxCollider2D] SetSize: size must be finite and >= 0 on '" + name() + "'");
        return;
    }
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

// Size (2, 1) at offset (1, 0) gives x from 0 to 2 and y from -0.5 to 0.5, before toBody is
// applied.
void BoxCollider2D::BuildShapes(const Affine2D& toBody, ColliderShapeSink& sink) const {
    float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    Vector2 o = offset_;
    Vector2 corners[4] = {toBody.Apply({o.x - hx, o.y - hy}), toBody.Apply({o.x + hx, o.y - hy}),
                          toBody.Apply({o.x + hx, o.y + hy}), toBody.Apply({o.x - hx, o.y + hy})};
    sink.Polygon(corners, 4);
}

}  // namespace engine
