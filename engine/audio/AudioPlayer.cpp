/*
 * Tracks one main voice and a list of one-shot voices by the ids AudioSystem hands out, where 0
 * means no voice. Volume and mute are folded into a base gain that is sent to AudioSystem at the
 * start of a voice and again on a change; the group's decibels are applied there, not here. Ids of
 * voices that ended by themselves may linger, which AudioSystem tolerates, and finished one-shots
 * are pruned when the list is next added to or read.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioPlayer::~AudioPlayer() { Stop(); }

void AudioPlayer::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves it playing. With a different one the main voice stops,
    // but one-shots carry on.
    if (clip == clip_) return;
    if (voice_) {
        AudioSystem::Get().StopVoice(voice_);
        voice_ = 0;
    }
    clip_ = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : volume_;
    RefreshVoices();
}

void AudioPlayer::SetMute(bool mute) {
    mute_ = mute;
    RefreshVoices();
}

void AudioPlayer::SetOutput(AudioGroup group) {
    output_ = group;
    auto& sys = AudioSystem::Get();
    if (voice_) sys.SetVoiceGroup(voice_, group);
    for (const auto& s : shots_) sys.SetVoiceGroup(s.voice, group);
}

void AudioPlayer::RefreshVoices() {
    if (!voice_ && shots_.empty()) return;
    auto& sys = AudioSystem::Get();
    if (voice_) sys.SetVoiceBase(voice_, BaseGain(1));
    for (const auto& s : shots_) sys.SetVoiceBase(s.voice, BaseGain(s.scale));
}

void AudioPlayer::Play() {
    auto& sys = AudioSystem::Get();
    if (voice_) sys.StopVoice(voice_);
    voice_ = clip_ ? sys.StartVoice(clip_, output_, BaseGain(1), loop_, false) : 0;
}

void AudioPlayer::Stop() {
    // An idle player returns before AudioSystem::Get(), so destroying one does not create the
    // audio system.
    if (!voice_ && shots_.empty()) return;
    auto& sys = AudioSystem::Get();
    if (voice_) sys.StopVoice(voice_);
    voice_ = 0;
    for (const auto& s : shots_) sys.StopVoice(s.voice);
    shots_.clear();
}

void AudioPlayer::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    // A bad scale becomes 0: the shot still starts and is counted, but silently. There is no upper
    // limit, so volume 0.5 with scale 3 gives a base of 1.5.
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    PruneShots();
    int v = AudioSystem::Get().StartVoice(clip, output_, BaseGain(volumeScale), false, true);
    if (v) shots_.push_back(Shot{v, volumeScale, clip});
}

void AudioPlayer::Clear() {
    Stop();
    clip_.reset();
}

bool AudioPlayer::isPlaying() const { return voice_ && AudioSystem::Get().IsPlaying(voice_); }

void AudioPlayer::PruneShots() const {
    auto& sys = AudioSystem::Get();
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [&](const Shot& s) { return !sys.IsPlaying(s.voice); }),
                 shots_.end());
}

int AudioPlayer::oneShotCount() const {
    PruneShots();
    return static_cast<int>(shots_.size());
}

std::vector<std::string> AudioPlayer::oneShotNames() const {
    PruneShots();
    std::vector<std::string> out;
    // The clip is never null here, since PlayOneShot refuses null clips before adding a shot.
    for (const auto& s : shots_) out.push_back(s.clip->name());
    return out;
}

}  // namespace engine
