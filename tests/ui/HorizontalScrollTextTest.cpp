/*
 * Steps a marquee label through whole frames and checks where its rect stands at chosen times: at
 * rest for a text that fits, waiting and then moving left for a wide one, then coming back in at
 * the right point. The fixture puts a Text and a HorizontalScrollText on one object under a
 * canvas, and the tests reach them through shared pointers. Active starts a text and Deactive ends
 * it. Time passes between the two in frames of a 60th of a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/HorizontalScrollText.h"

using namespace engine;

namespace {
constexpr float kView = 200;
const Vector2 kStart{10, -4};
const Vector2 kRight{120, -4};

class HorizontalScrollTextTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("Marquee");
        go->transform()->SetParent(canvas->transform(), false);
        rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta({kView, 30});
        rect->SetAnchoredPosition(kStart);
        text = go->AddComponent<Text>();
        text->fontSize = 24;
        text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
        marquee = go->AddComponent<HorizontalScrollText>();
        marquee->viewSize = kView;
        marquee->mostRightPoint = kRight;
        Frames(1);
    }
    // Rounds to the nearest frame, so 1.4 seconds is 84 frames even if the product falls a hair
    // short.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    RectTransform* rect = nullptr;
    Text* text = nullptr;
    HorizontalScrollText* marquee = nullptr;
};
}  // namespace

TEST_F(HorizontalScrollTextTest, AFittingTextNeverMoves) {
    marquee->Active("Short");
    ASSERT_LE(text->preferredWidth(), kView);
    Seconds(4);
    EXPECT_FALSE(marquee->isScrollable);
    EXPECT_EQ(rect->anchoredPosition, kStart);
    EXPECT_EQ(text->text, "Short");
    marquee->Deactive();
    EXPECT_EQ(text->text, "") << "a text that never scrolled is only emptied";
    EXPECT_EQ(rect->anchoredPosition, kStart);
    // Deactive leaves the component enabled here, unlike after a scroll.
    EXPECT_TRUE(marquee->enabled());
}

TEST_F(HorizontalScrollTextTest, AWideTextWaitsThenScrollsLeftAndWrapsToTheRightPoint) {
    marquee->Active("A headline far too long to fit inside its little window");
    const float width = text->preferredWidth();
    ASSERT_GT(width, kView);
    EXPECT_TRUE(marquee->isScrollable);
    // With the constants above this is -80 - width, so a text 500 units wide would turn back at x
    // = -580.
    EXPECT_EQ(marquee->mostLeftPoint, Vector2(kRight.x - kView - width, kStart.y));
    Seconds(1.4);
    EXPECT_EQ(rect->anchoredPosition, kStart) << "still waiting";
    // This makes 2.5 seconds in all: about 1.5 of waiting and 1 of moving, hence 60 units, with 3
    // frames of slack.
    Seconds(0.1 + 1.0);
    EXPECT_NEAR(rect->anchoredPosition.x, kStart.x - 60, 3) << "60 units a second once it moves";
    // Left to go, then the wrap: the text re-enters at the right point.
    const double toLeft = (kStart.x - marquee->mostLeftPoint.x) / 60.0;
    // One second of the way is already covered. The extra 0.1 goes about 6 units past the wrap,
    // and the check allows 12.
    Seconds(toLeft - 1.0 + 0.1);
    EXPECT_GT(rect->anchoredPosition.x, kRight.x - 60 * 0.2f);
    EXPECT_LE(rect->anchoredPosition.x, kRight.x);
    Seconds(1);
    EXPECT_NEAR(rect->anchoredPosition.x, kRight.x - 60 * 1.1f, 8) << "and goes on from there";

    marquee->Deactive();
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(rect->anchoredPosition, kStart);
    EXPECT_FALSE(marquee->isScrollable);
    EXPECT_FALSE(marquee->enabled());
}

TEST_F(HorizontalScrollTextTest, ANewTextStartsItsOwnWait) {
    const std::string wide = "A headline far too long to fit inside its little window";
    marquee->Active(wide);
    Seconds(1.0);
    marquee->Active(wide);
    Seconds(1.0);
    // Two seconds after the first Active but one after the second, so a wait carried over would
    // have ended by now.
    EXPECT_FALSE(marquee->flagScroll) << "the first text's wait does not cut the second one's short";
    EXPECT_EQ(rect->anchoredPosition, kStart);
    Seconds(0.6);
    EXPECT_TRUE(marquee->flagScroll);
}
