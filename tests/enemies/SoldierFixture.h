#pragma once
// The enemy floor of EnemyFixture, with any soldier kind made from its
// template, and a hero who keeps the move-speed modifiers laid on him.
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "battle/GameController.h"
#include "battle/ModifierData.h"
#include "battle/TestUnit.h"

// A hero who records the modifiers laid on him and how often his stats were
// reloaded.
class SlowedHero : public TestUnit {
public:
    std::vector<ModifierData> modifiers;
    int reloads = 0;
    const char* TypeName() const override { return "SlowedHero"; }
    void AddModifier(const ModifierData& m) override { modifiers.push_back(m); }
    void RemoveModifier(const ModifierData& m) override {
        for (auto it = modifiers.begin(); it != modifiers.end(); ++it) {
            if (*it == m) {
                modifiers.erase(it);
                return;
            }
        }
    }
    void ReloadStats() override { ++reloads; }
};

class SoldierFixture : public EnemyFixture {
protected:
    // A soldier of template `path`, from its pool or a new copy, active at
    // `level` and registered as a spawner does it.
    template <class T>
    T* Spawn(const std::string& path, engine::Vector2 at, int level = 1, bool canMove = false) {
        T* proto = nullptr;
        for (auto& [p, unit] : prototypes_)
            if (p == path) proto = static_cast<T*>(unit);
        if (!proto) {
            auto* go = engine::Template::Instantiate(path);
            proto = go ? go->GetComponent<T>() : nullptr;
            if (!proto) return nullptr;
            go->SetActive(false);
            prototypes_.emplace_back(path, proto);
        }
        auto* unit = static_cast<T*>(proto->GetFromPool());
        if (!unit) return nullptr;
        unit->Active(0, level, at);
        unit->canMove = canMove;
        controller->AddUnit(unit->gameObject(), unit);
        return unit;
    }

    SlowedHero* SlowHero(engine::Vector2 at) {
        auto* go = engine::GameObject::Create("Hero");
        go->SetTag("Player");
        go->SetLayer(engine::Layers::NameToLayer("Player"));
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetFreezeRotation(true);
        go->AddComponent<engine::BoxCollider2D>();
        auto* hero = go->AddComponent<SlowedHero>();
        hero->stats.hp = hero->stats.maxHp = 1e6f;
        controller->AddUnit(go, hero);
        controller->SetPlayer(hero);
        return hero;
    }

    // The view (shots leaving it are put away) centred on x.
    void LookAt(float x) { camera->transform()->SetPosition({x, 0, -10}); }

    static float X(engine::Component* c) { return c->transform()->position().x; }

private:
    std::vector<std::pair<std::string, engine::Component*>> prototypes_;
};
