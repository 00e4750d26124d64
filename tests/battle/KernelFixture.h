/*
 * Builds the small scene that battle tests run in and puts the shared state back afterwards. SetUp
 * creates the controller before it asks for the pools, then adds the camera and runs one frame, so
 * a derived fixture must call it before creating objects of its own. Unit and Player then place
 * registered test units in that scene.
 */
#pragma once
// A headless battle floor: the bus, the battle root (no mode), the pools and
// the camera with its slow motion, and helpers for units.
#include <string>

#include "battle/BattleTimeScale.h"
#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "battle/SlowMotion.h"
#include "battle/TestUnit.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

class KernelFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        GameData::mode = GameMode::Campaign;
        // Normal is the difficulty the gun drop test starts from; tests that need another replace
        // this value themselves.
        GameData::currentStage = StageData("1.1", Difficulty::Normal);
        GameData::isAutoCollectCoin = false;
        EventDispatcher::Instance();
        auto* root = engine::GameObject::Create("GameController");
        controller = root->AddComponent<GameController>();
        pools = PoolingController::Instance();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<CameraFollow>();
        camera->SetCameraSize(4);
        slow = camera->slowMotion.get();
        // Gives the new components one frame to start before a test touches them.
        Frames(1);
    }
    void TearDown() override {
        // The time scale and GameData are static and outlive a test, so a slowed clock or a
        // changed mode would leak into the next one.
        BattleTimeScale::Reset();
        GameData::isAutoCollectCoin = false;
        GameData::mode = GameMode::Campaign;
        GameData::currentStage.reset();
        EngineFixture::TearDown();
    }
    // A registered unit whose root carries `tag`, with one box collider.
    TestUnit* Unit(const std::string& name, const std::string& tag, engine::Vector2 at, float hp = 100) {
        auto* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        // Kinematic, so gravity does not move the unit from the place the test gave it.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        go->AddComponent<engine::BoxCollider2D>();
        auto* u = go->AddComponent<TestUnit>();
        u->stats.hp = hp;
        u->stats.maxHp = hp;
        // Registered by its root object, which is what links a hit collider back to the unit.
        controller->AddUnit(go, u);
        return u;
    }
    TestUnit* Player(engine::Vector2 at = {0, 0}) {
        TestUnit* p = Unit("Hero", "Player", at);
        controller->SetPlayer(p);
        return p;
    }

    GameController* controller = nullptr;
    PoolingController* pools = nullptr;
    CameraFollow* camera = nullptr;
    SlowMotion* slow = nullptr;
};
