#pragma once
// A closed polygon through `points` (local space, moved by `offset`), in
// either winding. Convex or concave: it is cut into convex pieces for Box2D.
// Default: the unit square.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    static void DeclareFields(Fields<PolygonCollider2D>& f) {
        DeclareBase(f);
        f.Add("points", &PolygonCollider2D::points_);
    }
    const char* TypeName() const override { return "PolygonCollider2D"; }

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    void BuildShapes(const Affine2D& toBody, ColliderShapeSink& sink) const override;

    // Convex pieces of a simple polygon given counter-clockwise, each of 3 to
    // 8 corners (a convex polygon stays whole up to 8 corners).
    static void Decompose(const std::vector<Vector2>& ccw, std::vector<std::vector<Vector2>>& pieces);

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
