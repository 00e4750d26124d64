#pragma once
// Base of everything drawn in the world (sprites, textured quads, lines,
// particles, world texts). Renderers draw back to front by sorting layer, then
// by `sortingOrder`, then farther (larger z) first, then in creation order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

class RenderContext;

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Renderer();
    ~Renderer() override;

    int sortingLayerIndex() const;
    // Taken into the last frame (active and enabled)? Set by the render system.
    bool isVisible() const { return visible_; }

    // Draws in the world pass.
    virtual void Draw(RenderContext& ctx) = 0;

    // Every renderer alive (active or not), in creation order.
    static const std::vector<Renderer*>& All();
    uint64_t creationIndex() const { return creation_; }

    // Shared template settings of every renderer.
    template <class T>
    static void DeclareSorting(Fields<T>& f) {
        f.Add("sortingLayerName", &Renderer::sortingLayerName).Add("sortingOrder", &Renderer::sortingOrder);
    }

private:
    friend class RenderSystem;
    uint64_t creation_ = 0;
    bool visible_ = false;
};

}  // namespace engine
