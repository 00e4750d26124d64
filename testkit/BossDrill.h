#pragma once
// A development drill for the boss fights until the campaign's arenas are
// in: after a short wait it makes the boss from its template, hands it its
// points and activates it against the player unit the way the arena trigger
// does, with the ape's spike trap when one is given.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"

class BaseEnemy;

class BossDrill : public engine::Component {
public:
    engine::TemplateRef bossPrefab;
    int bossId = 0;
    int level = 1;
    float startDelay = 0.5f;
    engine::Vector2 spawnPosition, basePosition;
    // The ape's minion door and line; the professor's two doors (left, right).
    engine::Vector2 minionSpawnPoint, minionLeftPoint, minionRightPoint;
    engine::TemplateRef spikeTrapPrefab;
    engine::Vector2 spikeLeftPoint, spikeRightPoint;

    static void DeclareFields(engine::Fields<BossDrill>& f) {
        f.Add("bossPrefab", &BossDrill::bossPrefab)
            .Add("bossId", &BossDrill::bossId)
            .Add("level", &BossDrill::level)
            .Add("startDelay", &BossDrill::startDelay)
            .Add("spawnPosition", &BossDrill::spawnPosition)
            .Add("basePosition", &BossDrill::basePosition)
            .Add("minionSpawnPoint", &BossDrill::minionSpawnPoint)
            .Add("minionLeftPoint", &BossDrill::minionLeftPoint)
            .Add("minionRightPoint", &BossDrill::minionRightPoint)
            .Add("spikeTrapPrefab", &BossDrill::spikeTrapPrefab)
            .Add("spikeLeftPoint", &BossDrill::spikeLeftPoint)
            .Add("spikeRightPoint", &BossDrill::spikeRightPoint);
    }
    const char* TypeName() const override { return "BossDrill"; }

    void Start() override;

    BaseEnemy* boss() const { return boss_.get(); }

private:
    void SpawnBoss();
    engine::Ref<BaseEnemy> boss_;
};
