/*
 * Prepares the ape boss between its creation and its activation. SpawnBoss checks the boss's type,
 * gives it the minion points, has EnsureSpikeTrap put up a trap if none is found, and only then
 * activates it. Both steps use Flat, so a missing point falls back to the boss's position at that
 * moment.
 */
#include "bosses/TriggerPointBossMonkey.h"

#include "bosses/BossMonkey.h"
#include "bosses/BossMonkeySpikeTrap.h"
#include "core/DebugCustom.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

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
        // A boss of another type is removed before activation, so it never gets a target or joins
        // the controller's units.
        engine::GameObject::Destroy(made->gameObject());
        return;
    }
    boss->SetPoints(Flat(minionSpawnPoint.get(), boss), Flat(minionMostLeftPoint.get(), boss),
                    Flat(minionMostRightPoint.get(), boss));
    EnsureSpikeTrap(boss);
    ActivateBoss(boss);
}

// Without a trap nobody answers the slam and the boss waits for the rain's
// end for good.
void TriggerPointBossMonkey::EnsureSpikeTrap(BaseEnemy* boss) {
    if (engine::World::Get().FindObjectOfType<BossMonkeySpikeTrap>()) return;
    engine::GameObject* go = spikeTrapPrefab.Instantiate();
    BossMonkeySpikeTrap* trap = go ? go->GetComponent<BossMonkeySpikeTrap>() : nullptr;
    if (!trap) {
        DebugCustom::LogError("[TriggerPointBossMonkey] No spike trap in template: " + spikeTrapPrefab.path);
        if (go) engine::GameObject::Destroy(go);
        return;
    }
    const engine::Vector2 left = Flat(minionMostLeftPoint.get(), boss);
    const engine::Vector2 right = Flat(minionMostRightPoint.get(), boss);
    // Relies on CreateBoss having already copied the arena's basePosition, where one is set, into
    // the boss.
    const float y = boss->basePosition.y + kSpikeHeight;
    // Midway between the ends: with left.x 10, right.x 20 and a base y of 2, the trap stands at
    // (15, 9).
    go->transform()->SetPosition({(left.x + right.x) / 2, y, 0});
    if (trap->mostLeftPoint) trap->mostLeftPoint->SetPosition({left.x, y, 0});
    if (trap->mostRightPoint) trap->mostRightPoint->SetPosition({right.x, y, 0});
}
