#pragma once
// Frame time. Game time is scaled by timeScale (0 allowed: game time stops);
// real time is not. The engine advances it once per frame.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime;          // game seconds of this frame
    static float unscaledDeltaTime;  // real seconds of this frame
    static float timeScale;          // 1 in play, 0 paused, 0.2 slow motion...
    static double time;              // game seconds since start-up
    static double unscaledTime;      // real seconds since start-up
    static double realtimeSinceStartup;
    static double timeSinceLevelLoad;  // game seconds since the active scene loaded
    static double levelLoadTime;       // `time` when the active scene loaded
    static float fixedDeltaTime;       // physics step length; 0 = no step
    static float fixedTime;            // while in a physics step: game time of that step
    static int64_t frameCount;
    static float maximumDeltaTime;  // cap of game time simulated in one frame

    // Engine-side: start a frame of `realDelta` seconds.
    static void BeginFrame(float realDelta);
    static void Reset();
};

}  // namespace engine
