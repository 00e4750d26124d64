#pragma once
// A picture to draw: a texture (or part of one), its pivot and how many of its
// pixels make one world unit. Pictures load by resource path without extension
// ("Sprites/Gun/3" finds "Sprites/Gun/3.png") and are cached for the run.
//
// A missing picture still gives a sprite: a placeholder drawn as a coloured box
// with the picture's name, 100 x 100 pixels, and one log line per path. So a
// screen is readable before its art exists.
//
// In templates a sprite setting is its resource path: "icon": "Sprites/Gun/3".
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;
    static constexpr int kPlaceholderSize = 100;

    std::string name;  // last segment of the path: what a placeholder shows
    std::string path;  // resource path it was loaded from
    TexturePtr texture;
    Rect rect;                  // pixels within the texture, from its top-left corner
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from its bottom-left corner
    float pixelsPerUnit = kDefaultPixelsPerUnit;

    bool placeholder() const { return !texture || texture->placeholder; }
    // Size in pixels (the native size of an image showing it).
    Vector2 size() const { return {rect.width, rect.height}; }
    // Size in world units (as a sprite renderer draws it at scale 1).
    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    // Cached; a placeholder (logged once per path) when the picture is missing;
    // nullptr for an empty path.
    static SpritePtr Load(std::string_view path);
    // Cached; nullptr and no log when the picture is missing.
    static SpritePtr Find(std::string_view path);
    // A placeholder showing `name` (no log).
    static SpritePtr Placeholder(std::string_view name);
    // A sprite over part of a texture.
    static SpritePtr Create(TexturePtr texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = {});
    // Forgets cached pictures and the paths already logged (tests).
    static void ClearCache();
};

}  // namespace engine

// Template settings: a sprite is named by its resource path (null = none).
template <>
struct nlohmann::adl_serializer<engine::SpritePtr> {
    template <class Json>
    static void from_json(const Json& j, engine::SpritePtr& out) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) throw std::runtime_error("expected a picture path");
        const auto& s = j.template get_ref<const typename Json::string_t&>();
        out = s.empty() ? nullptr : engine::Sprite::Load(s);
    }
    template <class Json>
    static void to_json(Json& j, const engine::SpritePtr& s) {
        if (s)
            j = s->path;
        else
            j = nullptr;
    }
};
