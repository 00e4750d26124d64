#pragma once
// A headless battle with soldier 0 on a flat ground: the bus, the battle
// root, the pools, the camera with its slow motion, one physics step per
// frame, and the hero made from his shipped template.
#include <vector>

#include "battle/BattleTimeScale.h"
#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "battle/SlowMotion.h"
#include "battle/TestUnit.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "engine/core/Core.h"
#include "engine/core/TemplateRef.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/Dudod_0.h"
#include "player/SkillTreeDudod_0.h"
#include "tests/support/EngineFixture.h"

class HeroFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Time::fixedDeltaTime = 1.0f / 60.0f;
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        GameData::mode = GameMode::Campaign;
        GameData::currentStage = StageData("1.1", Difficulty::Normal);
        GameData::isAutoFire = false;
        GameData::isUseRevive = false;
        EventDispatcher* bus = EventDispatcher::Instance();
        bus->RegisterListener<bool>(EventID::GameEnd,
                                    [this](EventDispatcher::Sender, bool& win) { gameEnds.push_back(win); });
        auto* root = engine::GameObject::Create("GameController");
        controller = root->AddComponent<GameController>();
        pools = PoolingController::Instance();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<CameraFollow>();
        camera->SetCameraSize(5);
        slow = camera->slowMotion.get();

        auto* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::Layers::NameToLayer("Ground"));
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider2D>()->SetSize({80, 1});

        engine::GameObject* obj = engine::TemplateRef{"Dudod/dudod_0"}.Instantiate({0, 0, 0});
        hero = obj ? obj->GetComponent<Dudod_0>() : nullptr;
        ASSERT_NE(hero, nullptr);
        hero->Active(0, 1, {0, 0});
        hero->Rigid()->SetSimulated(true);
        controller->SetPlayer(hero);
        controller->AddUnit(obj, hero);
        Frames(30);  // lands and settles
    }
    void TearDown() override {
        engine::Input::Reset();
        BattleTimeScale::Reset();
        GameData::mode = GameMode::Campaign;
        GameData::currentStage.reset();
        GameData::selectingBoosters.reset();
        GameData::staticDudodSkillData.reset();
        GameData::playerDudodSkills.reset();
        GameData::isAutoFire = false;
        EngineFixture::TearDown();
    }

    // Stick position from the next frame on.
    static void Stick(float h, float v) {
        engine::Input::SetVirtualAxis(engine::Input::kHorizontal, h);
        engine::Input::SetVirtualAxis(engine::Input::kVertical, v);
    }
    // Steps until `done` or `limit` frames; true when done.
    template <class F>
    static bool FramesUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Kills the hero and waits for the end of his death animation.
    void KillAndWaitForDeathEnd() {
        hero->TakeDamage(hero->stats.hp + 1);
        ASSERT_TRUE(hero->isDead);
        Frames(60 * 8);
    }
    // What the save-me screen does on a revive: the units move again.
    void ReviveByGem() {
        EventDispatcher::Instance()->PostEvent(EventID::ReviveByGem, nullptr);
        controller->SetActiveAllUnits(true);
    }
    // A node of the hero's tree set as if learned with that value.
    static void Learn(BaseSkill* skill, float value, int level = 1) {
        ASSERT_NE(skill, nullptr);
        skill->level = level;
        skill->value = value;
    }

    GameController* controller = nullptr;
    PoolingController* pools = nullptr;
    CameraFollow* camera = nullptr;
    SlowMotion* slow = nullptr;
    Dudod_0* hero = nullptr;
    std::vector<bool> gameEnds;
};
