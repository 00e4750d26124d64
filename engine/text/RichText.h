#pragma once
// Rich-text markup of texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>
// (quotes allowed), <b>, <i>, each closed by its end tag; tags nest. <size=..>
// is accepted and ignored. Anything else that looks like a tag (an unknown
// name, a bad colour, an end tag with nothing open) is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs of equal look, in order; neighbouring runs of the same look merge.
    // Without `rich` the whole text is one run.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor, bool rich = true);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "yellow" ...).
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
