#pragma once
// A test player for the battle. It reads what a player sees (where the hero
// and the enemies are, which screen is up) and answers only through the
// player's own input: the named buttons and axes the HUD's input bridge and
// the hero read (Input::SetVirtualButton / SetVirtualAxis) and clicks on the
// screens' buttons (Input::Click). It never calls game code.
//
// It runs as an engine system: each frame, after the game's LateUpdate, it
// decides the input of the next frame. It presses the start button of the
// booster screen, walks on, faces and fires at the nearest enemy, looks up
// at enemies above, throws a grenade at a group, jumps gaps, obstacles and
// hint points, and on the save-me screen either takes the revive (when told
// to) or waits for the countdown. In survival it starts the run from the
// guide, keeps within the arena and calls in the support items (a heal when
// low, a bomb on a crowd, the wave's booster). The battle's result ends its
// play.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BaseUnit.h"
#include "bot/BossTactics.h"
#include "bot/SurvivalTactics.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

class HudSurvivalGuide;

class BattleBot : public engine::EngineSystem {
public:
    enum class Result { None, Won, Lost };

    struct Options {
        bool idle = false;               // stand still: press nothing in the battle
        bool useSaveMe = false;          // take the revive offer (gems, else the video)
        std::vector<float> jumpPoints;   // world x where the hero jumps when passing
        int quitAfterResultFrames = -1;  // >= 0: Engine::Quit that many frames after the result
        bool throughMenus = false;       // the run reaches its battles through the menus (MenuWalker)
    };

    explicit BattleBot(Options options);
    ~BattleBot() override;
    BattleBot(const BattleBot&) = delete;
    BattleBot& operator=(const BattleBot&) = delete;

    // Starts and stops taking part in the frames (Engine::AddSystem).
    void Attach();
    void Detach();

    // The battle's result as GameEnd announced it, and the frames since.
    Result result() const { return result_; }
    int framesSinceResult() const { return framesSinceResult_; }
    // Times the bot pressed a button of each kind (for tests).
    int jumps() const { return jumps_; }
    int grenades() const { return grenades_; }
    int clicks() const { return clicks_; }
    int saveMeTaken() const { return saveMeTaken_; }
    int saveMeFrames() const { return saveMeFrames_; }  // frames the save-me screen was up
    int supportsUsed() const { return supportsUsed_; }  // survival support items pressed
    // The kinds of enemy (their type names) that came into his view.
    const std::set<std::string, std::less<>>& kindsMet() const { return kindsMet_; }

    void LateUpdate() override;
    void OnShutdown() override;
    int Order() const override { return 1000; }

private:
    struct Target {
        BaseUnit* unit = nullptr;
        engine::Vector2 position;
        float distance = 0;
        int groupSize = 0;     // enemies within grenade reach of it
        int nearCount = 0;     // enemies within a view of the hero
        bool blocked = false;  // ground between the hero and it
        bool vehicle = false;  // armour: worth a grenade alone
        bool low = false;      // crawls under a standing hero's shots
        bool flyer = false;    // a helicopter or a bomber
    };

    void ListenForResult();
    bool PressScreenButtons();
    bool PressSurvivalButtons();
    void Play();
    Target FindTarget(engine::Vector2 hero) const;
    bool StandingOnCarrier(engine::Vector2 hero) const;
    // Standing on a vehicle; its x.
    bool OnVehicle(engine::Vector2 hero, float* vehicleX) const;
    // An enemy shot at body height about to reach him.
    bool ShotComing(engine::Vector2 hero) const;
    bool GapOrObstacleAhead(engine::Vector2 hero, float dir) const;
    bool EdgeAhead(engine::Vector2 hero, float dir) const;
    // Nothing below him to land on.
    bool OverVoid(engine::Vector2 hero) const;
    void Tap(const char* button, bool& held);
    void Hold(const char* button, bool& held, bool down);
    void ReleaseAll();
    bool Click(engine::Component* button);

    Options options_;
    bool attached_ = false;
    bool listening_ = false;
    int sceneId_ = -1;
    Result result_ = Result::None;
    int framesSinceResult_ = 0;

    bool fireHeld_ = false, jumpHeld_ = false, grenadeHeld_ = false;
    float axisH_ = 0, axisV_ = 0;
    int fireFrames_ = 0;
    int cooldownClick_ = 0, cooldownJump_ = 0, cooldownGrenade_ = 0;
    engine::Vector2 lastPosition_;
    int stuckFrames_ = 0;
    float airDirection_ = 0;  // the push of a jump under way
    int takeOffFrames_ = 0;   // a jump pressed, the hero not yet off the ground
    // Off the ground and neither rising nor falling: on something that is no
    // ground; stuck there, he backs off it.
    int levelFrames_ = 0, restFrames_ = 0, backOff_ = 0, backOffTries_ = 0;
    float backOffDir_ = -1;
    size_t nextJumpPoint_ = 0;
    int jumps_ = 0, grenades_ = 0, clicks_ = 0, saveMeTaken_ = 0, saveMeFrames_ = 0, supportsUsed_ = 0;
    engine::Ref<BaseUnit> lastTarget_;
    float lastTargetHp_ = 0;
    int noHarmFrames_ = 0, stepAside_ = 0;
    float stepAsideDir_ = 1;
    float lastHeroHp_ = 0;
    int hurtFrames_ = 0;  // frames since the hero was last hit
    int cooldownDodge_ = 0;
    bool dodgeInAir_ = false;  // a hop over shots under way
    int dodgeTakeOff_ = 0;     // frames the hop's press may take to lift him
    int hopFrames_ = 0;        // frames left of the longest hop
    mutable std::vector<engine::Ref<BaseUnit>> units_;
    mutable std::set<std::string, std::less<>> kindsMet_;
    BossTactics tactics_;
    SurvivalTactics survival_;
    int survivalFrames_ = 0;
    engine::Ref<HudSurvivalGuide> guide_;  // found once, not searched for each frame
};
