#pragma once
// A picture in the UI, stretched over its rectangle (or fitted with
// preserveAspect). Without a sprite it is a plain rectangle of its colour
// (overlays, faders). With type Filled only `fillAmount` (0..1) of it shows:
//   Horizontal: from the left (fillOrigin 0) or the right (1),
//   Vertical:   from the bottom (0) or the top (1),
//   Radial360:  a sweep round the centre starting at the bottom (0), right
//               (1), top (2) or left (3), clockwise unless fillClockwise is off.
// A missing picture shows as its named placeholder.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Filled = 1 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    static void DeclareFields(Fields<Image>& f) {
        DeclareGraphic(f);
        f.Add("sprite", &Image::sprite)
            .Add("type", &Image::type)
            .Add("fillMethod", &Image::fillMethod)
            .Add("fillAmount", &Image::fillAmount)
            .Add("fillOrigin", &Image::fillOrigin)
            .Add("fillClockwise", &Image::fillClockwise)
            .Add("preserveAspect", &Image::preserveAspect);
    }
    const char* TypeName() const override { return "Image"; }

    // Sizes the rectangle to the picture's own pixels (anchors made equal).
    void SetNativeSize();
    // The picture's size in canvas units (0 without a sprite).
    Vector2 preferredSize() const;

    void DrawUI(RenderContext& ctx) override;
};

}  // namespace engine
