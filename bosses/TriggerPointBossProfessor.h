#pragma once
// The arena of the professor boss: hands the boss the two sides its called enemies come in from
// before it is activated.
#include "bosses/TriggerPointBoss.h"

class TriggerPointBossProfessor : public TriggerPointBoss {
public:
    engine::Ref<engine::Transform> minionSpawnLeftPoint, minionSpawnRightPoint;

    static void DeclareFields(engine::Fields<TriggerPointBossProfessor>& f) {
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
            .Add("minionSpawnLeftPoint", &TriggerPointBossProfessor::minionSpawnLeftPoint)
            .Add("minionSpawnRightPoint", &TriggerPointBossProfessor::minionSpawnRightPoint);
    }
    const char* TypeName() const override { return "TriggerPointBossProfessor"; }

    void SpawnBoss() override;
};
