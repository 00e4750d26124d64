#pragma once
// A textured quad in the world (backgrounds, water, clouds): the material's
// texture repeated `mainTextureScale` times across the quad and shifted by
// `mainTextureOffset`, so scrolling the offset scrolls the picture without
// seams. `size` is the quad's size in world units (0 = the texture's own size),
// centred on the transform.
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MaterialPtr sharedMaterial;
    Vector2 size{0, 0};

    static void DeclareFields(Fields<MeshRenderer>& f) {
        f.Add("material", &MeshRenderer::sharedMaterial).Add("size", &MeshRenderer::size);
        DeclareSorting(f);
    }
    const char* TypeName() const override { return "MeshRenderer"; }

    // This renderer's own material: a copy of the shared one made on first use
    // (changing it leaves the other renderers alone).
    Material* material();

    Vector2 worldSize() const;
    void Draw(RenderContext& ctx) override;

    static constexpr int kMaxTiles = 64;

private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
