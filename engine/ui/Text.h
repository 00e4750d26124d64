#pragma once
// A UI text. The content is drawn as given, left to right: Persian comes
// already shaped and in visual order from the game, and the screens choose the
// font and the alignment per language. Rich-text tags (<color=...>, <b>, <i>)
// apply when supportRichText is on; the text's alpha fades tagged runs too.
// Lines wrap at the rectangle's width (horizontalOverflow Wrap) or run past it
// (Overflow); `lineSpacing` multiplies the distance between lines.
#include <string>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

    std::string text;
    FontPtr font;  // none: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

    static void DeclareFields(Fields<Text>& f) {
        DeclareGraphic(f);
        f.Add("text", &Text::text)
            .Add("font", &Text::font)
            .Add("fontSize", &Text::fontSize)
            .Add("fontStyle", &Text::fontStyle)
            .Add("alignment", &Text::alignment)
            .Add("lineSpacing", &Text::lineSpacing)
            .Add("supportRichText", &Text::supportRichText)
            .Add("horizontalOverflow", &Text::horizontalOverflow);
    }
    const char* TypeName() const override { return "Text"; }

    void SetText(std::string t) { text = std::move(t); }
    const Font& fontOrDefault() const;
    // Width of the widest line without wrapping, in canvas units (tags left out).
    float preferredWidth() const;
    // Height of the text wrapped at the rectangle's width, in canvas units.
    float preferredHeight() const;
    // The runs of the text as drawn (tags parsed).
    std::vector<TextRun> runs() const;

    void DrawUI(RenderContext& ctx) override;

private:
    TextLayoutCache layout_;
};

}  // namespace engine
