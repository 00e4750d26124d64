/*
 * Advances one set of static clocks: BeginFrame turns a frame's real length into capped real time
 * and scaled game time and adds both to the totals, and Reset puts all but maximumDeltaTime back
 * to its start value.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
double Time::time = 0;
double Time::unscaledTime = 0;
double Time::realtimeSinceStartup = 0;
double Time::timeSinceLevelLoad = 0;
double Time::levelLoadTime = 0;
float Time::fixedDeltaTime = 0.02f;
float Time::fixedTime = 0;
int64_t Time::frameCount = 0;
float Time::maximumDeltaTime = 0.3333333f;

void Time::BeginFrame(float realDelta) {
    realDelta = std::max(0.0f, realDelta);
    // A 2 s stall counts as about 0.333 s; only realtimeSinceStartup takes the full 2 s.
    unscaledDeltaTime = std::min(realDelta, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * std::max(0.0f, timeScale);
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    realtimeSinceStartup += realDelta;
    timeSinceLevelLoad = time - levelLoadTime;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = realtimeSinceStartup = timeSinceLevelLoad = levelLoadTime = 0;
    fixedDeltaTime = 0.02f;
    fixedTime = 0;
    frameCount = 0;
}

}  // namespace engine
