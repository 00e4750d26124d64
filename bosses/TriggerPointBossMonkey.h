#pragma once
// The arena of the ape boss: hands the boss the minions' door and the two ends of the line they stand on
// before it is activated, and puts up the spike trap its slam sets off
// (spikes from well above the minions' line, within its ends) unless the
// scene has one.
#include "bosses/TriggerPointBoss.h"

class TriggerPointBossMonkey : public TriggerPointBoss {
public:
    static constexpr float kSpikeHeight = 7;
    engine::Ref<engine::Transform> minionSpawnPoint, minionMostLeftPoint, minionMostRightPoint;
    engine::TemplateRef spikeTrapPrefab{"Boss/Boss Monkey Spike Trap"};

    static void DeclareFields(engine::Fields<TriggerPointBossMonkey>& f) {
        // The arena's own settings, then the points (the base's list is
        // declared on its own type only).
        f.Add("bossPrefab", &TriggerPointBoss::bossPrefab)
            .Add("bossId", &TriggerPointBoss::bossId)
            .Add("levelInNormal", &TriggerPointBoss::levelInNormal)
            .Add("lockWallLeft", &TriggerPointBoss::lockWallLeft)
            .Add("lockWallRight", &TriggerPointBoss::lockWallRight)
            .Add("lockPointTop", &TriggerPointBoss::lockPointTop)
            .Add("spawnPosition", &TriggerPointBoss::spawnPosition)
            .Add("basePosition", &TriggerPointBoss::basePosition)
            .Add("isAutoSpawnEnemy", &TriggerPointBoss::isAutoSpawnEnemy)
            .Add("minionSpawnPoint", &TriggerPointBossMonkey::minionSpawnPoint)
            .Add("minionMostLeftPoint", &TriggerPointBossMonkey::minionMostLeftPoint)
            .Add("minionMostRightPoint", &TriggerPointBossMonkey::minionMostRightPoint)
            .Add("spikeTrapPrefab", &TriggerPointBossMonkey::spikeTrapPrefab);
    }
    const char* TypeName() const override { return "TriggerPointBossMonkey"; }

    void SpawnBoss() override;

private:
    void EnsureSpikeTrap(BaseEnemy* boss);
};
