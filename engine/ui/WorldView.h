#pragma once
// A window in the UI onto another part of the world: the renderers around
// `center` (+ `offset`), `viewHeight` world units tall, drawn into the
// element's rectangle and clipped to it, over whatever the UI drew before.
// The watched place should lie outside the main camera's view, so it is not
// drawn a second time by the world pass.
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {

class WorldView : public Graphic {
public:
    Ref<Transform> center;
    Vector2 offset;
    float viewHeight = 3;

    static void DeclareFields(Fields<WorldView>& f) {
        DeclareGraphic(f);
        f.Add("center", &WorldView::center).Add("offset", &WorldView::offset).Add("viewHeight", &WorldView::viewHeight);
    }
    const char* TypeName() const override { return "WorldView"; }

    WorldView() { raycastTarget = false; }
    void DrawUI(RenderContext& ctx) override;
    // The world point shown at the middle of the rectangle.
    Vector2 ViewCenter() const;
};

}  // namespace engine
