/*
 * Puts logical-order text on a world text through a template and checks that the converter
 * replaces it with shaped letters in visual order, once, when the object starts. The expected
 * strings are written as code points and turned into UTF-8 for the comparison.
 */
#include "core/ConvertTextMesh.h"

#include <gtest/gtest.h>

#include <string>

#include "core/JsonIO.h"
#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/render/WorldText.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Encodes code points up to U+FFFF in one, two or three bytes, which covers the letters and
// presentation forms used here. For example U+06AF becomes DA AF and U+FE8E becomes EF BA 8E.
std::string Utf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

class ConvertTextMeshTest : public EngineFixture {
protected:
    // Text and converter come from the template together, so the text is in place before the
    // converter starts. Gives null if the template fails.
    static WorldText* Sign(const std::string& text) {
        Json j = {
            {"name", "Sign"},
            {"components", Json::array({{{"type", "WorldText"}, {"text", text}}, {{"type", "ConvertTextMesh"}}})}};
        GameObject* go = Template::InstantiateJson(j, "test sign");
        return go ? go->GetComponent<WorldText>() : nullptr;
    }
};

TEST_F(ConvertTextMeshTest, ShapesTheWorldTextOnceWhenItStarts) {
    struct Case {
        std::u32string input, expected;
    };
    // Expected strings are in visual order, so the last letter typed comes first: the alef stands
    // before the gaf it follows in the input.
    const Case cases[] = {
        {U"x2 Combo!", U"x2 Combo!"},
        // gaf alef: initial gaf (Forms-A), alef joined to it
        {U"\u06AF\u0627", U"\uFE8E\uFB94"},
        // dal never joins forward: the beh after it stands alone
        {U"\u062F\u0628", U"\u0628\uFEA9"},
    };
    for (const Case& c : cases) {
        WorldText* sign = Sign(Utf8(c.input));
        ASSERT_NE(sign, nullptr);
        Frames(1);
        EXPECT_EQ(sign->text, Utf8(c.expected)) << Utf8(c.input);
        // More frames would expose a second pass, which would take the shaped text and reverse it
        // again.
        Frames(2);
        EXPECT_EQ(sign->text, Utf8(c.expected)) << Utf8(c.input) << " (later frames)";
        GameObject::Destroy(sign->gameObject());
    }
}

TEST_F(ConvertTextMeshTest, ObjectWithoutWorldTextIsReportedAndLeftAlone) {
    LogCapture cap;
    auto* go = GameObject::Create("Bare");
    // Added without a WorldText beside it. The converter must report that by the object's name and
    // the later frame must pass without trouble.
    go->AddComponent<ConvertTextMesh>();
    Frames(2);
    EXPECT_TRUE(cap.Has(LogLevel::Error, "[ConvertTextMesh] No world text on the object=Bare"));
}

}  // namespace
