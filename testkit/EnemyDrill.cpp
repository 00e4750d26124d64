/*
 * Runs a firefight that repeats itself. SpawnGroup fills live_ from the pool of one hidden
 * prototype, Update schedules the next group once no member of live_ is alive and active, and a
 * timer in Update lets HeroFire shoot at the nearest of them. Hero bullets are kept in bullets_
 * and used again.
 */
#include "testkit/EnemyDrill.h"

#include <cmath>

#include "battle/GameController.h"
#include "core/DebugCustom.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(EnemyDrill)

void EnemyDrill::Start() {
    live_.reserve(spawnPoints.size());
    bullets_.reserve(16);
    muzzle_ = engine::GameObject::Create("Drill Muzzle", transform())->transform();
    Invoke("SpawnGroup", startDelay, [this] { SpawnGroup(); });
}

void EnemyDrill::SpawnGroup() {
    respawning_ = false;
    // The prototype is made once, switched off and kept out of live_; it serves only to reach the
    // pool. If it can't be made, waves_ stays 0 and Update never schedules another try.
    if (!prototype_) {
        engine::GameObject* go = enemyPrefab.Instantiate();
        BaseEnemy* proto = go ? go->GetComponent<BaseEnemy>() : nullptr;
        if (!proto) {
            DebugCustom::LogError("[EnemyDrill] No enemy in template=" + enemyPrefab.path);
            if (go) engine::GameObject::Destroy(go);
            return;
        }
        go->SetActive(false);
        prototype_ = proto;
    }
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    live_.clear();
    for (const engine::Vector2& at : spawnPoints) {
        BaseEnemy* unit = prototype_->GetFromPool();
        if (!unit) return;
        unit->Active(0, level, at);
        unit->canMove = canMove;
        unit->bounty = bounty;
        if (gc) gc->AddUnit(unit->gameObject(), unit);
        live_.emplace_back(unit);
    }
    ++waves_;
}

void EnemyDrill::Update() {
    // waves_ keeps the empty list before the first group from counting as a beaten group.
    // respawning_ stops a new Invoke on every frame of the delay, and SpawnGroup clears it.
    if (!respawning_ && waves_ > 0) {
        bool anyAlive = false;
        for (const auto& ref : live_)
            if (BaseEnemy* e = ref.get(); e && !e->isDead && e->gameObject()->activeSelf()) anyAlive = true;
        if (!anyAlive) {
            respawning_ = true;
            Invoke("SpawnGroup", respawnDelay, [this] { SpawnGroup(); });
        }
    }
    fireTimer_ += engine::Time::deltaTime;
    if (fireTimer_ >= heroFireInterval) {
        // The timer restarts from zero, so time beyond the interval is dropped and a long frame
        // still fires once at most.
        fireTimer_ = 0;
        HeroFire();
    }
}

BaseBullet* EnemyDrill::TakeHeroBullet() {
    // An inactive bullet is free to use again; a new one is made only when all the others are in
    // flight.
    for (auto& ref : bullets_)
        if (BaseBullet* b = ref.get(); b && !b->gameObject()->activeSelf()) return b;
    engine::GameObject* go = heroBulletPrefab.Instantiate();
    BaseBullet* b = go ? go->GetComponent<BaseBullet>() : nullptr;
    if (b) bullets_.emplace_back(b);
    return b;
}

void EnemyDrill::HeroFire() {
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    BaseUnit* hero = gc ? gc->Player() : nullptr;
    if (!hero || hero->isDead) return;
    const engine::Vector3 from = hero->BodyCenterPoint()->position();
    BaseEnemy* nearest = nullptr;
    float best = heroRange;
    for (const auto& ref : live_) {
        BaseEnemy* e = ref.get();
        if (!e || e->isDead || !e->gameObject()->activeSelf()) continue;
        // Only the horizontal distance counts. best starts as the range, so it is also the limit:
        // with a range of 10 and enemies at 12, 6 and 4, the first is passed over and the last is
        // chosen. On a tie the later one wins.
        const float d = std::fabs(e->transform()->position().x - from.x);
        if (d <= best) {
            best = d;
            nearest = e;
        }
    }
    if (!nearest) return;
    const engine::Vector3 to = nearest->BodyCenterPoint()->position();
    BaseBullet* bullet = TakeHeroBullet();
    engine::Transform* muzzle = muzzle_.get();
    if (!bullet || !muzzle) return;
    muzzle->SetPosition(from);
    // The muzzle is turned towards the target before the bullet receives it; a target 3 right and
    // 3 up gives 45 degrees.
    muzzle->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg);
    const AttackData shot(hero, heroDamage, 0, false, WeaponType::NormalGun, 0);
    bullet->Active(&shot, muzzle, heroBulletSpeed, nullptr);
}
