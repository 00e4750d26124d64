#pragma once
// The window, the clock and the event pump. Headless runs use NullPlatform
// (no window, a fixed frame time); windowed runs SdlPlatform.
#include <memory>
#include <string>

namespace engine {

struct EngineOptions;

class Platform {
public:
    virtual ~Platform() = default;
    virtual bool Init(const EngineOptions& options, std::string* error) = 0;
    virtual void Shutdown() {}
    // Real seconds of the frame about to run.
    virtual float NextFrameDelta() = 0;
    virtual void PollEvents() {}
    virtual void BeginRender() {}
    virtual void Present() {}
    virtual bool SaveScreenshot(const std::string& path) { return false; }
    virtual bool IsHeadless() const = 0;
    // The system browser; the null platform opens nothing.
    virtual bool OpenURL(const std::string& url) { return false; }
    bool quitRequested = false;
};

std::unique_ptr<Platform> CreateNullPlatform();
std::unique_ptr<Platform> CreateSdlPlatform();
// True when a window can be opened (a display is there).
bool DisplayAvailable();

}  // namespace engine
