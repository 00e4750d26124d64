#pragma once
// Shapes the UI text on its own object for display (Persian letters joined and
// in visual order), once, when it starts. Put it on labels whose text is fixed
// in the template; a text set later is not shaped again.
#include "engine/core/Component.h"

class ConvertUIText : public engine::Component {
public:
    const char* TypeName() const override { return "ConvertUIText"; }
    void Start() override;
};
