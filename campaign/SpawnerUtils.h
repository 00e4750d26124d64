#pragma once
// What the campaign's spawners (house, military base, lab door, enemy group
// trigger) share: their enemy kinds made once under a hidden root, the
// stage's enemy level and coin share, and a sound by name when there is a
// sound service.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"

class BaseEnemy;
class BaseUnit;
namespace engine {
class Transform;
}

class SpawnerUtils {
public:
    SpawnerUtils() = delete;
    // True in a campaign battle with a known stage.
    static bool InCampaignBattle();
    // The stage's enemy level in a campaign battle, else `fallback`.
    static int StageEnemyLevel(int fallback);
    // 10 % of the stage's coin drop shared by `totalUnits`, halves to even;
    // 0 outside a campaign battle.
    static int StageBountyPerUnit(int totalUnits);
    static int BountyPerUnit(int coinDrop, int totalUnits);
    // Builds each template under a new hidden child of `owner`; a template
    // that holds no enemy is logged (with `who`) and left out.
    static std::vector<BaseEnemy*> LoadTemplates(const std::vector<engine::TemplateRef>& refs, engine::Transform* owner,
                                                 std::string_view who);
    // One enemy of a kind drawn from `kinds`, from its pool, made active at
    // `at` with the spawner's level and bounty, belonging to the spawner (not
    // to a zone) and registered with the battle; nullptr when none is made.
    static BaseEnemy* SpawnFromKinds(const std::vector<BaseEnemy*>& kinds, int level, engine::Vector3 at, int bounty);
    // One unit of a base's or a door's wave: at a point drawn from `points`
    // (or `fallback` when there are none), of a kind drawn from `kinds`, at a
    // level up to the stage's, added to `active`. False outside a campaign
    // battle, where nothing is sent; a unit that could not be made is still
    // true, so the wave always ends.
    static bool SpawnWaveUnit(engine::Vector3 fallback, const std::vector<engine::Ref<engine::Transform>>& points,
                              const std::vector<BaseEnemy*>& kinds, int bounty, std::vector<BaseUnit*>& active);
    static void PlaySfx(std::string_view name);
    // A sliding door's frame: once its y is within `snap` of the target's it
    // is put exactly there (true); else it moves straight toward it by `step`.
    static bool SlideDoor(engine::Transform* door, engine::Vector2 to, float step, float snap = 0.1f);
};
