#pragma once
// A sound source on a scene object (engines, alarms, a unit's voice): a clip
// played with Play (looping or not), one-shots over it, a volume and the
// mixer group it goes to (effects unless set). It stops when its object is
// disabled or destroyed; with playOnAwake it plays its clip when enabled.
//
// Template settings: "clip" (sound name or path), "loop", "volume", "mute",
// "playOnAwake", "output" ("music" or "sfx").
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

class AudioSource : public Component {
public:
    static void DeclareFields(Fields<AudioSource>& f);
    const char* TypeName() const override { return "AudioSource"; }

    const AudioClipPtr& clip() const { return player_.clip(); }
    void SetClip(AudioClipPtr clip) { player_.SetClip(std::move(clip)); }
    std::string clipName() const { return player_.clipName(); }
    bool loop() const { return player_.loop(); }
    void SetLoop(bool loop) { player_.SetLoop(loop); }
    float volume() const { return player_.volume(); }
    void SetVolume(float volume) { player_.SetVolume(volume); }
    bool mute() const { return player_.mute(); }
    void SetMute(bool mute) { player_.SetMute(mute); }
    AudioGroup output() const { return player_.output(); }
    void SetOutput(AudioGroup group) { player_.SetOutput(group); }
    bool playOnAwake = false;

    // Play and PlayOneShot on a disabled source or an inactive object do
    // nothing (logged).
    void Play();
    void Stop() { player_.Stop(); }
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void Clear() { player_.Clear(); }
    bool isPlaying() const { return player_.isPlaying(); }
    AudioPlayer& player() { return player_; }
    const AudioPlayer& player() const { return player_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanPlay(const char* what) const;
    AudioPlayer player_;
};

}  // namespace engine
