/*
 * Passes loading on to the page's stage buttons, skipping empty slots, and shows or hides the page
 * as a whole.
 */
#include "menus/MapOverview.h"

#include "engine/core/GameObject.h"

REGISTER_COMPONENT(MapOverview)

void MapOverview::Load() {
    for (auto& b : stageButtons)
        if (b) b->Load();
}

void MapOverview::Active(bool isActive) { gameObject()->SetActive(isActive); }
