/*
 * Parses the string into coloured runs, lays them out and draws them at the pixel size they have
 * on screen. DrawUI takes its layout from layout_, while preferredWidth and preferredHeight build
 * a fresh one on each call at the plain font size, so their results are in canvas units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const Font& Text::fontOrDefault() const { return font ? *font : *Font::Default(); }

std::vector<TextRun> Text::runs() const { return RichText::Parse(text, color, supportRichText); }

float Text::preferredWidth() const {
    int px = std::clamp(fontSize, 1, Font::kMaxPixelSize);
    return TextLayout::Build(runs(), fontOrDefault(), px, fontStyle, 0, lineSpacing).width;
}

float Text::preferredHeight() const {
    int px = std::clamp(fontSize, 1, Font::kMaxPixelSize);
    // Stays 0, meaning no wrapping, in Overflow mode or without a RectTransform.
    float wrap = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = rectTransform()) wrap = std::max(1.0f, rt->rect().width);
    return TextLayout::Build(runs(), fontOrDefault(), px, fontStyle, wrap, lineSpacing).height;
}

void Text::DrawUI(RenderContext& ctx) {
    Color c = drawColor();
    if (text.empty() || c.a <= 0 || fontSize <= 0) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Affine2D& m = transform()->localToWorld();
    // Screen pixels per canvas unit along the text's height.
    float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    int px = static_cast<int>(std::lround(static_cast<float>(fontSize) * scaleY));
    if (px < 1) return;
    px = std::min(px, Font::kMaxPixelSize);
    // Canvas units per font pixel, taken from the rounded and capped size so that the text keeps
    // its height on the canvas: size 14 drawn at 28 pixels gives 0.5.
    float upp = static_cast<float>(fontSize) / static_cast<float>(px);
    Rect r = rt->rect();
    // The layout works in font pixels: 200 units at 0.5 wrap at 400. The minimum of 1 keeps a
    // collapsed rectangle from turning wrapping off.
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1.0f, r.width / upp) : 0.0f;
    // Untagged runs take the text's colour, the tint (pressed looks) applies
    // on top, and the alpha fades tagged runs too; fading does not lay out again.
    Color base{color.r * tint.r, color.g * tint.g, color.b * tint.b, 1};
    const Font& f = fontOrDefault();
    const auto& layout = layout_.Get(text, base, supportRichText, f, px, fontStyle, wrap, lineSpacing);
    TextLayout::Draw(ctx, layout, f, px, alignment, r, m, upp, color.a * tint.a);
    if (ctx.stats) ++ctx.stats->uiGraphics;
}

}  // namespace engine
