/*
 * Turns parameter names into mixer groups, checks the values callers pass in and forwards the rest
 * to the AudioSystem singleton, which holds the levels, voices and history; nothing is stored
 * here. A change runs from SetFloat through GroupOf to AudioSystem::SetDecibels, which clamps it
 * and pushes new gains to the group's playing voices. In return, AudioSystem calls DecibelsToGain
 * when it works out a voice's final gain.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
bool GroupOf(std::string_view name, AudioGroup& g) {
    if (name == AudioMixer::kMusicVolume) {
        g = AudioGroup::Music;
        return true;
    }
    if (name == AudioMixer::kSfxVolume) {
        g = AudioGroup::Sfx;
        return true;
    }
    return false;
}
void LogUnknown(std::string_view name) {
    if (AudioSystem::Get().FirstMiss(name))
        Log::Warning("[AudioMixer] No exposed parameter of that name=" + std::string(name));
}
}  // namespace

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    AudioGroup g;
    if (!GroupOf(name, g)) {
        LogUnknown(name);
        return false;
    }
    // std::clamp hands a NaN back unchanged, so one let through here would be stored as the
    // group's level. Infinities are turned away too, not clamped to an end of the range.
    if (!std::isfinite(decibels)) {
        Log::Warning("[AudioMixer] Gain is not a number, kept " + std::to_string(Decibels(g)) + "=" +
                     std::string(name));
        return false;
    }
    AudioSystem::Get().SetDecibels(g, decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) {
    AudioGroup g;
    if (!GroupOf(name, g)) {
        LogUnknown(name);
        return false;
    }
    decibels = Decibels(g);
    return true;
}

float AudioMixer::GetFloat(std::string_view name) {
    float db = 0;
    return GetFloat(name, db) ? db : 0.0f;
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (std::isnan(decibels)) return 1;
    float db = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    // 20 dB is a factor of ten in amplitude: -20 gives 0.1, 0 gives 1 and the top of the range,
    // +20, gives 10.
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::Decibels(AudioGroup group) { return AudioSystem::Get().Decibels(group); }
float AudioMixer::Gain(AudioGroup group) { return DecibelsToGain(Decibels(group)); }

AudioPlayer& AudioMixer::Music() { return AudioSystem::Get().music(); }
AudioPlayer& AudioMixer::Effects() { return AudioSystem::Get().effects(); }

std::vector<AudioVoiceInfo> AudioMixer::Playing() { return AudioSystem::Get().Playing(); }
std::vector<AudioPlayRecord> AudioMixer::History() { return AudioSystem::Get().History(); }
void AudioMixer::ClearHistory() { AudioSystem::Get().ClearHistory(); }
const char* AudioMixer::BackendName() { return AudioSystem::Get().BackendName(); }

}  // namespace engine
