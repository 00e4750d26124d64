#pragma once
// An open chain of line segments through `points` (local space, moved by
// `offset`), solid from both sides; it has no inside, so it never contains a
// point and gives a body no mass. Default: one unit segment along x.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    static void DeclareFields(Fields<EdgeCollider2D>& f) {
        DeclareBase(f);
        f.Add("points", &EdgeCollider2D::points_);
    }
    const char* TypeName() const override { return "EdgeCollider2D"; }

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    void BuildShapes(const Affine2D& toBody, ColliderShapeSink& sink) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
