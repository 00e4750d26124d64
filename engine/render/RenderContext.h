#pragma once
// What a renderer or a UI graphic draws through during one pass: the backend,
// the mapping from its space to the window (world units through the camera in
// the world pass, screen pixels with y up in the UI pass), the clip, and the
// frame's counts. Placeholders for missing pictures are drawn here, so every
// kind of renderer shows them the same way.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace engine {

struct RenderStats {
    int sprites = 0;       // sprite renderers and images drawn
    int placeholders = 0;  // of them, drawn as placeholders
    int meshes = 0;        // textured quads (mesh renderers)
    int lines = 0;         // line renderers
    int particles = 0;     // particles drawn
    int texts = 0;         // text lines drawn
    int uiGraphics = 0;    // UI graphics drawn
    int culled = 0;        // skipped as off-screen
};

// One thing drawn, for headless inspection: what, its name, where on the
// screen (pixels, origin bottom-left).
struct DrawRecord {
    std::string kind;  // "sprite", "placeholder", "mesh", "line", "particles", "text", "image"
    std::string name;
    Rect screenRect;
};

// A vertex in the pass's own space; uv is 0..1 over the sprite's rect, from
// its bottom-left corner.
struct MeshVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

class RenderContext {
public:
    RenderBackend* backend = nullptr;
    RenderStats* stats = nullptr;
    std::vector<DrawRecord>* records = nullptr;  // nullptr: not recording
    int screenWidth = 1280;
    int screenHeight = 720;

    // World pass: camera position and pixels per world unit.
    bool worldSpace = true;
    Vector2 cameraPosition;
    float pixelsPerUnit = 72;

    Vector2 ToWindow(Vector2 p) const;
    // Window pixels per unit of the pass's space.
    float UnitScale() const { return worldSpace ? pixelsPerUnit : 1.0f; }
    // Screen point (y up) of a point of the pass's space.
    Vector2 ToScreen(Vector2 p) const;

    // A sprite over the quad with corners bottom-left, top-left, top-right,
    // bottom-right. nullptr sprite draws a plain colour. False when culled.
    bool DrawSprite(const Sprite* sprite, const Vector2 corners[4], Color color, bool flipX, bool flipY,
                    std::string_view label, const char* kind = "sprite");
    // Triangles over a sprite (fills, tiled quads, lines). nullptr = plain colour.
    bool DrawMesh(const Sprite* sprite, const MeshVertex* vertices, int count, const int* indices, int indexCount,
                  std::string_view label, const char* kind);
    // One line of text; `origin` is the top-left of the line box, `axisX` /
    // `axisY` the pass-space offsets of one text pixel along and down the line.
    void DrawText(const Font& font, int px, FontStyle style, const std::string& text, Color color, Vector2 origin,
                  Vector2 axisX, Vector2 axisY);
    // The coloured box with a name that stands for a missing picture.
    void DrawPlaceholder(std::string_view name, const MeshVertex* vertices, int count, const int* indices,
                         int indexCount, Color tint);

    // Clip to an axis-aligned screen rectangle (pixels, y up); nullptr = none.
    void SetClip(const Rect* screenRect);
    // The clip in force, or nullptr.
    const Rect* clip() const { return hasClip_ ? &clip_ : nullptr; }

    void Record(const char* kind, std::string_view name, const Vector2* points, int count);
    // The placeholder colour of a name (stable for a name, differs between names).
    static Color PlaceholderColor(std::string_view name);

private:
    bool Visible(const RenderVertex* v, int n) const;
    Rect clip_;
    bool hasClip_ = false;
};

}  // namespace engine
