/*
 * Connects an AudioPlayer to a component's life on a scene object. DeclareFields maps template
 * settings onto the same setters that code uses, so clamping and voice updates apply to both. Play
 * and PlayOneShot pass through CanPlay first, while the enable, disable and destroy callbacks
 * drive the player directly.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::DeclareFields(Fields<AudioSource>& f) {
    // Strict on purpose of type: a number such as 1 or the string "true" throws FieldError instead
    // of being converted.
    auto boolean = [](const TemplateJson& j) {
        if (!j.is_boolean()) throw FieldError("expected true or false");
        return j.get<bool>();
    };
    f.Custom("clip",
             [](AudioSource& s, const TemplateJson& j, TemplateContext& ctx) {
                 AudioClipPtr clip;
                 fields::Read(j, clip, ctx);
                 s.SetClip(std::move(clip));
             })
        .Custom("loop", [boolean](AudioSource& s, const TemplateJson& j, TemplateContext&) { s.SetLoop(boolean(j)); })
        .Custom("mute", [boolean](AudioSource& s, const TemplateJson& j, TemplateContext&) { s.SetMute(boolean(j)); })
        .Custom("playOnAwake",
                [boolean](AudioSource& s, const TemplateJson& j, TemplateContext&) { s.playOnAwake = boolean(j); })
        .Custom("volume",
                [](AudioSource& s, const TemplateJson& j, TemplateContext&) { s.SetVolume(fields::Number(j)); })
        .Custom("output", [](AudioSource& s, const TemplateJson& j, TemplateContext&) {
            // The numbers 0 and 1 are accepted as well, matching the values of AudioGroup::Music
            // and AudioGroup::Sfx.
            if (j == "music" || j == 0)
                s.SetOutput(AudioGroup::Music);
            else if (j == "sfx" || j == 1)
                s.SetOutput(AudioGroup::Sfx);
            else
                throw FieldError("expected \"music\" or \"sfx\"");
        });
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("[AudioSource] ") + what +
                 " on a disabled source or inactive object=" + (gameObject() ? gameObject()->name : std::string("?")));
    return false;
}

void AudioSource::Play() {
    if (CanPlay("Play")) player_.Play();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (CanPlay("PlayOneShot")) player_.PlayOneShot(clip, volumeScale);
}

void AudioSource::OnEnable() {
    // Enabling again starts the clip from its beginning, as OnDisable stopped the voice and kept
    // no position.
    if (playOnAwake && player_.clip()) player_.Play();
}

// One-shots end here too. When OnDestroy comes after this, its Stop finds no voices and returns at
// once.
void AudioSource::OnDisable() { player_.Stop(); }
void AudioSource::OnDestroy() { player_.Stop(); }

}  // namespace engine
