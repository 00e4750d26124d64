/*
 * Drives one fader image through a per-frame coroutine and builds scene changes on it. A plain
 * change runs FadeOutAndLoadScene, FadePingPongBlackAlpha, FadeAlphaTo and Fade, whose callback
 * enters ToBlack to load the scene and start the fade back. isFading admits one fade at a time, so
 * the order in which it is set and cleared decides whether a chained fade is accepted. Changes
 * with the loading screen bypass all of this.
 */
#include "ui/SceneFading.h"

#include <cmath>

#include "core/DebugCustom.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(SceneFading)

engine::Ref<SceneFading> SceneFading::instance_;

namespace {
const char* AlphaName(SceneFading::FadeAlpha a) { return a == SceneFading::FadeAlpha::Black ? "Black" : "Transparent"; }

// Each step moves at most `maxDelta`; a rest below float noise counts as there.
float StepTowards(float current, float target, float maxDelta) {
    // The sign of the rest gives the direction. From 0 to 1 with maxDelta 0.2 the values are 0.2,
    // 0.4, 0.6, 0.8 and then the target itself, with no overshoot.
    const float rest = target - current;
    if (std::fabs(rest) <= maxDelta + 1e-5f) return target;
    return current + (rest > 0 ? maxDelta : -maxDelta);
}
}  // namespace

SceneFading* SceneFading::Instance() { return instance_.get(); }

void SceneFading::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The alpha stays as it was; this brings raycastTarget in line with it from the start.
    WriteAlpha(alpha());
}

void SceneFading::OnDisable() {
    // The routine stops with the component: a fade cut short must not block the next.
    isFading = false;
}

void SceneFading::OnDestroy() {
    // A later copy destroying itself must not clear the reference to the kept fader.
    if (instance_.get() == this) {
        instance_.reset();
    }
}

float SceneFading::alpha() const { return fadeImg ? fadeImg->color.a : 0.0f; }

void SceneFading::WriteAlpha(float a) {
    if (!fadeImg) return;
    fadeImg->SetAlpha(a);
    // The fader takes the presses only while it covers something.
    fadeImg->raycastTarget = a > 0;
}

void SceneFading::FadeOutAndLoadScene(const std::string& nextSceneName, bool isShowLoading, float fadingTime) {
    if (isShowLoading) {
        // Stored before Show, so the loading screen finds its target when it appears.
        Loading::nextScene = nextSceneName;
        // Looked up, not created: without the popup root there is no loading screen.
        Popup* popup = engine::World::Get().FindObjectOfType<Popup>();
        Loading* loading = popup ? popup->loading.get() : nullptr;
        if (!loading) {
            DebugCustom::LogError("[FadeOutAndLoadScene] No loading screen, loading at once=" + nextSceneName);
            engine::SceneManager::LoadScene(nextSceneName);
            return;
        }
        loading->Show();
        return;
    }
    // Tested here as well as in FadeAlphaTo so that the log names the scene that was dropped.
    if (isFading) {
        DebugCustom::LogWarning("[FadeOutAndLoadScene] A fade is running, scene change dropped=" + nextSceneName);
        return;
    }
    FadePingPongBlackAlpha(
        fadingTime, [nextSceneName] { engine::SceneManager::LoadScene(nextSceneName); }, nullptr);
}

void SceneFading::FadePingPongBlackAlpha(float fadingTime, std::function<void()> toBlackCallback,
                                         std::function<void()> finishCallback) {
    // The callback runs frames later, so it holds a reference it can test instead of a bare
    // pointer.
    engine::Ref<SceneFading> self(this);
    FadeAlphaTo(FadeAlpha::Black, fadingTime, false,
                [self, fadingTime, toBlack = std::move(toBlackCallback), finish = std::move(finishCallback)] {
                    if (self) self->ToBlack(fadingTime, toBlack, finish);
                });
}

void SceneFading::ToBlack(float fadingTime, std::function<void()> toBlackCallback,
                          std::function<void()> finishCallback) {
    // Runs while the screen is black. If this callback starts a fade of its own, the fade back
    // below is dropped together with finishCallback.
    if (toBlackCallback) toBlackCallback();
    FadeAlphaTo(FadeAlpha::Transparent, fadingTime, false, std::move(finishCallback));
}

void SceneFading::FadeAlphaTo(FadeAlpha alpha, float fadingTime, bool resetAfterFinish,
                              std::function<void()> callback) {
    if (isFading) {
        DebugCustom::LogWarning(std::string("[FadeAlphaTo] A fade is running, request dropped=") + AlphaName(alpha));
        return;
    }
    // Set before the coroutine starts: a fade with nothing to do could end at once, and a flag set
    // afterwards would stay on and block later fades.
    isFading = true;
    StartCoroutine(Fade(alpha == FadeAlpha::Black ? 1.0f : 0.0f, fadingTime, resetAfterFinish, std::move(callback)));
}

engine::Coroutine SceneFading::Fade(float target, float fadingTime, bool resetAfterFinish,
                                    std::function<void()> callback) {
    if (!fadeImg) DebugCustom::LogError("[SceneFading] No fader image, the fade is instant");
    if (fadingTime <= 0) DebugCustom::LogError("[SceneFading] Fading time must be above 0, the fade is instant");
    float a = alpha();
    // Exact comparison works because StepTowards returns the target itself on the last step. An
    // image already at the target skips the loop.
    while (fadeImg && a != target) {
        // The parameter acts as a speed: 2 with a 0.1 s frame moves alpha by 0.2, so a full fade
        // takes five steps.
        a = fadingTime > 0 ? StepTowards(a, target, fadingTime * engine::Time::deltaTime) : target;
        WriteAlpha(a);
        co_await engine::NextFrame{};
    }
    // Cleared before the callback, since ToBlack starts the next fade from there and would
    // otherwise be refused.
    isFading = false;
    if (resetAfterFinish) WriteAlpha(0);
    if (callback) callback();
}

void SceneFading::ResetAlpha() { WriteAlpha(0); }
