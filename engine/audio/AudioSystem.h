#pragma once
// Owns the audio backend and every voice. Headless runs (and windowed runs
// that find no audio device) use the null backend, so what plays can still
// be read. Added to the engine on first use; at shutdown it stops every
// voice, closes the device, sets the gains back to 0 dB and forgets the
// clips.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Engine.h"

namespace engine {

class Platform;

class AudioSystem final : public EngineSystem {
public:
    static AudioSystem& Get();

    void BeginFrame() override;
    void Update() override;
    void OnShutdown() override;

    // Voices: 0 when the clip could not start. `base` is the source's part
    // of the gain (volume x scale, 0 when muted).
    int StartVoice(const AudioClipPtr& clip, AudioGroup group, float base, bool loop, bool oneShot);
    void StopVoice(int voice);
    void SetVoiceBase(int voice, float base);
    void SetVoiceGroup(int voice, AudioGroup group);
    bool IsPlaying(int voice);

    float Decibels(AudioGroup g) const { return decibels_[static_cast<size_t>(g)]; }
    void SetDecibels(AudioGroup g, float db);

    AudioPlayer& music() { return music_; }
    AudioPlayer& effects() { return effects_; }
    std::vector<AudioVoiceInfo> Playing();
    std::vector<AudioPlayRecord> History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    const char* BackendName();
    // True the first time a name is reported in this run (logs once per name).
    bool FirstMiss(std::string_view name) { return missed_.insert(std::string(name)).second; }

private:
    AudioSystem() = default;
    void EnsureBackend();
    void CloseBackend();
    float FinalGain(float base, AudioGroup g) const;

    struct Voice {
        AudioClipPtr clip;
        AudioGroup group = AudioGroup::Sfx;
        float base = 1;
        bool loop = false;
        bool oneShot = false;
    };
    std::unique_ptr<AudioBackend> backend_;
    Platform* backendPlatform_ = nullptr;
    Platform* retired_ = nullptr;  // the platform being shut down
    // Nodes from the block pool: a sound starts every few frames.
    std::map<int, Voice, std::less<int>, BlockAllocator<std::pair<const int, Voice>>> voices_;
    int nextVoice_ = 1;
    std::array<float, 2> decibels_{0, 0};
    std::vector<AudioPlayRecord> history_;
    AudioPlayer music_{AudioGroup::Music};
    AudioPlayer effects_{AudioGroup::Sfx};
    std::set<std::string, std::less<>> missed_;
    bool installed_ = false;
};

}  // namespace engine
