#pragma once
// A rectangle of `size` centred at `offset` (defaults: 1 x 1 at the origin).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    static void DeclareFields(Fields<BoxCollider2D>& f) {
        DeclareBase(f);
        f.Add("size", &BoxCollider2D::size_);
    }
    const char* TypeName() const override { return "BoxCollider2D"; }

    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    void BuildShapes(const Affine2D& toBody, ColliderShapeSink& sink) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
