#pragma once
// A circle of `radius` centred at `offset` (default radius 0.5). A scaled
// transform scales the radius by the larger of its x and y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    static void DeclareFields(Fields<CircleCollider2D>& f) {
        DeclareBase(f);
        f.Add("radius", &CircleCollider2D::radius_);
    }
    const char* TypeName() const override { return "CircleCollider2D"; }

    float radius() const { return radius_; }
    void SetRadius(float radius);

    void BuildShapes(const Affine2D& toBody, ColliderShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
