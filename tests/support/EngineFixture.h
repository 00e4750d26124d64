#pragma once
// Starts a headless engine for a test and tears it down after. A fixture
// that sets `windowed` before SetUp gets a window instead (pictures to look
// at under a display).
#include <gtest/gtest.h>

#include "engine/core/Core.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineOptions o;
        o.headless = !windowed;
        o.seed = 7;
        ASSERT_TRUE(engine::Engine::Init(o));
        engine::SceneManager::Register("Test", [] {});
        engine::SceneManager::LoadNow("Test");
    }
    void TearDown() override { engine::Engine::Shutdown(); }
    static void Frames(int n) { engine::Engine::StepFrames(n); }

    bool windowed = false;
};
