/*
 * Turns a sound name into a shared clip whose length is known before it is played. Load completes
 * the path, looks in a process-wide cache, then searches the resources and measures the file by
 * its headers, without decoding any audio. When the search or the measuring fails, MakeTone
 * synthesises a WAV image in memory instead, so a non-empty name still yields a clip. Both
 * outcomes are cached, and they stay so until ClearCache.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

struct Cache {
    // Holds a strong reference, so a clip stays loaded even when nobody else uses it.
    std::map<std::string, AudioClipPtr> clips;  // by resources root + path
    std::set<std::string> logged;
    // Not reset by ClearCache, so a clip made later never repeats the id of one still held from
    // before. A default-constructed clip keeps id 0, which this counter never hands out.
    int nextId = 1;
};
Cache& C() {
    static Cache* c = new Cache();  // outlives every clip holder
    return *c;
}

// The hash depends on the bytes alone, so a name gives the same tone in every run.
uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

void PutU16(uint8_t* p, uint16_t x) {
    p[0] = static_cast<uint8_t>(x & 0xff);
    p[1] = static_cast<uint8_t>(x >> 8);
}
void PutU32(uint8_t* p, uint32_t x) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((x >> (8 * i)) & 0xff);
}

// The top byte is widened before its shift because a value of 0x80 or more would not fit a signed
// int after moving 24 bits.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t U64(const uint8_t* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

std::string BaseName(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string base(slash == std::string_view::npos ? path : path.substr(slash + 1));
    for (const char* ext : {".wav", ".ogg", ".WAV", ".OGG"}) {
        size_t n = std::strlen(ext);
        // The strict size test keeps a name that is nothing but an extension: "Sounds/hit.wav"
        // becomes "hit", while ".wav" stays whole.
        if (base.size() > n && base.compare(base.size() - n, n, ext) == 0) {
            base.resize(base.size() - n);
            break;
        }
    }
    return base;
}

// Walks the chunks from byte 12 until "data" and divides its size by the byte rate from "fmt ", so
// 44100 bytes at 88200 per second give 0.5. Returns -1 when "data" comes before "fmt " or is
// absent.
float WavLength(std::ifstream& in, uint64_t fileSize) {
    uint8_t head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return -1;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return -1;
    uint32_t byteRate = 0;
    uint64_t pos = 12;
    while (pos + 8 <= fileSize) {
        uint8_t ch[8];
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(ch), 8)) return -1;
        // Kept in 64 bits so that adding a size near 4 GB to pos cannot wrap and send the walk
        // backwards.
        uint64_t size = U32(ch + 4);
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            uint8_t fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
            byteRate = U32(fmt + 8);
        } else if (std::memcmp(ch, "data", 4) == 0) {
            if (byteRate == 0) return -1;
            uint64_t avail = fileSize - (pos + 8);
            if (size > avail) size = avail;  // streamed files leave the size open
            return static_cast<float>(static_cast<double>(size) / byteRate);
        }
        // Chunks are padded to an even length: a size of 5 advances by 8 + 5 + 1 = 14 bytes.
        // Without the pad byte the next chunk id would be read one byte off.
        pos += 8 + size + (size & 1);
    }
    return -1;
}

float OggLength(std::ifstream& in, uint64_t fileSize) {
    std::vector<uint8_t> head(static_cast<size_t>(std::min<uint64_t>(fileSize, 4096)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) return -1;
    if (head.size() < 28 || std::memcmp(head.data(), "OggS", 4) != 0) return -1;
    size_t segs = head[26];
    // The first packet follows the 27-byte page header and its segment table, which has one byte
    // per segment. The check below covers every field read from the packet, the furthest being the
    // Vorbis rate at bytes 12 to 15.
    size_t packet = 27 + segs;
    if (packet + 19 > head.size()) return -1;
    const uint8_t* p = head.data() + packet;
    double rate = 0;
    uint64_t preSkip = 0;
    if (p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0) {
        rate = U32(p + 12);
    } else if (std::memcmp(p, "OpusHead", 8) == 0) {
        // Opus granule positions count at 48 kHz whatever the input rate was. The pre-skip samples
        // are included in them but not heard, so a granule of 96312 with a pre-skip of 312 gives 2
        // seconds.
        rate = 48000;
        preSkip = U16(p + 10);
    } else {
        return -1;
    }
    if (rate <= 0) return -1;
    // The last page's granule position is the stream's length in samples.
    uint64_t tailSize = std::min<uint64_t>(fileSize, 65536);
    std::vector<uint8_t> tail(static_cast<size_t>(tailSize));
    in.clear();
    in.seekg(static_cast<std::streamoff>(fileSize - tailSize));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) return -1;
    // Scans backwards so the last page is met first. The first i tried is size - 14, where the
    // 8-byte granule at i + 6 ends exactly on the last byte of the buffer.
    for (size_t i = tail.size() >= 14 ? tail.size() - 13 : 0; i-- > 0;) {
        if (std::memcmp(tail.data() + i, "OggS", 4) != 0 || tail[i + 4] != 0) continue;
        uint64_t granule = U64(tail.data() + i + 6);
        // All bits set means that no packet ends on this page, so it has no position and the
        // search goes on to an earlier one.
        if (granule == ~0ull) continue;
        if (granule < preSkip) return 0;
        return static_cast<float>(static_cast<double>(granule - preSkip) / rate);
    }
    return -1;
}

}  // namespace

float AudioFileLength(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing, which lets
    // this function answer -1.
    uint64_t size = std::filesystem::file_size(file, ec);
    if (ec || size < 12) return -1;
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    char magic[4];
    if (!in.read(magic, 4)) return -1;
    // Rewinds after the magic because WavLength reads its 12-byte header from the current
    // position.
    in.seekg(0);
    if (std::memcmp(magic, "RIFF", 4) == 0) return WavLength(in, size);
    if (std::memcmp(magic, "OggS", 4) == 0) return OggLength(in, size);
    return -1;
}

AudioClipPtr AudioClip::Make(std::string name, std::string resourcePath) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->resourcePath_ = std::move(resourcePath);
    clip->id_ = C().nextId++;
    return clip;
}

void AudioClip::MakeTone() {
    // Two short notes picked from the name, then a rest: different names
    // sound different, and a looping placeholder doesn't drone.
    constexpr int kRate = 22050;
    constexpr double kNote = 0.12, kRest = 0.16, kRamp = 0.006;
    uint32_t h = Fnv1a(name_);
    int n1 = static_cast<int>(h % 24);
    int n2 = static_cast<int>((h / 24) % 24);
    // Keeps the two notes apart: a hash of 50 gives 2 and 2, so the second moves to 9.
    if (n2 == n1) n2 = (n1 + 7) % 24;
    // Semitone steps above 261.63 Hz across two octaves; step 12 doubles it to 523.26.
    const double freqs[2] = {261.63 * std::pow(2.0, n1 / 12.0), 261.63 * std::pow(2.0, n2 / 12.0)};
    const int noteSamples = static_cast<int>(kNote * kRate);
    const int total = 2 * noteSamples + static_cast<int>(kRest * kRate);
    const int ramp = static_cast<int>(kRamp * kRate);
    std::vector<int16_t> pcm(static_cast<size_t>(total), 0);
    // Carried over from the first note to the second so that the wave has no jump in phase between
    // them.
    double phase = 0;
    for (int note = 0; note < 2; ++note) {
        for (int i = 0; i < noteSamples; ++i) {
            // Fades each note in and out over 132 samples, since an abrupt start or stop would
            // click. Sample 66 is at half level.
            double env = std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(noteSamples - i) / ramp});
            phase += 2 * std::numbers::pi * freqs[note] / kRate;
            pcm[static_cast<size_t>(note * noteSamples + i)] =
                static_cast<int16_t>(std::sin(phase) * env * 0.35 * 32767);
        }
    }
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    wav_.assign(44 + dataBytes, 0);
    uint8_t* w = wav_.data();
    std::memcpy(w, "RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes, hence 36 rather than the full 44 of the
    // header.
    PutU32(w + 4, 36 + dataBytes);
    std::memcpy(w + 8, "WAVEfmt ", 8);
    PutU32(w + 16, 16);
    PutU16(w + 20, 1);  // PCM
    PutU16(w + 22, 1);  // mono
    PutU32(w + 24, kRate);
    PutU32(w + 28, kRate * 2);
    PutU16(w + 32, 2);
    PutU16(w + 34, 16);
    std::memcpy(w + 36, "data", 4);
    PutU32(w + 40, dataBytes);
    for (size_t i = 0; i < pcm.size(); ++i) PutU16(w + 44 + 2 * i, static_cast<uint16_t>(pcm[i]));
    length_ = static_cast<float>(total) / kRate;
    placeholder_ = true;
    file_.clear();
}

// Bypasses the cache, so each call builds a separate clip with its own id.
AudioClipPtr AudioClip::Placeholder(std::string_view name) {
    auto clip = Make(BaseName(name), std::string(name));
    clip->MakeTone();
    return clip;
}

AudioClipPtr AudioClip::Load(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    AudioSystem::Get();  // so the cache is cleared when the engine shuts down
    // A bare name goes to the sounds folder, so "hit" and "Sounds/hit" share one clip, while
    // "Music/menu" is left as it is.
    std::string path = nameOrPath.find('/') == std::string_view::npos
                           ? std::string(kSoundsFolder) + std::string(nameOrPath)
                           : std::string(nameOrPath);
    // The root is part of the key so that a change of resources root does not return a clip found
    // under the old one.
    std::string key = Resources::Root().string() + "|" + path;
    auto& c = C();
    if (auto it = c.clips.find(key); it != c.clips.end()) return it->second;

    auto clip = Make(BaseName(path), path);
    auto file = Resources::Find(path, {".wav", ".ogg", ""});
    const char* problem = nullptr;
    if (!file) {
        problem = "[AudioClip] Clip not found, playing a placeholder tone=";
    } else {
        float len = AudioFileLength(*file);
        if (len < 0) {
            problem = "[AudioClip] Clip is not a readable WAV or OGG file, playing a placeholder tone=";
        } else {
            clip->file_ = *file;
            clip->length_ = len;
        }
    }
    if (problem) {
        clip->MakeTone();
        // insert reports true only for a path not seen before. The root is not part of this set,
        // so a path missing under two roots is logged once.
        if (c.logged.insert(path).second) Log::Warning(problem + path);
    }
    // Placeholders are stored too: a file added afterwards is not picked up until the cache is
    // cleared.
    c.clips.emplace(key, clip);
    return clip;
}

// Drops only the cache's references; clips held elsewhere stay valid, but loading their names
// again makes new objects.
void AudioClip::ClearCache() {
    C().clips.clear();
    C().logged.clear();
}

}  // namespace engine
