#pragma once
// The frame loop. One frame:
//   events -> time -> Start of new components -> physics steps (FixedUpdate,
//   systems' FixedStep, contacts) -> Update -> routines and delayed calls ->
//   systems' Update (animation, tweens) -> LateUpdate -> systems' LateUpdate ->
//   render -> end-of-frame routines -> deferred destruction -> scene change.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Platform;

struct EngineOptions {
    bool headless = false;
    int64_t frames = -1;  // headless: run this many frames, then exit
    uint64_t seed = 1;
    std::string dataDir;
    std::string screenshot;  // write a PNG after `frames` frames
    std::string record;      // input recording
    std::string replay;      // input script
    float headlessFrameDelta = 1.0f / 60.0f;
    std::string firstScene;
    int width = 1280;
    int height = 720;
};

// Facilities that run once per frame (physics, animation, tweens, audio, UI).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float dt) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Render() {}
    virtual void OnShutdown() {}
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
};

class Engine {
public:
    static bool Init(const EngineOptions& options, std::string* error = nullptr);
    static void Shutdown();
    static bool initialized();
    static const EngineOptions& options();
    static Platform* platform();

    static void AddSystem(EngineSystem* system);
    static void RemoveSystem(EngineSystem* system);

    // One frame.
    static void Step();
    // Steps until quit (or the headless frame count); returns the exit code.
    static int Run();
    static void Quit();
    static bool quitRequested();

    // The application goes to the background / comes back.
    static void SetPaused(bool paused);
    // Called once before quitting (flushes, OnApplicationQuit).
    static void ApplicationQuit();
    // Run at ApplicationQuit and on pause (the preferences store flushes here).
    static void AddLifecycleHook(std::function<void(bool quitting)> fn);

    // Steps `frames` frames at once (tests).
    static void StepFrames(int frames);
    // Steps until `seconds` of real time have been simulated (tests).
    static void StepSeconds(float seconds);
    static int64_t framesRun();
    // Writes a PNG of the next frame drawn (windowed runs only: pictures for
    // a person to look at).
    static void RequestScreenshot(const std::string& path);
};

}  // namespace engine
