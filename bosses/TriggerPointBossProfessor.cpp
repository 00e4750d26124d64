/*
 * Gives the professor boss its two minion spawn points between CreateBoss and ActivateBoss, so
 * they are in place when it becomes active. A template of another type is logged and destroyed
 * instead.
 */
#include "bosses/TriggerPointBossProfessor.h"

#include "bosses/BossProfessor.h"
#include "core/DebugCustom.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(TriggerPointBossProfessor)

namespace {
// A missing point stands at the boss's own place.
engine::Vector2 Flat(engine::Transform* t, BaseEnemy* boss) {
    // Read before ActivateBoss passes on the spawn position, so the fallback is where the new boss
    // stands at creation.
    const engine::Vector3 p = t ? t->position() : boss->transform()->position();
    return {p.x, p.y};
}
}  // namespace

void TriggerPointBossProfessor::SpawnBoss() {
    BaseEnemy* made = CreateBoss();
    if (!made) return;
    auto* boss = dynamic_cast<BossProfessor*>(made);
    if (!boss) {
        DebugCustom::LogError("[TriggerPointBossProfessor] The boss template is not a BossProfessor: " +
                              bossPrefab.path);
        engine::GameObject::Destroy(made->gameObject());
        return;
    }
    boss->SetPointSpawnMinion(Flat(minionSpawnLeftPoint.get(), boss), Flat(minionSpawnRightPoint.get(), boss));
    ActivateBoss(boss);
}
