#pragma once
// Keeps its scene object across scene loads.
#include "engine/core/Component.h"

class DontDestroyOnloadObject : public engine::Component {
public:
    const char* TypeName() const override { return "DontDestroyOnloadObject"; }
    void Awake() override;
};
