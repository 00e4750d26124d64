/*
 * Checks how text is prepared for a label: upper case for Latin letters, and shaping with line
 * breaks for Persian. Shaped text is in visual order, so a label that wrapped it by itself would
 * put the end of the sentence on the first line. The breaks therefore have to be chosen in reading
 * order first, from the label's width and font, and each line shaped after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DisplayText.h"
#include "core/Fa.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class DisplayTextTest : public EngineFixture {};

// Keeps empty lines: an empty string gives one empty line, and a closing line break gives an empty
// last one.
std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// The label sits under a canvas and has a fixed size, since the shaping reads the width to break
// at from its rectangle.
Text* MakeLabel(float width) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Label", canvas->transform());
    go->AddComponent<RectTransform>()->sizeDelta = {width, 200};
    Text* t = go->AddComponent<Text>();
    t->fontSize = 26;
    return t;
}
}  // namespace

// The division sign lies among the small accented letters in Latin-1, so a plain shift by 0x20
// would turn it into a multiplication sign. It must stay as it is.
TEST(DisplayTextCase, UpperCaseTouchesLatinLettersOnly) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"you won 12 coins!", "YOU WON 12 COINS!"},
        {"café à la crème ÷", "CAFÉ À LA CRÈME ÷"},
        {"سلام world", "سلام WORLD"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplayText::ToUpper(c.in), c.out) << c.in;
}

// The sentence is wider than 100, yet no break is added, and even the carriage return is kept.
TEST_F(DisplayTextTest, TextsWithoutPersianArePassedAsTheyAre) {
    Text* label = MakeLabel(100);
    const std::string text = "A long English sentence that the label wraps by itself\r\nsecond line";
    EXPECT_EQ(DisplayText::Shape(text, *label), text);
    EXPECT_FALSE(DisplayText::HasPersian(text));
    EXPECT_TRUE(DisplayText::HasPersian("ok تأیید"));
}

TEST_F(DisplayTextTest, APersianTextThatFitsIsShapedAsOneLine) {
    Text* label = MakeLabel(900);
    const std::string text = "آیا از خروج از بازی مطمئن هستید؟";
    EXPECT_EQ(DisplayText::Shape(text, *label), Fa::faConvert(text));
    // With overflow on, the width no longer counts: at 40 the text is far too wide and must still
    // come back as one line.
    label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    label->GetComponent<RectTransform>()->sizeDelta = {40, 40};
    EXPECT_EQ(DisplayText::Shape(text, *label), Fa::faConvert(text)) << "a label that does not wrap";
}

TEST_F(DisplayTextTest, ALongPersianTextIsBrokenInReadingOrderBeforeShaping) {
    Text* label = MakeLabel(220);
    const std::string first = "این یک متن بلند است که در یک خط جا نمی شود";
    const std::string second = "خط دوم";
    const std::string shaped = DisplayText::Shape(first + "\r\n" + second, *label);
    std::vector<std::string> lines = SplitLines(shaped);
    // At least two lines for the first paragraph and one for the second.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), Fa::faConvertLine(second)) << "the author's break stays";
    // Each shown line is the next run of words of the first paragraph, in order.
    std::vector<std::string> words;
    for (size_t start = 0, sp; start <= first.size(); start = sp + 1) {
        sp = first.find(' ', start);
        // The last word has no space after it. Setting sp to the size takes the rest of the text,
        // and start then passes the end and stops the loop.
        if (sp == std::string::npos) sp = first.size();
        words.push_back(first.substr(start, sp - start));
    }
    size_t next = 0;
    const Font& font = label->fontOrDefault();
    // Leaves out the last line, which is the second paragraph and was checked above.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string run;
        bool matched = false;
        // A shaped line can't be split back into words, so the run is rebuilt instead: words are
        // added one at a time and shaped until the result equals the line. The next line must go
        // on at the word after the match.
        for (size_t k = next; k < words.size(); ++k) {
            run += (run.empty() ? "" : " ") + words[k];
            if (Fa::faConvertLine(run) == lines[i]) {
                next = k + 1;
                matched = true;
                break;
            }
        }
        ASSERT_TRUE(matched) << "line " << i;
        EXPECT_LE(font.Width(lines[i], label->fontSize), 220.0f) << "line " << i;
    }
    // Each word was used, so none was lost at a break.
    EXPECT_EQ(next, words.size());
}

// The width is set to 1.1 times that of the text without tags. The tagged text fits on one line
// only if its tags are not measured.
TEST_F(DisplayTextTest, ColourTagsTakeNoRoomWhenALineIsMeasured) {
    const std::string plain = "امتیاز مهارت: 12";
    const std::string tagged = "امتیاز مهارت: <color=yellow>12</color>";
    Text* label = MakeLabel(1);
    const float shown = label->fontOrDefault().Width(Fa::faConvertLine(plain), label->fontSize);
    label->GetComponent<RectTransform>()->sizeDelta = {shown * 1.1f, 200};
    EXPECT_EQ(SplitLines(DisplayText::Shape(tagged, *label)).size(), 1u);
    label->supportRichText = false;  // shown as written, the tags are text
    EXPECT_GT(SplitLines(DisplayText::Shape(tagged, *label)).size(), 1u);
}
