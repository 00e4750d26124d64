#pragma once
// Registers the game's scenes with the engine and loads the first one.
#include "engine/core/Engine.h"

class GameScenes {
public:
    static constexpr const char* kFirstScene = "Boot";
    static void Setup(const engine::EngineOptions& options);
    // Registers every scene without loading one (tests).
    static void RegisterAll();
    // What Boot and Login do for the player's data, for a scene started
    // without them.
    static void LoadPlayerDataAsLoginDoes();
};
