#pragma once
// Spins its object about the vertical axis at 100 degrees per second of game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Rotate : public engine::Component {
public:
    engine::Vector3 angle;
    const char* TypeName() const override { return "Rotate"; }
    void Start() override;
    void Update() override;
};
