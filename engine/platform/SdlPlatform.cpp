/*
 * Runs the window, renderer, frame clock and event pump on SDL. Init has to succeed before the
 * drawing calls, which use renderer_ untested, and it publishes the instance that Current()
 * returns until Shutdown. PollEvents turns quit and focus events into engine state, then passes
 * each event on to the registered listeners.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
SdlPlatform* g_current = nullptr;
}

bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

std::unique_ptr<Platform> CreateSdlPlatform() { return std::make_unique<SdlPlatform>(); }

SdlPlatform* SdlPlatform::Current() { return g_current; }

bool SdlPlatform::Init(const EngineOptions& options, std::string* error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        if (error) *error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow("Kestrum", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        if (error) *error = std::string("No window could be opened: ") + SDL_GetError();
        // Each failure path undoes the steps before it, so a failed Init leaves no window and no
        // running SDL behind.
        SDL_Quit();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software fallback is requested without vsync, so the wait in NextFrameDelta does the
    // pacing there.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        if (error) *error = std::string("No renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        return false;
    }
    // Drawing keeps using the size from the options; SDL scales it when the window is resized.
    SDL_RenderSetLogicalSize(renderer_, options.width, options.height);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    g_current = this;
    return true;
}

void SdlPlatform::Shutdown() {
    // The renderer goes before the window it draws to, and clearing both pointers keeps a second
    // call from destroying them again.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (g_current == this) g_current = nullptr;
    SDL_Quit();
}

float SdlPlatform::NextFrameDelta() {
    uint64_t freq = SDL_GetPerformanceFrequency();
    // Counter ticks per frame: a frequency of 1,000,000 at 50 frames per second gives 20,000. Zero
    // turns the wait off.
    uint64_t target = Application::targetFrameRate > 0 ? freq / static_cast<uint64_t>(Application::targetFrameRate) : 0;
    uint64_t now = SDL_GetPerformanceCounter();
    if (first_) {
        first_ = false;
        lastCounter_ = now;
        // There is no earlier frame to measure from, so the nominal frame time is returned; max
        // keeps the divisor at 1 or more.
        return 1.0f / std::max(1, Application::targetFrameRate);
    }
    // Wait out the rest of the frame when vsync doesn't.
    while (target && now - lastCounter_ < target) {
        uint64_t left = target - (now - lastCounter_);
        uint32_t ms = static_cast<uint32_t>(left * 1000 / freq);
        // SDL_Delay may sleep too long, so with 5 ms left it sleeps 4 and the loop polls the
        // counter for the rest.
        if (ms > 1) SDL_Delay(ms - 1);
        now = SDL_GetPerformanceCounter();
    }
    float dt = static_cast<float>(static_cast<double>(now - lastCounter_) / static_cast<double>(freq));
    lastCounter_ = now;
    return dt;
}

void SdlPlatform::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quitRequested = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::SetPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SetPaused(false);
        }
        // Listeners also receive the quit and focus events, after the handling above.
        for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(e);
    }
}

void SdlPlatform::BeginRender() {
    SDL_SetRenderDrawColor(renderer_, 24, 26, 32, 255);
    SDL_RenderClear(renderer_);
}

void SdlPlatform::Present() { SDL_RenderPresent(renderer_); }

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Sized in real output pixels, which can differ from the logical size.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return false;
    // The back buffer still holds the last frame until the next clear.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surf->pixels, surf->pitch) == 0 &&
              IMG_SavePNG(surf, path.c_str()) == 0;
    SDL_FreeSurface(surf);
    return ok;
}

int SdlPlatform::AddEventListener(std::function<void(const SDL_Event&)> fn) {
    // Ids only count up, so removing a listener does not change the ids of the others.
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void SdlPlatform::RemoveEventListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& p) { return p.first == id; }),
                     listeners_.end());
}

bool SdlPlatform::OpenURL(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
