#pragma once
// How the test bot fights a final boss, per kind: where the hero stands,
// when he jumps and when he holds his fire, from what a player sees on the
// screen (where the boss and the hero are, the boss's shots, warning marks
// and beams, and what the boss is visibly doing). The bot asks it once a
// frame; outside a boss fight it changes nothing.
#include <vector>

#include "battle/BaseUnit.h"
#include "engine/core/Math.h"

class BossTactics {
public:
    // The bot's input of this frame, which a tactic may change.
    struct Choice {
        float h = 0;  // horizontal axis, -1..1
        float v = 0;  // vertical axis (1: aim up)
        bool jump = false;
        bool fire = false;
    };

    // `target` is the enemy the bot aims at (may be null). True when a boss
    // tactic is in play this frame (then `choice` is its word).
    bool Play(BaseUnit* hero, engine::Vector2 me, BaseUnit* target, Choice& choice);

private:
    BaseUnit* FindBoss(BaseUnit* hero);
    bool PlayBoat(BaseUnit* hero, engine::Vector2 me, BaseUnit* target, Choice& c);
    void PlayMegatank(BaseUnit* boss, engine::Vector2 me, Choice& c) const;
    void PlayMegatron(BaseUnit* boss, engine::Vector2 me, Choice& c);
    void PlayProfessor(BaseUnit* boss, engine::Vector2 me, Choice& c);
    // Away from `x` on the open side: towards the farther edge of the view.
    float AwayFrom(float x, engine::Vector2 me) const;
    bool NearEdge(engine::Vector2 me, float dir, float margin) const;
    // Keeps a run under way until the hero is `distance` past `x`.
    void StartCrossing(float x, float dir, float distance);

    BaseUnit* hero_ = nullptr;
    BaseUnit* target_ = nullptr;
    float lastH_ = 0;
    float crossDir_ = 0, crossUntilX_ = 0;
    float lastBeamX_ = 0;
    bool beamSeen_ = false;
    float beamDir_ = 0;
    std::vector<engine::Ref<BaseUnit>> units_;
};
