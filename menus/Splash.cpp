/*
 * Runs the start-up splash from its animation clip. Awake stops game time and subscribes to the
 * clip's events, and Start plays the clip on unscaled time. Each event string passes through
 * OnAnimationEvent, which splits off an argument and calls the step that sets the text, layout or
 * sound. TitleEnd starts time again and loads the next scene. Start relies on Awake having fetched
 * the animation component first.
 */
#include "menus/Splash.h"

#include "core/DebugCustom.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(Splash)

Splash::Layout Splash::LayoutFor(int screenWidth, int screenHeight) {
    // Only a width smaller than the height counts as portrait, so a square screen gets the wide
    // layout. For example, 1080 by 1920 gives a picture scale of 0.28, and 1920 by 1080 gives
    // 0.42.
    if (screenWidth < screenHeight) return {{0, 29, 0}, 0.28f, {0, -38, 0}, 0.24f};
    return {{0, 29, 0}, 0.42f, {0, -83, 0}, 0.42f};
}

void Splash::Awake() {
    // From the first frame the splash shows (see the header).
    engine::Time::timeScale = 0;
    audio_ = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    anim_ = engine::Ref<engine::ClipAnimation>(GetComponent<engine::ClipAnimation>());
    if (!anim_) return;
    // The handler holds a Ref and tests it on each event, so an event that arrives once the splash
    // is gone is dropped.
    engine::Ref<Splash> self(this);
    anim_->onEvent.Add(
        [self](const std::string& event) {
            if (self) self->OnAnimationEvent(event);
        },
        this);
}

void Splash::Start() {
    // Awake set the time scale to 0, so on scaled time the clip would stand still and its closing
    // event would not come.
    if (anim_) anim_->useUnscaledTime = true;
    if (!anim_ || !anim_->Play(kClip)) {
        // Without its clip the splash would stand forever: go on at once.
        DebugCustom::LogError("[Splash] No splash clip, going on to Login");
        TitleEnd("Login");
    }
}

void Splash::OnAnimationEvent(std::string_view event) {
    // Only the first colon splits the event: "Games:kest" gives the name "Games" and the argument
    // "kest". Without a colon, substr takes the whole string as the name and the argument is
    // empty.
    const size_t colon = event.find(':');
    const std::string_view name = event.substr(0, colon);
    const std::string argument(colon == std::string_view::npos ? std::string_view{} : event.substr(colon + 1));
    if (name == "Games")
        Games(argument);
    else if (name == "Backspace")
        Backspace();
    else if (name == "PlayBackGroundMusic")
        PlayBackGroundMusic();
    else if (name == "ScreenOrienationCheck")
        ScreenOrienationCheck();
    else if (name == "SplashEnd")
        SplashEnd();
    else if (name == "TitleEnd")
        TitleEnd(argument);
    else if (name == "PlayAudioClip")
        PlayAudioClip(engine::AudioClip::Load(argument));
    else
        DebugCustom::LogWarning("[Splash] Unknown event=" + std::string(event));
}

void Splash::Games(const std::string& piece) {
    // Each piece replaces the whole line, so the clip must key the full text typed so far and not
    // just the new letter.
    if (SplashText) SplashText->SetText(kAddressPrefix + piece + kAddressSuffix);
    PlayAudioClip(piece == kLastPiece ? KeySoundEnd : KeySound);
}

void Splash::Backspace() {
    if (SplashText) SplashText->SetText(std::string(kAddressPrefix) + kLastPiece);
    PlayAudioClip(BackSpace);
}

void Splash::PlayBackGroundMusic() { PlayAudioClip(BackGroundSFX); }

void Splash::ScreenOrienationCheck() {
    // The screen size is read only when the clip fires this event, so a later rotation changes
    // nothing until the event comes again.
    const Layout l = LayoutFor(engine::Screen::width, engine::Screen::height);
    if (Back) {
        Back->SetLocalPosition(l.backPosition);
        Back->SetLocalScale({l.backScale, l.backScale, l.backScale});
    }
    if (Text) {
        Text->SetLocalPosition(l.textPosition);
        Text->SetLocalScale({l.textScale, l.textScale, l.textScale});
    }
}

void Splash::SplashEnd() { PlayAudioClip(Title); }

// Covers a splash that is destroyed without reaching TitleEnd, which would otherwise leave the
// game frozen at time scale 0.
void Splash::OnDestroy() { engine::Time::timeScale = 1; }

void Splash::TitleEnd(const std::string& level) {
    engine::Time::timeScale = 1;
    // The argument is empty when the event was keyed without a colon or with nothing after it.
    if (level.empty()) {
        DebugCustom::LogError("[Splash] TitleEnd without a scene, going on to Login");
        engine::SceneManager::LoadScene("Login");
        return;
    }
    engine::SceneManager::LoadScene(level);
}

void Splash::PlayAudioClip(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (audio_) audio_->PlayOneShot(clip);
}
