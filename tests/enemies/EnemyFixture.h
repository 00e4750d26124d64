#pragma once
// A flat battle floor with the hero (a test unit on the player layer), an
// item drop controller, and rifle soldiers made from their template.
#include <vector>

#include "battle/ItemDropController.h"
#include "battle/KernelFixture.h"
#include "battle/UnitDieData.h"
#include "enemies/EnemyRifle.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"

class EnemyFixture : public KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        camera->SetCameraSize(8);
        Block("Ground", "Ground", {0, -1.25f}, {60, 1});
        auto* drops = engine::Template::Instantiate("Battle/Item Drop Controller");
        controller->itemDropController = drops->GetComponent<ItemDropController>();
        EventDispatcher::Instance()->RegisterListener<UnitDieData>(
            EventID::UnitDie, [this](engine::Component*, UnitDieData& d) { deaths.push_back(d.unit); });
        EventDispatcher::Instance()->RegisterListener(EventID::KillEnemyRifle, [this](engine::Component*) {
            ++rifleKills;
            killsBeforeDeathNotice.push_back(static_cast<int>(deaths.size()));
        });
    }

    // A static box: ground, wall or platform.
    engine::GameObject* Block(const char* name, const char* layer, engine::Vector2 at, engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name);
        go->SetTag("Map");
        go->SetLayer(engine::Layers::NameToLayer(layer));
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    TestUnit* Hero(engine::Vector2 at) {
        TestUnit* hero = Player(at);
        hero->gameObject()->SetLayer(engine::Layers::NameToLayer("Player"));
        hero->stats.hp = hero->stats.maxHp = 1e6f;
        // Kinematic bodies meet no kinematic shot: the hero stands on the ground.
        hero->Rigid()->SetBodyType(engine::RigidbodyType2D::Dynamic);
        hero->Rigid()->SetFreezeRotation(true);
        return hero;
    }

    // A rifle soldier from the pool or the template, active at `level`,
    // registered as a spawner does it. Unmoving unless `canMove`.
    EnemyRifle* Soldier(engine::Vector2 at, int level = 1, bool canMove = false) {
        if (!prototype) {
            auto* go = engine::Template::Instantiate("Enemy/Enemy Rifle");
            prototype = go->GetComponent<EnemyRifle>();
            go->SetActive(false);
        }
        auto* unit = static_cast<EnemyRifle*>(prototype->GetFromPool());
        unit->Active(0, level, at);
        unit->canMove = canMove;
        controller->AddUnit(unit->gameObject(), unit);
        return unit;
    }

    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    EnemyRifle* prototype = nullptr;
    std::vector<BaseUnit*> deaths;
    int rifleKills = 0;
    std::vector<int> killsBeforeDeathNotice;
};
