#pragma once
// The enemy floor with the kinds that carry no gun object and the aircraft:
// each made from its template through its kind's pool, active at a level
// and registered as a spawner does it.
#include <string>

#include "EnemyFixture.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/Template.h"

class MachineFixture : public EnemyFixture {
protected:
    // The hero as tall as the real one: feet at its root, a 1.09 high box.
    TestUnit* Hero(engine::Vector2 at) {
        TestUnit* hero = EnemyFixture::Hero(at);
        auto* box = hero->GetComponent<engine::BoxCollider2D>();
        box->SetSize({0.5f, 1.09f});
        box->SetOffset({0, 0.63f});
        return hero;
    }

    // A unit of kind T from template `path`, at `at`, active at `level`.
    template <class T>
    T* Make(const std::string& path, engine::Vector2 at, int level = 1, bool canMove = true) {
        auto* go = engine::Template::Instantiate(path);
        T* proto = go ? go->GetComponent<T>() : nullptr;
        if (!proto) return nullptr;
        // The first copy is the template's own instance; later ones come from the pool.
        T* unit = proto;
        unit->Active(unit->id, level, at);
        unit->canMove = canMove;
        controller->AddUnit(unit->gameObject(), unit);
        return unit;
    }

    // Activates a pooled (or new) copy of `proto` again, as a spawner does.
    template <class T>
    T* Again(T* proto, engine::Vector2 at, int level = 1) {
        auto* unit = static_cast<T*>(proto->GetFromPool());
        unit->Active(unit->id, level, at);
        controller->AddUnit(unit->gameObject(), unit);
        return unit;
    }
};
