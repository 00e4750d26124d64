#pragma once
// Draws the attachments of the SkeletonAnimation on the same object, in slot
// order, as one renderer of the world pass (one sorting layer and order for
// the whole skeleton). Missing pictures draw as named placeholders.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkeletonRenderer : public Renderer {
public:
    static void DeclareFields(Fields<SkeletonRenderer>& f) { DeclareSorting(f); }
    const char* TypeName() const override { return "SkeletonRenderer"; }
    void Draw(RenderContext& ctx) override;

private:
    std::vector<SkeletonAnimation::DrawItem> items_;  // reused every frame
};

}  // namespace engine
