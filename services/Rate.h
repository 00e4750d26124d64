#pragma once
// The rating prompt held by the popup root; it runs by itself once shown.
#include "engine/core/Component.h"

class Rate : public engine::Component {
public:
    void Show();
    const char* TypeName() const override { return "Rate"; }
};
