#pragma once
// Shapes the world-space text on its own object for display (Persian letters
// joined and in visual order), once, when it starts. A text set later is not
// shaped again.
#include "engine/core/Component.h"

class ConvertTextMesh : public engine::Component {
public:
    const char* TypeName() const override { return "ConvertTextMesh"; }
    void Start() override;
};
