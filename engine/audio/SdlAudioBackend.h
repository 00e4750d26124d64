#pragma once
// Audio through SDL2_mixer: every voice is a decoded chunk on a mixer
// channel. Clips are decoded on their first play and kept until Close.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 48;

    bool Open(std::string* error) override;
    void Close() override;
    const char* Name() const override { return "sdl"; }
    bool Start(int voice, const AudioClip& clip, float gain, bool loop) override;
    void Stop(int voice) override;
    void SetGain(int voice, float gain) override;
    bool IsPlaying(int voice) override;

private:
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(int voice) const;

    bool open_ = false;
    std::map<int, Mix_Chunk*> chunks_;  // by clip id
    std::vector<int> owner_;            // voice on each channel
    std::map<int, int> channels_;       // voice -> channel
    std::set<std::string> logged_;
};

}  // namespace engine
