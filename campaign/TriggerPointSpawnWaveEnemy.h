#pragma once
// A trigger that drops a group of enemies around a point when the hero walks
// in: all in the same frame, scattered up to 5 units either side of the
// centre, each sent after the hero. They belong to the zone the hero is in,
// so the map's sweep takes them once that zone is passed and off screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

class BaseEnemy;
namespace engine {
class BoxCollider2D;
}

class TriggerPointSpawnWaveEnemy : public engine::Component {
public:
    int totalEnemies = 10;
    int minLevel = 1, maxLevel = 3;
    engine::Ref<engine::Transform> spawnPointCenter;
    std::vector<engine::TemplateRef> enemyPrefabs;

    static constexpr float kScatter = 5.0f;

    static void DeclareFields(engine::Fields<TriggerPointSpawnWaveEnemy>& f) {
        f.Add("totalEnemies", &TriggerPointSpawnWaveEnemy::totalEnemies)
            .Add("minLevel", &TriggerPointSpawnWaveEnemy::minLevel)
            .Add("maxLevel", &TriggerPointSpawnWaveEnemy::maxLevel)
            .Add("spawnPointCenter", &TriggerPointSpawnWaveEnemy::spawnPointCenter)
            .Add("enemyPrefabs", &TriggerPointSpawnWaveEnemy::enemyPrefabs);
    }
    const char* TypeName() const override { return "TriggerPointSpawnWaveEnemy"; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Spawn();
    // The first kind of the group with that id, or none.
    BaseEnemy* GetEnemyPrefab(int id) const;

private:
    engine::BoxCollider2D* col_ = nullptr;
    bool used_ = false;
    std::vector<BaseEnemy*> templates_;
};
