#pragma once
// A typeface for texts, by name: "DejaVuSans" is resources/Fonts/DejaVuSans.ttf
// (else the system's DejaVu folder). Glyphs render with SDL2_ttf exactly in the
// order given, left to right: Persian arrives shaped and in visual order from
// the game, so nothing is reshaped here. Measuring works headless too, so
// preferred widths and layouts do not depend on a window.
//
// A missing font is logged once; its texts are measured by an estimate and
// not drawn. In templates a font setting is its name: "font": "DejaVuSans".
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Font;
using FontPtr = std::shared_ptr<Font>;

class Font {
public:
    static constexpr const char* kDefaultName = "DejaVuSans";
    static constexpr int kMaxPixelSize = 400;

    // Cached for the run.
    static FontPtr Get(std::string_view name);
    static FontPtr Default();
    static void ClearCache();

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    bool available() const { return !file_.empty(); }

    // Metrics in pixels for a size of `px` pixels per em.
    float Width(std::string_view utf8, int px, FontStyle style = FontStyle::Normal) const;
    float LineHeight(int px) const;
    float Ascent(int px) const;

    // The SDL2_ttf face at that size and style (opened on first use); nullptr
    // when the font is missing.
    TTF_Font* Handle(int px, FontStyle style) const;

    ~Font();

private:
    std::string name_;
    std::string file_;
    mutable std::map<std::pair<int, int>, TTF_Font*> faces_;
    mutable bool openFailed_ = false;
};

}  // namespace engine

template <>
struct nlohmann::adl_serializer<engine::FontPtr> {
    template <class Json>
    static void from_json(const Json& j, engine::FontPtr& out) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) throw std::runtime_error("expected a font name");
        out = engine::Font::Get(j.template get<std::string>());
    }
};
