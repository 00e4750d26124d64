/*
 * Simulates playback by noting when a voice would end on the unscaled clock; a finished voice is
 * forgotten when IsPlaying next asks about it.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

bool NullAudioBackend::Start(int voice, const AudioClip& clip, float gain, bool loop) {
    voices_[voice] = Voice{Time::unscaledTime + clip.length(), loop};
    return true;
}

bool NullAudioBackend::IsPlaying(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    if (it->second.loop || Time::unscaledTime < it->second.endsAt) return true;
    voices_.erase(it);
    return false;
}

}  // namespace engine
