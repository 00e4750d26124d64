#pragma once
// The mixer: two groups, music and effects, each with an exposed gain in
// decibels ("musicVolume", "sfxVolume"; 0 dB = as recorded, -80 dB = silent,
// clamped to -80..+20), and the engine's own music and effects sources.
// A voice plays at: source volume x its one-shot scale x the group's gain.
// Changing a gain reaches the voices already playing in that group.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioPlayer;

enum class AudioGroup { Music = 0, Sfx = 1 };

// A voice playing now.
struct AudioVoiceInfo {
    std::string clipName;
    AudioGroup group = AudioGroup::Sfx;
    float gain = 0;  // final gain sent to the device
    bool loop = false;
    bool oneShot = false;
    bool placeholder = false;
};

// A play that was started (the last 256 are kept).
struct AudioPlayRecord {
    std::string clipName;
    AudioGroup group = AudioGroup::Sfx;
    float decibels = 0;  // the group's gain when it started
    float volume = 1;    // source volume x one-shot scale
    bool oneShot = false;
    bool loop = false;
    int64_t frame = 0;
};

class AudioMixer {
public:
    static constexpr const char* kMusicVolume = "musicVolume";
    static constexpr const char* kSfxVolume = "sfxVolume";
    static constexpr float kMinDecibels = -80;
    static constexpr float kMaxDecibels = 20;

    // Exposed parameters. Unknown names and values that are not numbers:
    // false and a log line; the gain stays.
    static bool SetFloat(std::string_view name, float decibels);
    static bool GetFloat(std::string_view name, float& decibels);
    static float GetFloat(std::string_view name);  // 0 for unknown names

    static float DecibelsToGain(float decibels);  // 10^(dB/20), dB clamped
    static float Decibels(AudioGroup group);
    static float Gain(AudioGroup group);

    // The engine's music source (group Music) and effects source (group Sfx).
    static AudioPlayer& Music();
    static AudioPlayer& Effects();

    // What plays now, over every source.
    static std::vector<AudioVoiceInfo> Playing();
    static std::vector<AudioPlayRecord> History();
    static void ClearHistory();
    // "sdl" or "null".
    static const char* BackendName();
};

}  // namespace engine
