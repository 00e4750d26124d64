#include "core/ConvertUIText.h"

#include <gtest/gtest.h>

#include <string>

#include "core/JsonIO.h"
#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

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

class ConvertUITextTest : public EngineFixture {
protected:
    void TearDown() override {
        Localization::SetCurrentLanguage(Localization::kEnglish);
        EngineFixture::TearDown();
    }
    // A label as screens write it: the text fixed in the template.
    static Text* Label(const std::string& text) {
        Json j = {{"name", "Label"},
                  {"components", Json::array({{{"type", "Text"}, {"text", text}}, {{"type", "ConvertUIText"}}})}};
        GameObject* go = Template::InstantiateJson(j, "test label");
        return go ? go->GetComponent<Text>() : nullptr;
    }
};

struct Case {
    const char* what;
    std::u32string input;     // logical order
    std::u32string expected;  // shaped, visual order
};

// Expected code points by hand. seen lam alef meem: initial seen, medial lam,
// alef joined to lam (final form), meem alone since alef never joins forward.
// A right-joining letter (dal) at a line start takes its isolated form.
const Case kCases[] = {
    {"Latin only is left alone", U"Level 3 / 10", U"Level 3 / 10"},
    {"one word", U"\u0633\u0644\u0627\u0645", U"\u0645\uFE8E\uFEE0\uFEB3"},
    {"Latin word then Persian word", U"Hi \u0633\u0644\u0627\u0645", U"\u0645\uFE8E\uFEE0\uFEB3 Hi"},
    // seen keheh heh, 12 in Persian digits, teh alef: the number keeps its own order
    {"Persian digits read left to right", U"\u0633\u06A9\u0647 \u06F1\u06F2 \u062A\u0627",
     U"\uFE8E\uFE97 \u06F1\u06F2 \uFEEA\uFB91\uFEB3"},
    // two lines, each shaped by itself; "\r\n" becomes "\n"
    {"two lines", U"\u0628\u0628\r\n\u062F\u0628", U"\uFE90\uFE91\n\u0628\uFEA9"},
};

TEST_F(ConvertUITextTest, ShapesTheTemplateTextOnceWhenItStarts) {
    for (const char* language : {Localization::kEnglish, Localization::kPersian}) {
        ASSERT_TRUE(Localization::SetCurrentLanguage(language));
        for (const Case& c : kCases) {
            Text* label = Label(Utf8(c.input));
            ASSERT_NE(label, nullptr) << c.what;
            Frames(1);
            EXPECT_EQ(label->text, Utf8(c.expected)) << language << ": " << c.what;
            Frames(2);  // shaped once only: shaping shaped text would turn it round again
            EXPECT_EQ(label->text, Utf8(c.expected)) << language << ": " << c.what << " (later frames)";
            GameObject::Destroy(label->gameObject());
        }
    }
}

TEST_F(ConvertUITextTest, TextSetAfterStartIsNotShapedAgain) {
    Text* label = Label(Utf8(U"\u0628\u0628"));
    ASSERT_NE(label, nullptr);
    Frames(1);
    label->SetText(Utf8(U"\u0633\u0644\u0627\u0645"));
    Frames(3);
    EXPECT_EQ(label->text, Utf8(U"\u0633\u0644\u0627\u0645"));
}

TEST_F(ConvertUITextTest, ObjectWithoutUITextIsReportedAndLeftAlone) {
    LogCapture cap;
    auto* go = GameObject::Create("Bare");
    go->AddComponent<ConvertUIText>();
    Frames(2);
    EXPECT_TRUE(cap.Has(LogLevel::Error, "[ConvertUIText] No UI text on the object=Bare"));
}

}  // namespace
