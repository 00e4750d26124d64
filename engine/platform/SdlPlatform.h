#pragma once
// Windowed platform over SDL2: a window with a 2D renderer, the real clock
// (capped to the target frame rate) and the event pump.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlPlatform final : public Platform {
public:
    bool Init(const EngineOptions& options, std::string* error) override;
    void Shutdown() override;
    float NextFrameDelta() override;
    bool OpenURL(const std::string& url) override;
    void PollEvents() override;
    void BeginRender() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    bool IsHeadless() const override { return false; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Input and UI read the raw events.
    int AddEventListener(std::function<void(const SDL_Event&)> fn);
    void RemoveEventListener(int id);

    static SdlPlatform* Current();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    uint64_t lastCounter_ = 0;
    bool first_ = true;
    std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
