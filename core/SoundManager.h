#pragma once
// The one sound service of the run: music and effects by clip name, each play
// setting its kind's mixer gain in decibels. Kept across scene loads; a later
// copy destroys itself.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SoundManager : public engine::Component {
public:
    static SoundManager* Instance();

    // Settings: the clip lists (sound names) and the button click.
    engine::AudioClipPtr sfxButtonClick;
    std::vector<engine::AudioClipPtr> musicClips;
    std::vector<engine::AudioClipPtr> sfxClips;

    // The player's saved volumes (music, effects), read when the service wakes.
    // The profile registers itself here once it is loaded; until then the
    // sources keep their own volumes.
    using SavedVolumes = std::function<std::optional<std::pair<float, float>>()>;
    inline static SavedVolumes savedVolumes;

    static constexpr const char* musicParameterName = "musicVolume";
    static constexpr const char* sfxParameterName = "sfxVolume";

    void PlaySfx(std::string_view sfxName, float decibel = 0);
    void PlaySfx(const engine::AudioClipPtr& clip, float decibel = 0);
    void PlaySfxClick();
    engine::AudioClipPtr GetAudioClip(std::string_view soundName) const;
    void PlayMusic(std::string_view musicName, float decibel = 0);
    void PlayMusicFromBeginning(std::string_view musicName, float decibel = 0);
    bool IsPlayingMusic(std::string_view musicName) const;
    void StopMusic();
    void StopSfx();
    void AdjustSoundVolume(float vol);
    void AdjustMusicVolume(float vol);
    void SetMute(bool isMute);

    engine::AudioPlayer& audioMusic();
    engine::AudioPlayer& audioSfx();

    static void DeclareFields(engine::Fields<SoundManager>& f);
    const char* TypeName() const override { return "SoundManager"; }
    void Start() override;

private:
    void Play(const engine::AudioClipPtr& clip, float decibel);
    std::unordered_map<std::string, engine::AudioClipPtr> musicDictionary_;
    // Looked up by a name's view: a sound played makes no string of its name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, engine::AudioClipPtr, NameHash, std::equal_to<>> sfxDictionary_;
    static engine::Ref<SoundManager> instance_;
};
