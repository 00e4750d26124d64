#include "engine/render/Texture.h"

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <fstream>

namespace engine {

Texture::~Texture() { ReleaseNative(); }

void Texture::ReleaseNative() {
    if (native && releaseNative) releaseNative(native);
    native = nullptr;
    releaseNative = nullptr;
}

namespace {
// Width and height from a PNG's IHDR chunk, without decoding the picture.
bool PngSize(const std::string& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != sig[i]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    auto be32 = [&](int o) {
        return (uint32_t(head[o]) << 24) | (uint32_t(head[o + 1]) << 16) | (uint32_t(head[o + 2]) << 8) |
               uint32_t(head[o + 3]);
    };
    uint32_t pw = be32(16), ph = be32(20);
    if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromFile(const std::string& name, const std::string& file) {
    int w = 0, h = 0;
    if (!PngSize(file, w, h)) {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s) return nullptr;
        w = s->w;
        h = s->h;
        SDL_FreeSurface(s);
    }
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->file = file;
    t->width = w;
    t->height = h;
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
