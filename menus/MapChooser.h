#pragma once
// The world map panel. Its request lives in MenuNavigation, below the battle
// that writes it.
#include "engine/core/Component.h"
#include "ui/MenuNavigation.h"

class MapChooser : public engine::Component {
public:
    inline static WorldMapNavigation& navigation = MenuNavigation::worldMap;

    const char* TypeName() const override { return "MapChooser"; }
};
