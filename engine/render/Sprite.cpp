/*
 * Turns resource paths into shared sprites and remembers how each lookup ended in one process-wide
 * cache. Load asks Find first and falls back to a placeholder. Find remembers failures as well as
 * hits, so a picture added after a failed lookup is seen only once ClearCache has run.
 */
#include "engine/render/Sprite.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
// Looked up by string_view: skeletons ask for their pictures every frame.
struct PathHash {
    using is_transparent = void;
    // With is_transparent and std::equal_to<>, this lets find and count take a string_view without
    // building a std::string first.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using PathMap = std::unordered_map<std::string, V, PathHash, std::equal_to<>>;

struct Cache {
    PathMap<SpritePtr> found;                                            // path -> sprite (real pictures)
    std::unordered_set<std::string, PathHash, std::equal_to<>> missing;  // paths looked for and not found
    PathMap<SpritePtr> placeholders;                                     // path -> placeholder
};
Cache& C() {
    static Cache c;
    return c;
}

std::string LastSegment(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

SpritePtr FromTexture(TexturePtr t, std::string_view path) {
    auto s = std::make_shared<Sprite>();
    s->path = std::string(path);
    s->name = LastSegment(path);
    // The rect covers the whole texture. The size is read before t is moved away below, and t must
    // not be null.
    s->rect = {0, 0, static_cast<float>(t->width), static_cast<float>(t->height)};
    s->texture = std::move(t);
    return s;
}
}  // namespace

SpritePtr Sprite::Find(std::string_view path) {
    auto& c = C();
    if (auto it = c.found.find(path); it != c.found.end()) return it->second;
    if (path.empty() || c.missing.count(path)) return nullptr;
    std::string key(path);
    auto file = Resources::Find(path, {".png", ".jpg", ".jpeg", ""});
    TexturePtr t = file ? Texture::FromFile(key, file->string()) : nullptr;
    if (!t) {
        c.missing.insert(key);
        return nullptr;
    }
    SpritePtr s = FromTexture(std::move(t), path);
    c.found.emplace(key, s);
    return s;
}

SpritePtr Sprite::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    if (SpritePtr s = Find(path)) return s;
    auto& c = C();
    // Placeholders have their own map so that Find still returns nullptr for this path after Load
    // has handed one out.
    if (auto it = c.placeholders.find(path); it != c.placeholders.end()) return it->second;
    std::string key(path);
    Log::Warning("[Sprite] Missing picture " + key + ": drawing a placeholder");
    // A path ending in a slash has an empty last segment, so "Guns/" is labelled "?".
    SpritePtr s = Placeholder(LastSegment(path).empty() ? "?" : LastSegment(path));
    // Placeholder only knew the label; with the full path put back, to_json writes the setting as
    // it was read.
    s->path = key;
    c.placeholders.emplace(key, s);
    return s;
}

SpritePtr Sprite::Placeholder(std::string_view name) {
    auto t = Texture::Blank(std::string(name), kPlaceholderSize, kPlaceholderSize);
    t->placeholder = true;
    SpritePtr s = FromTexture(std::move(t), name);
    // FromTexture cut the name at its last slash, so "A/B" became "B"; the whole label is restored
    // here.
    s->name = std::string(name);
    return s;
}

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit, std::string name) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    // The texture's name is read here and on the next line, before the pointer is moved away.
    s->name = name.empty() ? texture->name : std::move(name);
    s->path = texture->name;
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // worldSize divides by this value, so zero and negative input fall back to the default.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return s;
}

void Sprite::ClearCache() {
    auto& c = C();
    c.found.clear();
    c.missing.clear();
    c.placeholders.clear();
}

}  // namespace engine
