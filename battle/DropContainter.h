#pragma once
// A container that hangs until the hero touches it, then falls; its first
// landing on the map shakes the camera.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody2D.h"

class DropContainter : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigid;
    bool isGrounded = false;

    static void DeclareFields(engine::Fields<DropContainter>& f);
    const char* TypeName() const override { return "DropContainter"; }

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
