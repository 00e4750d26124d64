/*
 * Asks the world for its units, then compacts the list in place to those the battle's registry
 * maps back to themselves.
 */
#include "weapons/RegisteredUnits.h"

#include "battle/BaseUnit.h"
#include "battle/GameController.h"
#include "engine/core/World.h"

void RegisteredUnits::Collect(std::vector<BaseUnit*>& out) {
    out.clear();
    if (!GameController::Exists()) return;
    GameController* gc = GameController::Instance();
    engine::World::Get().FindObjectsOfType(out);
    size_t kept = 0;
    for (BaseUnit* u : out)
        if (gc->FindUnit(u->gameObject()) == u) out[kept++] = u;
    out.resize(kept);
}
