#pragma once
// Headless audio: nothing is heard; a voice plays from its start until its
// clip's length has passed in real (unscaled) time, or for ever when looping.
#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/BlockPool.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    bool Open(std::string* error) override { return true; }
    void Close() override { voices_.clear(); }
    const char* Name() const override { return "null"; }
    bool Start(int voice, const AudioClip& clip, float gain, bool loop) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void SetGain(int voice, float gain) override {}
    bool IsPlaying(int voice) override;

private:
    struct Voice {
        double endsAt = 0;
        bool loop = false;
    };
    // Nodes from the block pool: a sound starts every few frames.
    std::map<int, Voice, std::less<int>, BlockAllocator<std::pair<const int, Voice>>> voices_;
};

}  // namespace engine
