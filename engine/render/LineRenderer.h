#pragma once
// A strip through N points (beams, lightning, aiming lines): its width goes
// from `startWidth` to `endWidth` and its colour from `startColor` to
// `endColor` along its length; corners are mitred. Points are in world space,
// or in the object's local space with useWorldSpace off. An optional sprite
// is stretched along the whole strip.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;
    SpritePtr sprite;

    static void DeclareFields(Fields<LineRenderer>& f) {
        f.Add("positions", &LineRenderer::positions)
            .Add("startWidth", &LineRenderer::startWidth)
            .Add("endWidth", &LineRenderer::endWidth)
            .Add("startColor", &LineRenderer::startColor)
            .Add("endColor", &LineRenderer::endColor)
            .Add("useWorldSpace", &LineRenderer::useWorldSpace)
            .Add("loop", &LineRenderer::loop)
            .Add("sprite", &LineRenderer::sprite);
        DeclareSorting(f);
    }
    const char* TypeName() const override { return "LineRenderer"; }

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows or shrinks the list (new points at the origin).
    void SetPositionCount(int n);
    void SetPosition(int index, Vector3 p);  // ignored out of range
    Vector3 GetPosition(int index) const;    // origin out of range
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    void Draw(RenderContext& ctx) override;
};

}  // namespace engine
