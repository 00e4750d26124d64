#pragma once
// The start-up splash. Its clip "Splash" drives it through keyed events: the
// typing steps write the studio's address out letter by letter with key
// clicks, a backspace takes the cursor away, the title sting plays and the
// last event loads the next scene at once. An event that carries an argument
// is keyed as "Name:argument" ("Games:kest", "TitleEnd:Login").
//
// The splash runs on real time and holds game time still while it shows, so
// the game's clock starts with the title screen whatever the splash lasts:
// everything timed from start-up (a trap's first tick, a cooldown) behaves
// the same with a longer or shorter splash.
#include <string>
#include <string_view>

#include "engine/anim/ClipAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class Splash : public engine::Component {
public:
    static constexpr const char* kClip = "Splash";
    // The address: prefix + piece + suffix; the suffix is the typing cursor,
    // which the backspace takes away.
    static constexpr const char* kAddressPrefix = "www.";
    static constexpr const char* kAddressSuffix = "_";
    static constexpr const char* kLastPiece = "kestrum.games";

    // Where the picture and the text sit for each orientation.
    struct Layout {
        engine::Vector3 backPosition;
        float backScale;
        engine::Vector3 textPosition;
        float textScale;
    };
    static Layout LayoutFor(int screenWidth, int screenHeight);

    // Settings of the scene.
    engine::Ref<engine::Text> SplashText;
    engine::AudioClipPtr KeySound, KeySoundEnd, BackSpace, BackGroundSFX, Title;
    engine::Ref<engine::Transform> Back;  // the picture
    engine::Ref<engine::Transform> Text;  // the text block

    static void DeclareFields(engine::Fields<Splash>& f) {
        f.Add("SplashText", &Splash::SplashText)
            .Add("KeySound", &Splash::KeySound)
            .Add("KeySoundEnd", &Splash::KeySoundEnd)
            .Add("BackSpace", &Splash::BackSpace)
            .Add("BackGroundSFX", &Splash::BackGroundSFX)
            .Add("Title", &Splash::Title)
            .Add("Back", &Splash::Back)
            .Add("Text", &Splash::Text);
    }
    const char* TypeName() const override { return "Splash"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The clip's events.
    void Games(const std::string& piece);
    void Backspace();
    void PlayBackGroundMusic();
    void ScreenOrienationCheck();
    void SplashEnd();
    void TitleEnd(const std::string& level);
    void PlayAudioClip(const engine::AudioClipPtr& clip);

    // Routes one keyed event to its step; an unknown name is logged.
    void OnAnimationEvent(std::string_view event);

private:
    engine::Ref<engine::AudioSource> audio_;
    engine::Ref<engine::ClipAnimation> anim_;
};
