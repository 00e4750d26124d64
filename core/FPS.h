#pragma once
// Placeholder component kept in some scenes; it has no behaviour.
#include "engine/core/Component.h"

class FPS : public engine::Component {
public:
    const char* TypeName() const override { return "FPS"; }
};
