/*
 * Turns shapes given in a pass's own space into window-pixel triangles for the backend. A sprite
 * becomes a four-vertex mesh; a mesh is mapped, tested against the screen, given texture
 * coordinates and drawn, or sent down the placeholder path when its picture cannot be prepared.
 * The mapping reads worldSpace, the camera fields and the screen size, so these must be set before
 * drawing. Stats and records are optional outputs that may be null.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderBackend.h"

namespace engine {

// With a 1280x720 screen, the camera at (0, 0) and 72 pixels per unit, world point (1, 1) lands at
// x = 72 + 640 = 712 and y = 360 - 72 = 288. In the UI pass only y is turned over, so (10, 20)
// becomes (10, 700).
Vector2 RenderContext::ToWindow(Vector2 p) const {
    if (worldSpace)
        return {(p.x - cameraPosition.x) * pixelsPerUnit + screenWidth * 0.5f,
                screenHeight * 0.5f - (p.y - cameraPosition.y) * pixelsPerUnit};
    return {p.x, static_cast<float>(screenHeight) - p.y};
}

Vector2 RenderContext::ToScreen(Vector2 p) const {
    Vector2 w = ToWindow(p);
    return {w.x, static_cast<float>(screenHeight) - w.y};
}

// Tests the bounding box of the points, so a turned shape may pass while its triangles miss the
// screen. Touching an edge counts as visible. Reads v[0] unconditionally, so n must be at least 1.
// The clip plays no part here.
bool RenderContext::Visible(const RenderVertex* v, int n) const {
    float minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, v[i].x);
        maxX = std::max(maxX, v[i].x);
        minY = std::min(minY, v[i].y);
        maxY = std::max(maxY, v[i].y);
    }
    return maxX >= 0 && minX <= screenWidth && maxY >= 0 && minY <= screenHeight;
}

Color RenderContext::PlaceholderColor(std::string_view name) {
    // FNV-1a of the name picks a hue; saturation and value stay readable.
    uint32_t h = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended, and the 32-bit product is
    // meant to wrap.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    float hue = static_cast<float>(h % 360u) / 60.0f;
    float s = 0.55f, v = 0.75f;
    // HSV to RGB, with hue in sixths of the circle. A hash remainder of 90 gives hue 1.5, c =
    // 0.4125, x = 0.20625 and m = 0.3375, so case 1 yields about (0.54, 0.75, 0.34).
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 0.9f};
}

// Takes points in the pass's space and stores their upright bounding box, so a turned quad is
// recorded larger than its own area.
void RenderContext::Record(const char* kind, std::string_view name, const Vector2* points, int count) {
    if (!records || count <= 0) return;
    Vector2 p0 = ToScreen(points[0]);
    float minX = p0.x, maxX = p0.x, minY = p0.y, maxY = p0.y;
    for (int i = 1; i < count; ++i) {
        Vector2 p = ToScreen(points[i]);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    records->push_back({kind, std::string(name), {minX, minY, maxX - minX, maxY - minY}});
}

bool RenderContext::DrawSprite(const Sprite* sprite, const Vector2 corners[4], Color color, bool flipX, bool flipY,
                               std::string_view label, const char* kind) {
    // Flipping swaps the texture coordinates and leaves the corners in place: with flipX the left
    // corners sample the right edge of the sprite.
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float v0 = flipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
    MeshVertex v[4] = {{corners[0], {u0, v0}, color},
                       {corners[1], {u0, v1}, color},
                       {corners[2], {u1, v1}, color},
                       {corners[3], {u1, v0}, color}};
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    return DrawMesh(sprite, v, 4, quad, 6, label, kind);
}

bool RenderContext::DrawMesh(const Sprite* sprite, const MeshVertex* vertices, int count, const int* indices,
                             int indexCount, std::string_view label, const char* kind) {
    if (count <= 0 || indexCount <= 0 || !backend) return false;
    // Kept between calls to reuse its memory. DrawPlaceholder has a separate buffer of the same
    // name, so the two do not overwrite each other.
    thread_local std::vector<RenderVertex> out;
    out.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Vector2 w = ToWindow(vertices[i].position);
        out[i].x = w.x;
        out[i].y = w.y;
        out[i].color = vertices[i].color;
    }
    // Culling comes before Prepare, so an off-screen picture does not cause its file to be read.
    if (!Visible(out.data(), count)) {
        if (stats) ++stats->culled;
        return false;
    }
    thread_local std::vector<Vector2> pts;
    pts.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) pts[i] = vertices[i].position;

    Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    // A null sprite means a plain colour and skips this branch, while a sprite without a usable
    // texture gets the placeholder. That still counts as drawn, hence the true result.
    if (sprite && (!tex || !backend->Prepare(*tex))) {
        DrawPlaceholder(sprite->name, vertices, count, indices, indexCount, count ? vertices[0].color : Color::White());
        if (stats) ++stats->placeholders;
        Record("placeholder", label.empty() ? sprite->name : label, pts.data(), count);
        return true;
    }
    if (tex) {
        float tw = static_cast<float>(std::max(1, tex->width)), th = static_cast<float>(std::max(1, tex->height));
        const Rect& r = sprite->rect;
        for (int i = 0; i < count; ++i) {
            // Maps uv from the sprite's rect to the whole texture. With r.x = 64, r.width = 32 and
            // a texture 128 wide, uv.x = 0.5 gives 80 / 128 = 0.625. The vertical part is turned
            // over because sprite uv runs upwards and texture v downwards.
            out[i].u = (r.x + vertices[i].uv.x * r.width) / tw;
            out[i].v = (r.y + (1.0f - vertices[i].uv.y) * r.height) / th;
        }
    }
    backend->DrawGeometry(tex, out.data(), count, indices, indexCount);
    Record(kind, label, pts.data(), count);
    return true;
}

void RenderContext::DrawPlaceholder(std::string_view name, const MeshVertex* vertices, int count, const int* indices,
                                    int indexCount, Color tint) {
    Color base = PlaceholderColor(name);
    Color fill{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    thread_local std::vector<RenderVertex> out;
    out.resize(static_cast<size_t>(count));
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < count; ++i) {
        Vector2 w = ToWindow(vertices[i].position);
        out[i] = {w.x, w.y, fill, 0, 0};
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    backend->DrawGeometry(nullptr, out.data(), count, indices, indexCount);

    float w = maxX - minX, h = maxY - minY;
    if (w < 2 || h < 2) return;
    // A darker frame round the box, so neighbouring placeholders stay apart.
    Color edge{fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, fill.a};
    // Four percent of the shorter side, held between 1 and 3 pixels: a side of 50 gives 2. The
    // bars follow the bounding box, so a turned mesh gets an upright frame.
    float t = std::clamp(std::min(w, h) * 0.04f, 1.0f, 3.0f);
    Rect bars[4] = {{minX, minY, w, t}, {minX, maxY - t, w, t}, {minX, minY, t, h}, {maxX - t, minY, t, h}};
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (const Rect& b : bars) {
        RenderVertex q[4] = {{b.x, b.y, edge, 0, 0},
                             {b.x + b.width, b.y, edge, 0, 0},
                             {b.x + b.width, b.y + b.height, edge, 0, 0},
                             {b.x, b.y + b.height, edge, 0, 0}};
        backend->DrawGeometry(nullptr, q, 4, quad, 6);
    }
    // The picture's name, as large as fits.
    if (name.empty() || w < 12 || h < 8) return;
    auto font = Font::Default();
    std::string text(name);
    int px = static_cast<int>(std::clamp(h * 0.3f, 7.0f, 22.0f));
    // A box 40 high starts at size 12. If the name then measures 100 in a box 100 wide, the size
    // drops to 11 (12 * 0.92, cut down) and the width is measured again for centring. Size 6 is
    // the floor, even for a name that is still too wide.
    float tw = font->Width(text, px);
    if (tw > w * 0.92f) {
        px = std::max(6, static_cast<int>(px * (w * 0.92f) / tw));
        tw = font->Width(text, px);
    }
    float lh = font->LineHeight(px);
    Color ink{1, 1, 1, tint.a};
    // Goes straight to the backend because the position is already in window pixels; the name is
    // therefore neither counted in texts nor recorded.
    backend->DrawText(*font, px, FontStyle::Normal, text, ink, {minX + (w - tw) * 0.5f, minY + (h - lh) * 0.5f}, {1, 0},
                      {0, 1});
}

void RenderContext::DrawText(const Font& font, int px, FontStyle style, const std::string& text, Color color,
                             Vector2 origin, Vector2 axisX, Vector2 axisY) {
    if (!backend || text.empty()) return;
    Vector2 o = ToWindow(origin);
    // Pass-space axes to window axes (the window's y points down).
    float s = UnitScale();
    // These are offsets, so they are scaled and turned over but not moved by the camera. At 72
    // pixels per unit, an axisX of (0.01, 0) makes each text pixel 0.72 window pixels wide.
    Vector2 ax{axisX.x * s, -axisX.y * s};
    Vector2 ay{axisY.x * s, -axisY.y * s};
    if (stats) ++stats->texts;
    backend->DrawText(font, px, style, text, color, o, ax, ay);
    if (records) {
        float w = font.Width(text, px, style), h = font.LineHeight(px);
        Vector2 pts[4] = {origin, origin + axisX * w, origin + axisX * w + axisY * h, origin + axisY * h};
        Record("text", text, pts, 4);
    }
}

// Keeps its own copy for clip(), even without a backend. The backend needs the top edge measured
// downwards: on a 720-high screen, y = 100 with height 50 becomes 720 - 150 = 570.
void RenderContext::SetClip(const Rect* screenRect) {
    hasClip_ = screenRect != nullptr;
    if (screenRect) clip_ = *screenRect;
    if (!backend) return;
    if (!screenRect) {
        backend->SetClip(nullptr);
        return;
    }
    Rect win{screenRect->x, static_cast<float>(screenHeight) - (screenRect->y + screenRect->height), screenRect->width,
             screenRect->height};
    backend->SetClip(&win);
}

}  // namespace engine
