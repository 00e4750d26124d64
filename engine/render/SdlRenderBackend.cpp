/*
 * Draws through SDL and owns the textures made for it. Pictures are uploaded by Prepare and
 * tracked in a map, so they can be freed either one by one through the release callback or all
 * together in Shutdown. Texts are rendered once in white, cached by font, size, style and content,
 * and tinted when drawn. The frame counter advanced by BeginFrame is the clock that ages the text
 * cache.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// ReleaseTexture is a plain callback that receives only the native handle, so it finds the
// backend's map through this pointer.
SdlRenderBackend* g_live = nullptr;
// Both the interval between sweeps and the age limit. A text last drawn in frame 100 has age 20 at
// the sweep of frame 120 and stays; at frame 240 its age is 140 and it is freed.
constexpr long kTextKeepFrames = 120;

// Clamps first, so values above 1 saturate instead of wrapping; 0.5 becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::unique_ptr<RenderBackend> CreateSdlRenderBackend(SDL_Renderer* renderer) {
    return std::make_unique<SdlRenderBackend>(renderer);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    g_live = this;
    // SDL reads this hint when a texture is created, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Applies to geometry drawn without a texture; textures carry their own blend mode, set where
    // they are made.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
    Shutdown();
    // Only clears the pointer if it is still ours, so a backend made later stays registered.
    if (g_live == this) g_live = nullptr;
}

// The entry leaves the map before the texture is destroyed; otherwise Shutdown would destroy the
// same handle again.
void SdlRenderBackend::ReleaseTexture(void* native) {
    auto* t = static_cast<SDL_Texture*>(native);
    if (g_live) g_live->uploaded_.erase(t);
    SDL_DestroyTexture(t);
}

// Must run while the SDL renderer exists. Clearing native and releaseNative tells each Texture
// that it no longer holds anything to release, and lets a later Prepare load it afresh. With both
// maps emptied, the second call from the destructor does nothing.
void SdlRenderBackend::Shutdown() {
    for (auto& [native, tex] : uploaded_) {
        SDL_DestroyTexture(native);
        tex->native = nullptr;
        tex->releaseNative = nullptr;
    }
    uploaded_.clear();
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.texture);
    texts_.clear();
}

void SdlRenderBackend::BeginFrame(Color clear) {
    ++frames;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(renderer_);
    if (frames % kTextKeepFrames == 0) EvictTexts();
}

void SdlRenderBackend::EvictTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frames - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderBackend::Prepare(Texture& t) {
    // The broken flag makes a failed read final for this texture, so its file is not tried again
    // every frame. failedFiles_ also limits the error to one per path when several textures share
    // it.
    if (t.placeholder || t.broken) return false;
    if (t.native) return true;
    if (t.file.empty()) return false;
    SDL_Texture* native = IMG_LoadTexture(renderer_, t.file.c_str());
    if (!native) {
        t.broken = true;
        if (failedFiles_.insert(t.file).second)
            Log::Error("[Sprite] Could not read picture " + t.file + ": " + IMG_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    t.native = native;
    t.releaseNative = &SdlRenderBackend::ReleaseTexture;
    // Holds a bare pointer to the Texture, so the entry must leave through ReleaseTexture or
    // Shutdown before that object is gone.
    uploaded_[native] = &t;
    return true;
}

void SdlRenderBackend::DrawGeometry(Texture* texture, const RenderVertex* v, int n, const int* idx, int ni) {
    if (n <= 0) return;
    SDL_Texture* native = nullptr;
    if (texture) {
        if (!Prepare(*texture)) return;
        native = static_cast<SDL_Texture*>(texture->native);
    }
    static std::vector<SDL_Vertex> buf;
    buf.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        buf[i].position = {v[i].x, v[i].y};
        buf[i].color = {Byte(v[i].color.r), Byte(v[i].color.g), Byte(v[i].color.b), Byte(v[i].color.a)};
        buf[i].tex_coord = {v[i].u, v[i].v};
    }
    ++geometryCalls;
    SDL_RenderGeometry(renderer_, native, buf.data(), n, idx, ni);
}

void SdlRenderBackend::DrawText(const Font& font, int px, FontStyle style, const std::string& text, Color color,
                                Vector2 origin, Vector2 axisX, Vector2 axisY) {
    if (text.empty() || color.a <= 0) return;
    TTF_Font* face = font.Handle(px, style);
    if (!face) return;
    // The separator keeps neighbouring fields apart: without it, file "a1" at size 2 and file "a"
    // at size 12 would share a key. Colour is left out because one white texture serves every
    // colour.
    std::string key = font.file();
    key += '\x1f';
    key += std::to_string(px);
    key += '\x1f';
    key += std::to_string(static_cast<int>(style));
    key += '\x1f';
    key += text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        TextEntry e;
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.w = s->w;
        e.h = s->h;
        SDL_FreeSurface(s);
        if (!e.texture) return;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(std::move(key), e).first;
    }
    TextEntry& e = it->second;
    e.lastUsed = frames;
    // A 100x20 texture at (10, 10) with axes (1, 0) and (0, 1) spans to (110, 30). Scaled or
    // turned axes only move the corners, so the cached texture is reused.
    Vector2 w = axisX * static_cast<float>(e.w), h = axisY * static_cast<float>(e.h);
    Vector2 corners[4] = {origin, origin + w, origin + w + h, origin + h};
    float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex verts[4];
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (int i = 0; i < 4; ++i) {
        verts[i].position = {corners[i].x, corners[i].y};
        verts[i].color = c;
        verts[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    ++textCalls;
    SDL_RenderGeometry(renderer_, e.texture, verts, 4, quad, 6);
}

void SdlRenderBackend::SetClip(const Rect* clip) {
    ++clipCalls;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Position rounds down and size rounds up, so a width of 0.3 still keeps one pixel, and a
    // negative size becomes 0.
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
               std::max(0, static_cast<int>(std::ceil(clip->width))),
               std::max(0, static_cast<int>(std::ceil(clip->height)))};
    if (r.w == 0 || r.h == 0) {
        // SDL treats an empty clip as "no clip"; keep a one-pixel window off-screen instead.
        r = {-10, -10, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
