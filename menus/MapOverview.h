#pragma once
// One page of the world map: the buttons of its stages.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "menus/StageButton.h"

class MapOverview : public engine::Component {
public:
    std::vector<engine::Ref<StageButton>> stageButtons;

    static void DeclareFields(engine::Fields<MapOverview>& f) { f.Add("stageButtons", &MapOverview::stageButtons); }
    const char* TypeName() const override { return "MapOverview"; }

    void Load();
    void Init() { Load(); }
    void Active(bool isActive);
};
