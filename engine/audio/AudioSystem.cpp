/*
 * Keeps the table of playing voices and matches it to a backend chosen for the current platform.
 * StartVoice makes sure a backend exists, starts the sound under a fresh id and records it; later
 * changes look the id up, store the new value and send a recomputed gain to the backend. Update
 * drops voices the backend reports as finished. OnShutdown marks the platform as retired, which
 * keeps late plays silent until BeginFrame opens the next run.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {
constexpr size_t kHistory = 256;
}

AudioSystem& AudioSystem::Get() {
    static AudioSystem* instance = new AudioSystem();  // lives for the process
    if (!instance->installed_) {
        // The flag is set before AddSystem, so a call back into Get from there would not add the
        // system twice. Shutdown leaves it set, and the instance stays registered for later runs.
        instance->installed_ = true;
        Engine::AddSystem(instance);
    }
    return *instance;
}

void AudioSystem::EnsureBackend() {
    Platform* p = Engine::platform();
    if (retired_ && p == retired_) {
        // Shutting down: objects destroyed now may still play; keep it silent.
        if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
        return;
    }
    // A backend belongs to the platform it was opened for. When the pointer differs, the old
    // backend is closed together with its voices before a new one is picked.
    if (backend_ && p == backendPlatform_) return;
    CloseBackend();
    backendPlatform_ = p;
    if (p && !p->IsHeadless()) {
        auto sdl = std::make_unique<SdlAudioBackend>();
        std::string err;
        if (sdl->Open(&err)) {
            backend_ = std::move(sdl);
            return;
        }
        Log::Warning("[Audio] No audio device, the game runs without sound=" + err);
    }
    backend_ = std::make_unique<NullAudioBackend>();
    backend_->Open(nullptr);
}

void AudioSystem::CloseBackend() {
    for (auto& [id, v] : voices_)
        if (backend_) backend_->Stop(id);
    // Players may still hold these ids. Their later calls find no entry in the map and do nothing.
    voices_.clear();
    if (backend_) backend_->Close();
    backend_.reset();
}

void AudioSystem::BeginFrame() {
    if (retired_) {
        // A new run. Its platform may sit where the old one was; then the
        // silent teardown backend is still in place.
        Platform* p = Engine::platform();
        // True when no other platform has been given a backend since the shutdown, so whatever is
        // in place dates from the teardown.
        bool stale = backendPlatform_ == retired_;
        retired_ = nullptr;
        if (stale && p && !p->IsHeadless()) {
            CloseBackend();
            backendPlatform_ = nullptr;
        } else if (stale) {
            // A headless run, or one with no platform, can keep the silent backend; taking over
            // the pointer stops EnsureBackend from replacing it.
            backendPlatform_ = p;
        }
    }
    EnsureBackend();
}

void AudioSystem::Update() {
    if (!backend_) return;
    for (auto it = voices_.begin(); it != voices_.end();)
        it = backend_->IsPlaying(it->first) ? std::next(it) : voices_.erase(it);
}

void AudioSystem::OnShutdown() {
    // The players are cleared first, so the setters below find no voices to update, and their
    // clips are let go before the clip cache is emptied.
    music_.Clear();
    effects_.Clear();
    music_.SetVolume(1);
    effects_.SetVolume(1);
    music_.SetLoop(false);
    effects_.SetLoop(false);
    music_.SetMute(false);
    effects_.SetMute(false);
    CloseBackend();
    retired_ = Engine::platform();
    backendPlatform_ = retired_;
    decibels_ = {0, 0};
    history_.clear();
    missed_.clear();
    AudioClip::ClearCache();
}

// For example, a source at volume 0.5 in a group at -20 dB ends up at 0.5 x 0.1 = 0.05.
float AudioSystem::FinalGain(float base, AudioGroup g) const { return base * AudioMixer::DecibelsToGain(Decibels(g)); }

int AudioSystem::StartVoice(const AudioClipPtr& clip, AudioGroup group, float base, bool loop, bool oneShot) {
    if (!clip) return 0;
    EnsureBackend();
    // The counter is not reset at shutdown or when a backend closes, so an old id kept by a player
    // cannot hit a newer voice. A failed start uses up its id and leaves neither a voice nor a
    // history record.
    int id = nextVoice_++;
    if (!backend_->Start(id, *clip, FinalGain(base, group), loop)) return 0;
    voices_[id] = Voice{clip, group, base, loop, oneShot};
    // The oldest record is written over in place, keeping its name's room.
    if (history_.size() >= kHistory)
        std::rotate(history_.begin(), history_.begin() + 1, history_.end());
    else
        history_.emplace_back();
    // In both cases the last slot is the one to fill: with 256 records kept, play 257 finds record
    // 1 rotated to the end and overwrites it.
    AudioPlayRecord& r = history_.back();
    r.clipName.assign(clip->name());
    r.group = group;
    r.decibels = Decibels(group);
    r.volume = base;
    r.oneShot = oneShot;
    r.loop = loop;
    r.frame = Engine::framesRun();
    return id;
}

void AudioSystem::StopVoice(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (backend_) backend_->Stop(voice);
    voices_.erase(it);
}

void AudioSystem::SetVoiceBase(int voice, float base) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // The base is stored apart from the group's level, so SetDecibels can later rebuild the final
    // gain without asking the player.
    it->second.base = base;
    if (backend_) backend_->SetGain(voice, FinalGain(base, it->second.group));
}

void AudioSystem::SetVoiceGroup(int voice, AudioGroup group) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.group = group;
    if (backend_) backend_->SetGain(voice, FinalGain(it->second.base, group));
}

bool AudioSystem::IsPlaying(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    if (backend_ && backend_->IsPlaying(voice)) return true;
    // Asking about a finished voice removes it, so this must not be called while looping over
    // voices_.
    voices_.erase(it);
    return false;
}

void AudioSystem::SetDecibels(AudioGroup g, float db) {
    decibels_[static_cast<size_t>(g)] = std::clamp(db, AudioMixer::kMinDecibels, AudioMixer::kMaxDecibels);
    // Without a backend the level is just stored; StartVoice reads it when the next voice begins.
    if (!backend_) return;
    for (auto& [id, v] : voices_)
        if (v.group == g) backend_->SetGain(id, FinalGain(v.base, g));
}

std::vector<AudioVoiceInfo> AudioSystem::Playing() {
    Update();
    std::vector<AudioVoiceInfo> out;
    for (const auto& [id, v] : voices_) {
        AudioVoiceInfo info;
        info.clipName = v.clip->name();
        info.group = v.group;
        info.gain = FinalGain(v.base, v.group);
        info.loop = v.loop;
        info.oneShot = v.oneShot;
        info.placeholder = v.clip->isPlaceholder();
        out.push_back(std::move(info));
    }
    return out;
}

const char* AudioSystem::BackendName() {
    // Guarantees a backend to ask, which means that a mere query can open the audio device.
    EnsureBackend();
    return backend_->Name();
}

}  // namespace engine
