#pragma once
// Where a stage's boss arena will stand. The arena and its bosses come with
// the bosses; until then this point only names the boss kind (unit id) and
// does nothing, and the stage ends by its final zone.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class TriggerPointBoss : public engine::Component {
public:
    int bossId = 0;

    static void DeclareFields(engine::Fields<TriggerPointBoss>& f) { f.Add("bossId", &TriggerPointBoss::bossId); }
    const char* TypeName() const override { return "TriggerPointBoss"; }
};
