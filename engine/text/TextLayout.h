#pragma once
// Breaks styled runs into lines (at line feeds, and at spaces when a wrap
// width is given; a word longer than the width breaks between letters) and
// measures them with the font at one pixel size. Texts are laid out left to
// right in the order given.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

class RenderContext;

// Where a text block sits in its box.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

struct LaidOutPiece {
    std::string text;
    Color color;
    FontStyle style = FontStyle::Normal;
    float x = 0;  // from the line's left end, in pixels
    float width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutPiece> pieces;
    float width = 0;
};

struct TextLayoutResult {
    std::vector<LaidOutLine> lines;
    float width = 0;       // widest line
    float height = 0;      // first line's height plus a spaced step per further line
    float lineHeight = 0;  // of one line, before spacing
    float lineStep = 0;    // distance between two lines' tops
};

class TextLayout {
public:
    // wrapWidth <= 0: no wrapping.
    static TextLayoutResult Build(const std::vector<TextRun>& runs, const Font& font, int px, FontStyle baseStyle,
                                  float wrapWidth, float lineSpacing);

    // Draws a laid-out block aligned in `box` (local units, y up). `toPass`
    // maps local units to the pass's space; one text pixel is `unitsPerPixel`
    // local units. `alpha` multiplies every run's alpha.
    static void Draw(RenderContext& ctx, const TextLayoutResult& layout, const Font& font, int px, TextAnchor align,
                     Rect box, const Affine2D& toPass, float unitsPerPixel, float alpha);
};

// The last layout of one text, kept while nothing it depends on changes, so a
// text that stays the same is not measured again every frame.
class TextLayoutCache {
public:
    const TextLayoutResult& Get(const std::string& text, Color baseColor, bool rich, const Font& font, int px,
                                FontStyle style, float wrapWidth, float lineSpacing);

private:
    std::string text_;
    Color color_;
    bool rich_ = false;
    const Font* font_ = nullptr;
    int px_ = 0;
    FontStyle style_ = FontStyle::Normal;
    float wrap_ = 0;
    float spacing_ = 0;
    bool valid_ = false;
    TextLayoutResult result_;
};

}  // namespace engine
