/*
 * Sets the venom boss's laser points and its invisible start before activation, while a boss of
 * another type skips this setup and is activated all the same.
 */
#include "bosses/TriggerPointBossVenom.h"

#include "bosses/BossVenom.h"
#include "core/DebugCustom.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(TriggerPointBossVenom)

void TriggerPointBossVenom::SpawnBoss() {
    BaseEnemy* made = CreateBoss();
    if (!made) return;
    auto* boss = dynamic_cast<BossVenom*>(made);
    if (!boss) {
        // The arena's points fit only the venom boss; any other still fights.
        DebugCustom::LogError("[TriggerPointBossVenom] The boss template is not the venom boss: " + bossPrefab.path);
    } else {
        // Set ahead of ActivateBoss, so the flag already holds when Active runs.
        boss->isInvisibleWhenActive = true;
        boss->FurthestLaserPoint = furthestLaserPoint.get();
        boss->NearestLaserPoint = nearestLaserPoint.get();
    }
    ActivateBoss(made);
}
