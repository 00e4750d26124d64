#pragma once
// What a mesh renderer draws with: a texture, its offset and tiling (scrolled
// by backgrounds, water, conveyor belts) and a tint. Renderers that name the
// same texture path in their templates share one material, so scrolling it
// moves them all, as a shared material does.
//
// In templates: "material": "Sprites/Background/sky" (the shared material of
// that texture), or {"texture": "...", "offset": [0, 0], "scale": [2, 1],
// "color": "#FFFFFF"} for a material of its own.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    std::string name;
    SpritePtr mainTexture;
    Vector2 mainTextureOffset{0, 0};  // in texture units (1 = one whole texture)
    Vector2 mainTextureScale{1, 1};   // repeats of the texture across the quad
    Color color = Color::White();

    // One material per texture path for the run.
    static MaterialPtr Shared(std::string_view texturePath);
    static MaterialPtr Create(SpritePtr texture);
    MaterialPtr Clone() const;
    // Forgets the shared materials (tests).
    static void ClearShared();
};

}  // namespace engine

template <>
struct nlohmann::adl_serializer<engine::MaterialPtr> {
    template <class Json>
    static void from_json(const Json& j, engine::MaterialPtr& out) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (j.is_string()) {
            out = engine::Material::Shared(j.template get<std::string>());
            return;
        }
        if (!j.is_object()) throw std::runtime_error("expected a texture path or a material object");
        auto m = std::make_shared<engine::Material>();
        auto vec = [](const Json& v) {
            if (v.is_array() && v.size() >= 2)
                return engine::Vector2{v[0].template get<float>(), v[1].template get<float>()};
            if (v.is_object()) return engine::Vector2{v.value("x", 0.0f), v.value("y", 0.0f)};
            throw std::runtime_error("expected [x, y] or {\"x\", \"y\"}");
        };
        if (j.contains("texture")) {
            m->mainTexture = engine::Sprite::Load(j["texture"].template get<std::string>());
            m->name = m->mainTexture ? m->mainTexture->path : "";
        }
        if (j.contains("offset")) m->mainTextureOffset = vec(j["offset"]);
        if (j.contains("scale")) m->mainTextureScale = vec(j["scale"]);
        if (j.contains("color")) {
            const auto& c = j["color"];
            if (c.is_array() && c.size() >= 3)
                m->color = {c[0].template get<float>(), c[1].template get<float>(), c[2].template get<float>(),
                            c.size() > 3 ? c[3].template get<float>() : 1.0f};
            else
                throw std::runtime_error("material colour: expected [r, g, b, a]");
        }
        out = m;
    }
};
