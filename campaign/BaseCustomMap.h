#pragma once
// A map's own piece of set-up beyond zones and layouts (a boat ride, a
// boat to board). Both hooks do nothing unless a kind needs them.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class Map;

class BaseCustomMap : public engine::Component {
public:
    const char* TypeName() const override { return "BaseCustomMap"; }

    virtual void Init(Map* map) {}
    virtual void Init() {}
};
