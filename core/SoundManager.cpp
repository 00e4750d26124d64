/*
 * Finds clips by name and plays them through the mixer's two shared players, one for music and one
 * for effects. Start claims the static instance and fills both name tables from the clip lists, so
 * a play by name before Start finds nothing and logs an error. Each kind has a single gain
 * parameter, which a play with a decibel argument overwrites before its clip starts.
 */
#include "core/SoundManager.h"

#include "core/DebugCustom.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(SoundManager)

engine::Ref<SoundManager> SoundManager::instance_;

// Null until the first copy's Start has run; callers must be ready for that.
SoundManager* SoundManager::Instance() { return instance_.get(); }

void SoundManager::DeclareFields(engine::Fields<SoundManager>& f) {
    f.Add("sfxButtonClick", &SoundManager::sfxButtonClick)
        .Add("musicClips", &SoundManager::musicClips)
        .Add("sfxClips", &SoundManager::sfxClips);
}

engine::AudioPlayer& SoundManager::audioMusic() { return engine::AudioMixer::Music(); }
engine::AudioPlayer& SoundManager::audioSfx() { return engine::AudioMixer::Effects(); }

void SoundManager::Start() {
    // A later copy leaves before the tables and volumes are touched, so the player volumes in use
    // stay as they are.
    if (instance_ && instance_.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The first clip of a name wins when a list holds it twice.
    for (const auto& c : musicClips)
        if (c) musicDictionary_.emplace(c->name(), c);
    for (const auto& c : sfxClips)
        if (c) sfxDictionary_.emplace(c->name(), c);
    if (savedVolumes) {
        if (auto volumes = savedVolumes()) {
            audioMusic().SetVolume(volumes->first);
            audioSfx().SetVolume(volumes->second);
        }
    }
}

void SoundManager::PlaySfx(std::string_view sfxName, float decibel) {
    auto it = sfxDictionary_.find(sfxName);
    if (it == sfxDictionary_.end()) {
        DebugCustom::LogError("Sfx clip name does not exist in dictionary: " + std::string(sfxName));
        return;
    }
    PlaySfx(it->second, decibel);
}

void SoundManager::PlaySfx(const engine::AudioClipPtr& clip, float decibel) {
    if (!clip) {
        DebugCustom::Log("[PlaySfx] Clip NULL");
        return;
    }
    engine::AudioMixer::SetFloat(sfxParameterName, decibel);
    audioSfx().PlayOneShot(clip);
}

void SoundManager::PlaySfxClick() {
    // The effects gain stays where the last effect left it.
    if (sfxButtonClick) audioSfx().PlayOneShot(sfxButtonClick);
}

// Searches the effects only: a music name gives null, and nothing is logged.
engine::AudioClipPtr SoundManager::GetAudioClip(std::string_view soundName) const {
    auto it = sfxDictionary_.find(soundName);
    return it == sfxDictionary_.end() ? nullptr : it->second;
}

void SoundManager::Play(const engine::AudioClipPtr& clip, float decibel) {
    engine::AudioMixer::SetFloat(musicParameterName, decibel);
    auto& music = audioMusic();
    music.SetClip(clip);
    music.SetLoop(true);
    music.Play();
}

void SoundManager::PlayMusic(std::string_view musicName, float decibel) {
    // This table has the default hash, so find needs a std::string built from the view; the
    // effects table takes the view itself.
    auto it = musicDictionary_.find(std::string(musicName));
    if (it == musicDictionary_.end()) {
        DebugCustom::LogError("Music name not found=" + std::string(musicName));
        return;
    }
    // When the named clip is already set, the call ends here and its decibel value is not applied.
    if (IsPlayingMusic(musicName)) return;
    Play(it->second, decibel);
}

void SoundManager::PlayMusicFromBeginning(std::string_view musicName, float decibel) {
    auto it = musicDictionary_.find(std::string(musicName));
    if (it == musicDictionary_.end()) {
        DebugCustom::LogError("Music name not found=" + std::string(musicName));
        return;
    }
    // There is no same-name check on this path, so a clip already set is stopped and started
    // again.
    audioMusic().Stop();
    Play(it->second, decibel);
}

// Tells which clip is set, not whether it sounds. StopMusic clears the clip of music it stops,
// which lets PlayMusic start the same name again.
bool SoundManager::IsPlayingMusic(std::string_view musicName) const {
    auto& music = engine::AudioMixer::Music();
    return music.clip() && music.clipName() == musicName;
}

void SoundManager::StopMusic() {
    auto& music = audioMusic();
    if (music.isPlaying()) {
        music.Stop();
        music.SetClip(nullptr);
    }
}

void SoundManager::StopSfx() { audioSfx().Stop(); }
void SoundManager::AdjustSoundVolume(float vol) { audioSfx().SetVolume(vol); }
void SoundManager::AdjustMusicVolume(float vol) { audioMusic().SetVolume(vol); }
void SoundManager::SetMute(bool isMute) {
    audioMusic().SetMute(isMute);
    audioSfx().SetMute(isMute);
}
