/*
 * Brings one boss into the battle after a delay. SpawnBoss lays the optional trap, makes the boss
 * and gives it its points before activating it, then sets its target and registers it. boss_ is
 * filled last, so boss() stays null until all of that is done, or for good if the template yields
 * no enemy.
 */
#include "testkit/BossDrill.h"

#include "battle/GameController.h"
#include "bosses/BossMonkey.h"
#include "bosses/BossMonkeySpikeTrap.h"
#include "bosses/BossProfessor.h"
#include "core/DebugCustom.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(BossDrill)

void BossDrill::Start() {
    Invoke("SpawnBoss", startDelay, [this] { SpawnBoss(); });
}

void BossDrill::SpawnBoss() {
    // An empty path means a fight without a trap.
    if (!spikeTrapPrefab.path.empty()) {
        engine::GameObject* trapObject = spikeTrapPrefab.Instantiate();
        if (BossMonkeySpikeTrap* trap = trapObject ? trapObject->GetComponent<BossMonkeySpikeTrap>() : nullptr) {
            if (trap->mostLeftPoint) trap->mostLeftPoint->SetPosition({spikeLeftPoint.x, spikeLeftPoint.y, 0});
            if (trap->mostRightPoint) trap->mostRightPoint->SetPosition({spikeRightPoint.x, spikeRightPoint.y, 0});
        }
    }
    engine::GameObject* go = bossPrefab.Instantiate();
    BaseEnemy* made = go ? go->GetComponent<BaseEnemy>() : nullptr;
    if (!made) {
        DebugCustom::LogError("[BossDrill] No boss in template=" + bossPrefab.path);
        return;
    }
    made->basePosition = basePosition;
    // The casts pick the points by boss class; a boss of another class gets only basePosition.
    if (auto* ape = dynamic_cast<BossMonkey*>(made))
        ape->SetPoints(minionSpawnPoint, minionLeftPoint, minionRightPoint);
    if (auto* professor = dynamic_cast<BossProfessor*>(made))
        professor->SetPointSpawnMinion(minionLeftPoint, minionRightPoint);
    made->Active(bossId, level, spawnPosition);
    GameController* gc = GameController::Instance();
    made->SetTarget(gc->Player());
    gc->AddUnit(go, made);
    boss_ = made;
}
