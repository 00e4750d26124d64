#include "bosses/TriggerPointBossMonkey.h"

#include "bosses/BossMonkey.h"
#include "core/DebugCustom.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(TriggerPointBossMonkey)

namespace {
// A missing point stands at the boss's own place.
engine::Vector2 Flat(engine::Transform* t, BaseEnemy* boss) {
    const engine::Vector3 p = t ? t->position() : boss->transform()->position();
    return {p.x, p.y};
}
}  // namespace

void TriggerPointBossMonkey::SpawnBoss() {
    BaseEnemy* made = CreateBoss();
    if (!made) return;
    auto* boss = dynamic_cast<BossMonkey*>(made);
    if (!boss) {
        DebugCustom::LogError("[TriggerPointBossMonkey] The boss template is not a BossMonkey: " + bossPrefab.path);
        engine::GameObject::Destroy(made->gameObject());
        return;
    }
    boss->SetPoints(Flat(minionSpawnPoint.get(), boss), Flat(minionMostLeftPoint.get(), boss),
                    Flat(minionMostRightPoint.get(), boss));
    ActivateBoss(boss);
}
