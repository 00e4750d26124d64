#pragma once
// One sound source: a current clip (Play restarts it, loop, Stop) and any
// number of overlapping one-shots, at a volume, routed to a mixer group.
// `AudioSource` components and the mixer's music and effects sources are
// players. Audio runs on real time: pausing the game (time scale 0) does not
// stop it.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioPlayer {
public:
    explicit AudioPlayer(AudioGroup output = AudioGroup::Sfx) : output_(output) {}
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    const AudioClipPtr& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(AudioClipPtr clip);
    std::string clipName() const { return clip_ ? clip_->name() : std::string(); }

    // Taken at the next Play.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // 0..1; reaches the voices playing.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    AudioGroup output() const { return output_; }
    void SetOutput(AudioGroup group);

    // Plays the clip from its start (a clip playing restarts); no clip: nothing.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays a clip once over whatever plays; volumeScale multiplies the volume.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // Stops and forgets the clip.
    void Clear();

    bool isPlaying() const;  // the clip (one-shots aside)
    int oneShotCount() const;
    std::vector<std::string> oneShotNames() const;

private:
    struct Shot {
        int voice;
        float scale;
        AudioClipPtr clip;  // not its name: copying that would take the heap per sound
    };
    float BaseGain(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void PruneShots() const;
    void RefreshVoices();

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    AudioGroup output_;
    int voice_ = 0;
    mutable std::vector<Shot> shots_;
};

}  // namespace engine
