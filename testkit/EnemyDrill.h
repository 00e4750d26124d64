#pragma once
// A development drill for the battle scene until the campaign spawners and
// the hero's guns are in: puts a few enemies of one template in play as a
// spawner does (from the kind's pool, activated, registered), sends a new
// group once a group is down, and fires a plain round from the player unit
// at the nearest enemy in range now and then, so a firefight plays out.
#include <vector>

#include "battle/BaseBullet.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"

class BaseEnemy;

class EnemyDrill : public engine::Component {
public:
    engine::TemplateRef enemyPrefab{"Enemy/Enemy Rifle"};
    std::vector<engine::Vector2> spawnPoints;
    int level = 1;
    bool canMove = true;
    int bounty = 0;  // coins each one drops
    float startDelay = 0.5f;
    float respawnDelay = 2.0f;
    engine::TemplateRef heroBulletPrefab{"Gun Enemy/bullet_enemy_rifle"};
    float heroFireInterval = 0.4f;
    float heroBulletSpeed = 12;
    float heroDamage = 15;
    float heroRange = 10;

    static void DeclareFields(engine::Fields<EnemyDrill>& f) {
        f.Add("enemyPrefab", &EnemyDrill::enemyPrefab)
            .Add("spawnPoints", &EnemyDrill::spawnPoints)
            .Add("level", &EnemyDrill::level)
            .Add("canMove", &EnemyDrill::canMove)
            .Add("bounty", &EnemyDrill::bounty)
            .Add("startDelay", &EnemyDrill::startDelay)
            .Add("respawnDelay", &EnemyDrill::respawnDelay)
            .Add("heroBulletPrefab", &EnemyDrill::heroBulletPrefab)
            .Add("heroFireInterval", &EnemyDrill::heroFireInterval)
            .Add("heroBulletSpeed", &EnemyDrill::heroBulletSpeed)
            .Add("heroDamage", &EnemyDrill::heroDamage)
            .Add("heroRange", &EnemyDrill::heroRange);
    }
    const char* TypeName() const override { return "EnemyDrill"; }

    void Start() override;
    void Update() override;

    // Groups put in play so far.
    int waves() const { return waves_; }

private:
    void SpawnGroup();
    void HeroFire();
    BaseBullet* TakeHeroBullet();

    engine::Ref<BaseEnemy> prototype_;
    std::vector<engine::Ref<BaseEnemy>> live_;
    std::vector<engine::Ref<BaseBullet>> bullets_;
    engine::Ref<engine::Transform> muzzle_;
    float fireTimer_ = 0;
    bool respawning_ = false;
    int waves_ = 0;
};
