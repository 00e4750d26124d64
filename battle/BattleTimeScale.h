#pragma once
// The one owner of the battle's time scale. The pause popup (PauseGame /
// ResumeGame) and the slow motion both go through it, so the two never fight:
// - a pause stops the battle at 0, also during slow motion;
// - slow motion ending while paused leaves the battle paused, and the resume
//   then runs at full speed;
// - a resume while slow motion shows goes back to 0.2, not 1.
// The physics step is scaled with the time scale, so a slowed battle keeps as
// many physics steps per game second as a normal one.
class BattleTimeScale {
public:
    static constexpr float kSlowMotionScale = 0.2f;

    static void Pause();
    static void Resume();
    static void BeginSlowMotion();
    static void EndSlowMotion();

    static bool IsPaused() { return paused_; }
    static bool IsSlowMotion() { return slowMotion_; }
    // The scale the battle runs at when not paused.
    static float RunningScale() { return slowMotion_ ? kSlowMotionScale : 1.0f; }

    // Full speed, no pause, the physics step it had before (a new battle, or
    // leaving one).
    static void Reset();

private:
    static void Apply();
    static inline bool paused_ = false;
    static inline bool slowMotion_ = false;
    static inline float baseFixedDeltaTime_ = 0;  // 0 = not captured yet
};
