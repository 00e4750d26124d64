#pragma once
// The drawing backend behind the render system: SDL2's 2D renderer in a
// window, or a null backend that only counts what it is asked to draw.
// Coordinates are the window's logical pixels, origin top-left, y down.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

struct SDL_Renderer;

namespace engine {

struct RenderVertex {
    float x = 0, y = 0;  // window pixels
    Color color;
    float u = 0, v = 0;  // texture coordinates, 0..1 from the top-left
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    virtual bool IsNull() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Makes the texture drawable (reads its file on first use); false when it
    // cannot be drawn (the caller draws a placeholder instead).
    virtual bool Prepare(Texture& texture) = 0;
    // Triangles; `texture` nullptr draws plain colours.
    virtual void DrawGeometry(Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                              int indexCount) = 0;
    // One line of text. `origin` is the top-left corner of the line box;
    // `axisX` and `axisY` are the window offsets of one text pixel along and
    // down the line (so texts can be scaled and turned).
    virtual void DrawText(const Font& font, int px, FontStyle style, const std::string& text, Color color,
                          Vector2 origin, Vector2 axisX, Vector2 axisY) = 0;
    // Clip to a window rectangle (x, y from the top-left); nullptr = none.
    virtual void SetClip(const Rect* clip) = 0;
    // The window is going away: free every texture made for it.
    virtual void Shutdown() {}

    // Counts of calls since the backend was made (tests read them).
    long geometryCalls = 0;
    long textCalls = 0;
    long clipCalls = 0;
    long frames = 0;
};

std::unique_ptr<RenderBackend> CreateNullRenderBackend();
std::unique_ptr<RenderBackend> CreateSdlRenderBackend(SDL_Renderer* renderer);

}  // namespace engine
