/*
 * Learns a picture's size from the header of its file and builds texture objects that hold no
 * pixels. FromFile checks the kind of file, then the size limits, and logs and returns nullptr
 * when either check fails; Blank takes the size it is given. A native handle is released through
 * the callback stored beside it, at the latest when the texture dies.
 */
#include "engine/render/Texture.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Texture::~Texture() { ReleaseNative(); }

void Texture::ReleaseNative() {
    if (native && releaseNative) releaseNative(native);
    // Both fields are cleared so that the destructor does nothing after an earlier explicit
    // release.
    native = nullptr;
    releaseNative = nullptr;
}

namespace {
// The largest side a picture may have: a header claiming more would make the
// decoder allocate gigabytes for a file of a few bytes.
constexpr uint32_t kMaxSide = 8192;

// Reads a big-endian number: the bytes 0x01 0x2C give 1 * 256 + 44 = 300.
uint32_t Be(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// Width and height from a PNG's IHDR chunk or a JPEG's frame header, without
// decoding the picture. False when the file is neither.
bool HeaderSize(const std::string& file, uint32_t& w, uint32_t& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), 2)) return false;
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (head[0] == png[0]) {
        if (!in.read(reinterpret_cast<char*>(head) + 2, sizeof head - 2)) return false;
        for (int i = 0; i < 8; ++i)
            if (head[i] != png[i]) return false;
        // IHDR has to be the first chunk: its length is at bytes 8 to 11, its type at 12, the
        // width at 16 and the height at 20.
        if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
        w = Be(head + 16, 4);
        h = Be(head + 20, 4);
        return true;
    }
    if (head[0] != 0xFF || head[1] != 0xD8) return false;
    // JPEG: walk the segments up to the first start-of-frame.
    for (int segments = 0; segments < 1000; ++segments) {
        unsigned char m[4];
        if (!in.read(reinterpret_cast<char*>(m), 2) || m[0] != 0xFF) return false;
        if (m[1] == 0xFF) {  // fill byte
            // Steps back one byte, since the second 0xFF may be the start of the real marker.
            in.seekg(-1, std::ios::cur);
            continue;
        }
        // These markers stand alone; reading a length after them would swallow the next marker.
        if (m[1] == 0xD8 || (m[1] >= 0xD0 && m[1] <= 0xD7) || m[1] == 0x01) continue;
        if (!in.read(reinterpret_cast<char*>(m) + 2, 2)) return false;
        const uint32_t length = Be(m + 2, 2);
        if (length < 2) return false;
        // C4, C8 and CC lie inside the frame range but do not start a frame.
        const bool frame = m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC;
        if (frame) {
            unsigned char f[5];
            if (!in.read(reinterpret_cast<char*>(f), sizeof f)) return false;
            // f[0] is the sample precision, and the height comes before the width.
            h = Be(f + 1, 2);
            w = Be(f + 3, 2);
            return true;
        }
        // The length counts its own two bytes, already read: 16 skips 14 more. The check for less
        // than 2 keeps this unsigned subtraction from wrapping.
        in.seekg(length - 2, std::ios::cur);
    }
    return false;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromFile(const std::string& name, const std::string& file) {
    uint32_t w = 0, h = 0;
    if (!HeaderSize(file, w, h)) {
        Log::Error("[Texture] Not a PNG or JPEG picture: " + file);
        return nullptr;
    }
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        Log::Error("[Texture] Refused picture " + file + ": its header says " + std::to_string(w) + "x" +
                   std::to_string(h) + ", the most is " + std::to_string(kMaxSide) + " a side");
        return nullptr;
    }
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->file = file;
    t->width = static_cast<int>(w);
    t->height = static_cast<int>(h);
    return t;
}

std::shared_ptr<Texture> Texture::Blank(const std::string& name, int width, int height) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = width;
    t->height = height;
    return t;
}

}  // namespace engine
