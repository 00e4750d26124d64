#pragma once
// The world map panel's handle: what reaches the map from outside goes
// through its map chooser.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "menus/MapChooser.h"

class WorldMapController : public engine::Component {
public:
    engine::Ref<MapChooser> mapChooser;

    static void DeclareFields(engine::Fields<WorldMapController>& f) {
        f.Add("mapChooser", &WorldMapController::mapChooser);
    }
    const char* TypeName() const override { return "WorldMapController"; }
};
