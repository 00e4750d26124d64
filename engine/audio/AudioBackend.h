#pragma once
// Where voices play: SdlAudioBackend (SDL2_mixer, a real device) or
// NullAudioBackend (no device; voices end when their clip's length has passed
// in real time). The audio system owns one and numbers the voices.
#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool Open(std::string* error) = 0;
    virtual void Close() = 0;
    virtual const char* Name() const = 0;
    // Starts `voice` (a fresh number) at a gain of 0..1 and more; false when
    // it could not play.
    virtual bool Start(int voice, const AudioClip& clip, float gain, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual bool IsPlaying(int voice) = 0;
};

}  // namespace engine
