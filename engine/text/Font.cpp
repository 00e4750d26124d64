/*
 * Maps font names to shared Font objects and serves their SDL_ttf faces and pixel metrics. Get
 * consults a process-wide map and, on a miss, locates the file and stores the new object, found or
 * not. Faces open lazily in Handle, one per size and style, and belong to the Font that opened
 * them. Width, LineHeight and Ascent all go through Handle and fall back to fixed proportions of
 * the pixel size when it gives nullptr.
 */
#include "engine/text/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

std::unordered_map<std::string, FontPtr>& Fonts() {
    static auto* m = new std::unordered_map<std::string, FontPtr>();  // lives to the end of the process
    return *m;
}

// The lambda runs once, at the first need of a face; its result is kept, so a failed start is
// logged once and not retried.
bool EnsureTtf() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("[Font] SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx): the two bytes D8 B3 count as
// 1.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Locate(const std::string& name) {
    // A name is a file under resources/Fonts/, or a resource path.
    std::string resPath = name.find('/') == std::string::npos ? "Fonts/" + name : name;
    if (Resources::IsSafePath(resPath))
        if (auto f = Resources::Find(resPath, {".ttf", ".otf", ""})) return f->string();
    if (name.find('/') == std::string::npos) {
        std::error_code ec;
        for (const char* ext : {".ttf", ".otf"}) {
            std::filesystem::path p = std::string(kSystemFontDir) + name + ext;
            if (std::filesystem::is_regular_file(p, ec)) return p.string();
        }
    }
    return {};
}
}  // namespace

FontPtr Font::Get(std::string_view name) {
    std::string key = name.empty() ? std::string(kDefaultName) : std::string(name);
    auto& fonts = Fonts();
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    auto f = std::make_shared<Font>();
    f->name_ = key;
    f->file_ = Locate(key);
    if (f->file_.empty()) Log::Warning("[Font] Missing font " + key + ": its texts are not drawn");
    // Stored even without a file, so later calls get the same font with no new search or warning.
    fonts.emplace(key, f);
    return f;
}

FontPtr Font::Default() { return Get(kDefaultName); }

// A Font still held through a FontPtr outlives this; the next Get of its name builds a separate
// object.
void Font::ClearCache() { Fonts().clear(); }

Font::~Font() {
    // Once SDL_ttf has shut down its faces may no longer be closed, so they are left alone then.
    if (TTF_WasInit())
        for (auto& [k, face] : faces_)
            if (face) TTF_CloseFont(face);
}

TTF_Font* Font::Handle(int px, FontStyle style) const {
    if (file_.empty() || openFailed_ || !EnsureTtf()) return nullptr;
    px = std::clamp(px, 1, kMaxPixelSize);
    auto key = std::make_pair(px, static_cast<int>(style));
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(file_.c_str(), px);
    if (!face) {
        Log::Error("[Font] Could not open " + file_ + ": " + TTF_GetError());
        // One failed open ends the attempts at every size and style, so a bad file is logged once,
        // not at each measurement.
        openFailed_ = true;
        return nullptr;
    }
    int s = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(face, s);
    // Texts come already in display order: never let the shaper reorder them.
    TTF_SetFontDirection(face, TTF_DIRECTION_LTR);
    faces_.emplace(key, face);
    return face;
}

float Font::Width(std::string_view utf8, int px, FontStyle style) const {
    if (utf8.empty()) return 0;
    if (TTF_Font* face = Handle(px, style)) {
        int w = 0, h = 0;
        std::string s(utf8);
        if (TTF_SizeUTF8(face, s.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    // No face: 0.6 of the pixel size per character, so 5 characters at 20 px measure 60.
    return 0.6f * static_cast<float>(std::clamp(px, 1, kMaxPixelSize)) * static_cast<float>(CodePoints(utf8));
}

float Font::LineHeight(int px) const {
    if (TTF_Font* face = Handle(px, FontStyle::Normal)) return static_cast<float>(TTF_FontLineSkip(face));
    return 1.2f * static_cast<float>(std::clamp(px, 1, kMaxPixelSize));
}

float Font::Ascent(int px) const {
    if (TTF_Font* face = Handle(px, FontStyle::Normal)) return static_cast<float>(TTF_FontAscent(face));
    return 0.93f * static_cast<float>(std::clamp(px, 1, kMaxPixelSize));
}

}  // namespace engine
