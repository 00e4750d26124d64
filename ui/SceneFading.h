#pragma once
// The screen fader: a full-screen image whose alpha moves towards black or
// transparent at `fadingTime` alpha per second of game time (2 = half a second
// each way), and the game's scene change on top of it. A change with the
// loading screen never fades; one without fades to black, loads, and the kept
// fader fades the new scene in. One fader for the run: the first one is kept
// across scene loads and later copies destroy their own object.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class SceneFading : public engine::Component {
public:
    enum class FadeAlpha { Transparent = 0, Black = 1 };

    static SceneFading* Instance();

    engine::Ref<engine::Image> fadeImg;  // a setting; only its alpha changes
    bool isFading = false;

    static void DeclareFields(engine::Fields<SceneFading>& f) { f.Add("fadeImg", &SceneFading::fadeImg); }
    const char* TypeName() const override { return "SceneFading"; }
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // With the loading screen: hands the scene to it and shows it, no fade.
    // Without: black, load at once, fade back in.
    void FadeOutAndLoadScene(const std::string& nextSceneName, bool isShowLoading, float fadingTime);
    // Black, then toBlackCallback, then transparent, then finishCallback.
    void FadePingPongBlackAlpha(float fadingTime, std::function<void()> toBlackCallback,
                                std::function<void()> finishCallback);
    // Starts a fade unless one is running: a request made during a fade is
    // dropped with its callback (and logged).
    void FadeAlphaTo(FadeAlpha alpha, float fadingTime, bool resetAfterFinish, std::function<void()> callback);
    // toBlackCallback, then the fade back to transparent.
    void ToBlack(float fadingTime, std::function<void()> toBlackCallback, std::function<void()> finishCallback);
    void ResetAlpha();

    // The fader image's alpha (0 without an image).
    float alpha() const;

private:
    engine::Coroutine Fade(float target, float fadingTime, bool resetAfterFinish, std::function<void()> callback);
    void WriteAlpha(float a);
    static engine::Ref<SceneFading> instance_;
};
