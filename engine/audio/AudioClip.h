#pragma once
// A sound: a WAV or OGG file under resources/, loaded by name ("sfx_explosive"
// is looked for as "Sounds/sfx_explosive.wav", then ".ogg") or by path
// ("Music/music_menu"). Where the file is missing or unreadable the clip is a
// short generated two-note tone, distinct per name, and the miss is logged
// once per name, so the game can be heard before any sound exists.
//
// Clips are shared: the same name gives the same clip until the engine shuts
// down. Template settings name clips by text (null or "" = no clip).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    static constexpr const char* kSoundsFolder = "Sounds/";

    // Empty name: no clip (nullptr), nothing logged.
    static AudioClipPtr Load(std::string_view nameOrPath);
    // The generated tone of a name (no file looked for, nothing logged).
    static AudioClipPtr Placeholder(std::string_view name);
    // Forgets the loaded clips and the names already logged (engine shutdown).
    static void ClearCache();

    // The file name without folder and extension, as the game names sounds.
    const std::string& name() const { return name_; }
    // The resource path asked for ("Sounds/sfx_explosive").
    const std::string& resourcePath() const { return resourcePath_; }
    // The file played; empty for a placeholder.
    const std::filesystem::path& file() const { return file_; }
    float length() const { return length_; }  // seconds
    bool isPlaceholder() const { return placeholder_; }
    int id() const { return id_; }
    // A placeholder's sound as a WAV file in memory; empty for file clips.
    const std::vector<uint8_t>& wavBytes() const { return wav_; }

    AudioClip() = default;

private:
    static AudioClipPtr Make(std::string name, std::string resourcePath);
    void MakeTone();

    std::string name_;
    std::string resourcePath_;
    std::filesystem::path file_;
    float length_ = 0;
    bool placeholder_ = false;
    int id_ = 0;
    std::vector<uint8_t> wav_;
};

// Length in seconds of a WAV or OGG (Vorbis or Opus) file from its headers;
// negative when the file is not one of those or is damaged.
float AudioFileLength(const std::filesystem::path& file);

}  // namespace engine

// Lets components declare clip settings (`AudioClipPtr`, lists of them).
namespace nlohmann {
template <>
struct adl_serializer<std::shared_ptr<engine::AudioClip>> {
    template <class BasicJson>
    static void from_json(const BasicJson& j, std::shared_ptr<engine::AudioClip>& out) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) throw std::invalid_argument("expected a sound name");
        out = engine::AudioClip::Load(j.template get<std::string>());
    }
    template <class BasicJson>
    static void to_json(BasicJson& j, const std::shared_ptr<engine::AudioClip>& clip) {
        if (clip)
            j = clip->resourcePath();
        else
            j = nullptr;
    }
};
}  // namespace nlohmann
