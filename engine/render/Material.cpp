/*
 * Makes materials and caches the shared ones by texture path: Shared returns one object per path,
 * while Create and Clone return separate ones.
 */
#include "engine/render/Material.h"

#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<std::string, MaterialPtr>& SharedMap() {
    static std::unordered_map<std::string, MaterialPtr> m;
    return m;
}
}  // namespace

MaterialPtr Material::Shared(std::string_view texturePath) {
    std::string key(texturePath);
    auto& m = SharedMap();
    if (auto it = m.find(key); it != m.end()) return it->second;
    // An empty path is a valid key, giving one shared material without a texture.
    MaterialPtr mat = Create(key.empty() ? nullptr : Sprite::Load(key));
    mat->name = key;
    m.emplace(key, mat);
    return mat;
}

MaterialPtr Material::Create(SpritePtr texture) {
    auto m = std::make_shared<Material>();
    if (texture) m->name = texture->path;
    m->mainTexture = std::move(texture);
    return m;
}

MaterialPtr Material::Clone() const { return std::make_shared<Material>(*this); }

// Renderers still holding a material keep it alive.
void Material::ClearShared() { SharedMap().clear(); }

}  // namespace engine
