/*
 * Supplies the backend that counts drawing calls instead of drawing.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine {
std::unique_ptr<RenderBackend> CreateNullRenderBackend() { return std::make_unique<NullRenderBackend>(); }
}  // namespace engine
