#pragma once
// Text in the world (damage numbers, floating words), sorted with the other
// renderers. Its letters are `fontSize` x 0.1 world units tall (em size) at
// scale 1; it sits on the transform's position as `alignment` says
// (MiddleCenter: centred on it). Rich-text colour tags apply; the alpha of
// `color` fades the whole text.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {

class WorldText : public Renderer {
public:
    static constexpr float kWorldUnitsPerFontSize = 0.1f;

    std::string text;
    FontPtr font;  // none: the default font
    float fontSize = 3;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool richText = true;

    static void DeclareFields(Fields<WorldText>& f) {
        f.Add("text", &WorldText::text)
            .Add("font", &WorldText::font)
            .Add("fontSize", &WorldText::fontSize)
            .Add("fontStyle", &WorldText::fontStyle)
            .Add("color", &WorldText::color)
            .Add("alignment", &WorldText::alignment)
            .Add("lineSpacing", &WorldText::lineSpacing)
            .Add("richText", &WorldText::richText);
        DeclareSorting(f);
    }
    const char* TypeName() const override { return "WorldText"; }

    void SetText(std::string t) { text = std::move(t); }
    // Width and height of the text in world units at scale 1.
    Vector2 preferredSize() const;

    void Draw(RenderContext& ctx) override;

private:
    TextLayoutCache layout_;
};

}  // namespace engine
