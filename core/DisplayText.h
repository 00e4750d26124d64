#pragma once
// Texts as the screens show them. The text renderer draws left to right as
// given, so a Persian text is shaped (Fa) before it reaches a label; a label
// that wraps is broken into lines first, in reading order, so that a long
// Persian text still reads from its first line down.
#include <string>
#include <string_view>

#include "engine/ui/Text.h"

class DisplayText {
public:
    // Upper case of the basic Latin and Latin-1 letters; everything else
    // (Persian has no case) as it is.
    static std::string ToUpper(std::string_view utf8);

    // Any Arabic-script character.
    static bool HasPersian(std::string_view utf8);

    // The text ready for `label`: unchanged without Persian; shaped otherwise,
    // with line breaks put in where the label's width would wrap it.
    static std::string Shape(std::string_view logical, const engine::Text& label);

    // label->text = Shape(logical, *label); nothing without a label.
    static void Set(engine::Text* label, std::string_view logical);
};
