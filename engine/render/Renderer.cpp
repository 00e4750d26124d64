#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {
// Never destroyed: objects still alive at exit (no Engine::Shutdown) are
// destroyed among the statics and take themselves off this list then.
std::vector<Renderer*>& List() {
    static auto* v = new std::vector<Renderer*>;
    return *v;
}
uint64_t g_created = 0;
}  // namespace

// Renderers list themselves for their whole life; the render system skips the
// inactive ones, so no hook of a derived class can forget to.
Renderer::Renderer() : creation_(++g_created) {
    List().push_back(this);
    RenderSystem::Install();
}

Renderer::~Renderer() {
    auto& v = List();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

const std::vector<Renderer*>& Renderer::All() { return List(); }

int Renderer::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

}  // namespace engine
