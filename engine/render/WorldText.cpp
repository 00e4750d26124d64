#include "engine/render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

Vector2 WorldText::preferredSize() const {
    const Font& f = font ? *font : *Font::Default();
    // Measured at a fixed size and scaled: world texts are small numbers.
    constexpr int px = 64;
    auto layout = TextLayout::Build(RichText::Parse(text, color, richText), f, px, fontStyle, 0, lineSpacing);
    float upp = fontSize * kWorldUnitsPerFontSize / px;
    return {layout.width * upp, layout.height * upp};
}

void WorldText::Draw(RenderContext& ctx) {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    const Font& f = font ? *font : *Font::Default();
    const Affine2D& xf = transform()->localToWorld();
    float scaleY = std::sqrt(xf.c * xf.c + xf.d * xf.d);
    float em = fontSize * kWorldUnitsPerFontSize;
    int px = static_cast<int>(std::lround(em * scaleY * ctx.UnitScale()));
    if (px < 1) return;
    px = std::min(px, Font::kMaxPixelSize);
    float upp = em / static_cast<float>(px);
    // The alpha fades tagged runs too, and fading does not lay out again.
    Color base{color.r, color.g, color.b, 1};
    const auto& layout = layout_.Get(text, base, richText, f, px, fontStyle, 0, lineSpacing);
    TextLayout::Draw(ctx, layout, f, px, alignment, Rect{0, 0, 0, 0}, xf, upp, color.a);
}

}  // namespace engine
