#pragma once
// The world map panel. Its request: None shows the map the player's progress
// has reached; NextStageFromGame shows the stage after GameData::currentStage
// with its information open. Read when the panel is shown, then set to None.
#include "engine/core/Component.h"

enum class WorldMapNavigation {
    None = 0,
    NextStageFromGame = 1,
};

class MapChooser : public engine::Component {
public:
    // Kept across scene loads.
    inline static WorldMapNavigation navigation = WorldMapNavigation::None;

    const char* TypeName() const override { return "MapChooser"; }
};
