#pragma once
// A headless engine with an empty scene holding a GameController, and test
// units made on demand.
#include <string>

#include "battle/GameController.h"
#include "battle/TestUnit.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

class BattleFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameData::mode = GameMode::Campaign;
        controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        Frames(1);
    }
    void TearDown() override {
        GameController::Reset();
        EngineFixture::TearDown();
    }
    // An active unit at level 1 of the rifle soldier's asset, under a root
    // tagged `tag`, with a body collider on a child.
    TestUnit* MakeUnit(const std::string& name, const std::string& tag = "Enemy", bool registerIt = true) {
        auto* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        go->AddComponent<engine::Rigidbody2D>();
        auto* unit = go->AddComponent<TestUnit>();
        auto* body = engine::GameObject::Create("Body", go->transform());
        body->AddComponent<engine::BoxCollider2D>();
        unit->Active(1, 1, {0, 0});
        if (registerIt) controller->AddUnit(go, unit);
        return unit;
    }
    GameController* controller = nullptr;
};
