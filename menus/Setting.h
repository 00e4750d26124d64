#pragma once
// The settings screen, held by the popup root. The popup root only asks
// whether its object is shown and hides it when a box closes; the screen's
// own controls (volumes, data reset, language) belong to the menus.
#include "engine/core/Component.h"

class Setting : public engine::Component {
public:
    const char* TypeName() const override { return "Setting"; }
};
