#pragma once
// The venom boss's arena: the boss fades in and sweeps its laser between the
// two laser points (the furthest at the smaller x).
#include "bosses/TriggerPointBoss.h"

class TriggerPointBossVenom : public TriggerPointBoss {
public:
    engine::Ref<engine::Transform> furthestLaserPoint, nearestLaserPoint;

    static void DeclareFields(engine::Fields<TriggerPointBossVenom>& f) {
        TriggerPointBoss::DeclareFields(f);
        f.Add("furthestLaserPoint", &TriggerPointBossVenom::furthestLaserPoint)
            .Add("nearestLaserPoint", &TriggerPointBossVenom::nearestLaserPoint);
    }
    const char* TypeName() const override { return "TriggerPointBossVenom"; }

    void SpawnBoss() override;
};
