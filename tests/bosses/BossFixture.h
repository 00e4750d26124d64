#pragma once
// The enemy floor with a boss HUD (bar, no warning clip) and helpers that
// bring a boss in through its arena trigger or straight from its template.
#include <string>

#include "bosses/TriggerPointBoss.h"
#include "core/StaticValue.h"
#include "enemies/EnemyFixture.h"
#include "engine/core/Template.h"
#include "hud/HudBoss.h"
#include "hud/UIController.h"

class BossFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        auto* ui = engine::GameObject::Create("UIController")->AddComponent<UIController>();
        hud = engine::GameObject::Create("HUD Boss")->AddComponent<HudBoss>();
        ui->hudBoss = hud;
        UIController::Instance();
        EventDispatcher::Instance()->RegisterListener(EventID::FinalBossStart,
                                                      [this](engine::Component*) { ++bossStarts; });
        EventDispatcher::Instance()->RegisterListener<int>(
            EventID::FinalBossDie, [this](engine::Component*, int& bossId) { bossDeaths.push_back(bossId); });
        EventDispatcher::Instance()->RegisterListener<float>(EventID::FinishStage,
                                                             [this](engine::Component*, float&) { ++finishes; });
    }

    // A boss from its template, active at `level` at `at`, aimed at `hero`
    // and registered, as the arena does it.
    template <class T>
    T* Boss(const std::string& path, engine::Vector2 at, engine::Vector2 base, BaseUnit* hero, int level = 1) {
        engine::GameObject* go = engine::Template::Instantiate(path);
        if (!go) return nullptr;
        T* boss = go->GetComponent<T>();
        if (!boss) return nullptr;
        boss->basePosition = base;
        boss->Active(boss->id, level, at);
        boss->SetTarget(hero);
        controller->AddUnit(go, boss);
        return boss;
    }

    // Hits the boss with plain shots of `damage` until it dies or `shots` ran out.
    static void Shoot(BaseUnit* boss, BaseUnit* hero, float damage, int shots) {
        for (int i = 0; i < shots && !boss->isDead; ++i)
            boss->TakeDamage(AttackData(hero, damage, 0, false, WeaponType::NormalGun, 0));
    }

    HudBoss* hud = nullptr;
    int bossStarts = 0;
    int finishes = 0;
    std::vector<int> bossDeaths;
};
