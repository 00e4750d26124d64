#pragma once
// The test bot's survival play: where the hero waits between waves, which
// enemy of a wave goes first (a hovering helicopter's missiles home in and
// out-hurt any soldier, so it is shot down from below before the rest), the
// arena's walls, and which support item is worth a press. It only reads
// what a player sees; BattleBot turns its answers into input.
#include <vector>

#include "battle/BaseUnit.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class UIModeSurvival;

class SurvivalTactics {
public:
    // A heal below this share of the hero's health, a bomb run on this many
    // enemies in view, and this far from the arena's side walls.
    static constexpr float kHealBelow = 0.45f;
    static constexpr int kCrowdForBomb = 4;
    static constexpr float kArenaEdge = 2;
    // A helicopter this far to the side of the hero is within reach.
    static constexpr float kAircraftReach = 14;

    struct Priority {
        BaseUnit* unit = nullptr;
        engine::Vector2 position;
    };

    // The enemy to fight before the nearest one, if any: the nearest live
    // helicopter within reach.
    Priority FirstTarget(engine::Vector2 hero, const std::vector<engine::Ref<BaseUnit>>& units) const;

    // Against a helicopter: looking up turns the gun to a steep fixed angle,
    // and each new look up while the trigger is held adds a fan of shots. So
    // the hero stands where the raised gun's line meets the helicopter (a
    // share of its height to the side), faces it, holds the stick up and
    // drops it for a moment now and then for the next fan.
    struct Engage {
        float h = 0, v = 0;
        bool fire = false;
    };
    static constexpr float kUpRun = 0.6f;  // to the side per unit of height
    static constexpr int kAimCycle = 24;   // frames of one look up and its pause
    static constexpr int kLevelFrames = 3;
    Engage EngageAircraft(engine::Vector2 hero, bool facingRight, engine::Vector2 aircraft, int frame) const;

    // Between waves: the push (-1, 0 or 1) back to the arena's middle.
    float HomeDirection(engine::Vector2 hero) const;
    // `h` with no push into a side wall.
    float KeepInArena(float h, engine::Vector2 hero) const;

    // The button of the survival panel to press now (the toggle that opens
    // or closes the group, or an item), or nothing. `isItem` tells an item
    // from the toggle.
    engine::Component* SupportButton(const BaseUnit* hero, int enemiesNear, bool aircraftNear, bool* isItem) const;

private:
    engine::Component* WantedSupport(const BaseUnit* hero, int enemiesNear, bool aircraftNear) const;
    // Found once: a search of every object each frame cost a crowded run dearly.
    UIModeSurvival* Panel() const;
    mutable engine::Ref<UIModeSurvival> panel_;
};
