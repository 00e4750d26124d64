#pragma once
// Headless drawing: nothing reaches a screen; calls are counted so tests and
// headless runs can see that the frame was drawn.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
public:
    const char* Name() const override { return "null"; }
    bool IsNull() const override { return true; }
    void BeginFrame(Color) override { ++frames; }
    bool Prepare(Texture& texture) override { return !texture.placeholder && !texture.broken; }
    void DrawGeometry(Texture*, const RenderVertex*, int, const int*, int) override { ++geometryCalls; }
    void DrawText(const Font&, int, FontStyle, const std::string&, Color, Vector2, Vector2, Vector2) override {
        ++textCalls;
    }
    void SetClip(const Rect*) override { ++clipCalls; }
};

}  // namespace engine
