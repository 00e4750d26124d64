/*
 * Maps voice ids onto a fixed set of SDL_mixer channels. Start decodes the clip or takes its
 * cached chunk, finds a channel that is not playing and notes the pairing in two tables, channels_
 * and owner_. A voice that ends by itself leaves both entries behind, so the other calls go
 * through ChannelOf, which trusts a pairing only when the tables agree. Open must succeed before
 * Start can play anything.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
int ToVolume(float gain) {
    // Written this way round so that NaN also gives 0. Gain 0.5 becomes 64 of 128, and gains above
    // 1 stop at 128, so a boosted group cannot push a chunk past full volume.
    if (!(gain > 0)) return 0;
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}
Mix_Chunk* FromBytes(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}
}  // namespace

bool SdlAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // 0 marks a channel without an owner, which works because AudioSystem numbers its voices from
    // 1.
    owner_.assign(kChannels, 0);
    open_ = true;
    return true;
}

void SdlAudioBackend::Close() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, as a playing channel still reads its
    // chunk, and the chunks go before the mixer that made them is closed.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    channels_.clear();
    owner_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = clip.isPlaceholder() ? FromBytes(clip.wavBytes()) : Mix_LoadWAV(clip.file().string().c_str());
    if (!chunk && !clip.isPlaceholder()) {
        // A file its headers made look fine but that doesn't decode.
        if (logged_.insert(clip.resourcePath()).second)
            Log::Warning("[AudioClip] Clip does not decode (" + std::string(Mix_GetError()) +
                         "), playing a placeholder tone=" + clip.resourcePath());
        chunk = FromBytes(AudioClip::Placeholder(clip.name())->wavBytes());
    }
    // A placeholder tone is stored under the failing clip's own id, so the file is not decoded
    // again on later plays. A null result is not stored, and the next play tries again.
    if (chunk) chunks_[clip.id()] = chunk;
    return chunk;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    int ch = it->second;
    // Say voice 5 ended on channel 0 and voice 9 now plays there: channels_ still sends 5 to
    // channel 0, but owner_ holds 9, so the answer is -1 and stopping 5 does not cut off 9.
    return ch >= 0 && ch < static_cast<int>(owner_.size()) && owner_[static_cast<size_t>(ch)] == voice ? ch : -1;
}

bool SdlAudioBackend::Start(int voice, const AudioClip& clip, float gain, bool loop) {
    if (!open_) return false;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return false;
    int free = -1;
    for (int i = 0; i < static_cast<int>(owner_.size()); ++i) {
        // The mixer is asked, not owner_, because owner_ keeps the id of a voice that has
        // finished.
        if (!Mix_Playing(i)) {
            free = i;
            break;
        }
    }
    if (free < 0) {
        if (logged_.insert("#channels").second)
            Log::Warning("[Audio] Every mixer channel is busy; sounds are dropped=" + std::to_string(kChannels));
        return false;
    }
    // Set before playing, since the channel still has the volume of its previous voice and the
    // sound would begin at that level.
    Mix_Volume(free, ToVolume(gain));
    if (Mix_PlayChannel(free, chunk, loop ? -1 : 0) < 0) return false;
    owner_[static_cast<size_t>(free)] = voice;
    channels_[voice] = free;
    return true;
}

void SdlAudioBackend::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        owner_[static_cast<size_t>(ch)] = 0;
    }
    channels_.erase(voice);
}

void SdlAudioBackend::SetGain(int voice, float gain) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, ToVolume(gain));
}

bool SdlAudioBackend::IsPlaying(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0 && Mix_Playing(ch)) return true;
    channels_.erase(voice);
    return false;
}

}  // namespace engine
