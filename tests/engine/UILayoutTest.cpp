/*
 * Checks where UI elements end up on the screen, from the smallest anchor sums to a whole tree
 * that changes between layouts. Tests set anchors, pivots, offsets or the screen size, run a
 * layout and read back screen rectangles or local positions; y grows upwards. Unless a test
 * changes it, the screen is 1280 x 720, where one canvas unit is one pixel. Screen size is shared
 * state, so tests that change it put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "UITestScene.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"

using namespace engine;
using namespace uitest;

namespace {
class UILayoutTest : public EngineFixture {};

// Compares field by field with a small tolerance, so a failure names both the case and the side
// that is off.
void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}
}  // namespace

TEST_F(UILayoutTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    auto* canvas = MakeCanvas();
    // A 400 x 200 panel whose bottom-left corner sits 100, 50 from the screen's.
    auto* panel = MakeElement("Panel", canvas, {100, 50}, {400, 200}, {0, 0});
    // MakeElement leaves the pivot in the middle, which would put the panel's centre, not its
    // corner, at 100, 50.
    panel->GetComponent<RectTransform>()->SetPivot({0, 0});
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        Rect screen;
    };
    // The panel covers x 100 to 500 and y 50 to 250. Top-right: the pivot sits at 500 - 10, 250 -
    // 10, and taking off 40 x 20 gives 450, 220. With margins: the size is 400 - 20 by 200 - 40,
    // centred, which leaves 10 at the sides and 20 above and below. Across the top: the upper edge
    // is 250 - 5 = 245, less 30 is 215.
    const Case cases[] = {
        {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 20}, {450, 220, 40, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 70, 380, 160}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {100, 215, 400, 30}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 50, 200, 200}},
    };
    for (const auto& c : cases) {
        auto* go = GameObject::Create("Child", panel->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->anchoredPosition = c.pos;
        // Runs after all five fields are set, so the rectangle read next is built from the whole
        // case.
        UI::UpdateLayout();
        ExpectRect(rt->screenRect(), c.screen, c.what);
    }
}

TEST_F(UILayoutTest, TheCanvasScalesTheReferenceResolutionToTheScreen) {
    Screen::width = 2560;
    Screen::height = 1440;
    auto* canvasGo = MakeCanvas();
    auto* button = MakeElement("Corner", canvasGo, {-60, -30}, {120, 60}, {1, 1});
    UI::UpdateLayout();
    auto* canvas = canvasGo->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->scale(), 2);
    EXPECT_FLOAT_EQ(canvas->size().x, 1280);
    // The centre lies 60 x 30 units in from the corner, 120 x 60 pixels at scale 2. The 240 x 120
    // pixel button therefore just touches both screen edges.
    ExpectRect(button->GetComponent<RectTransform>()->screenRect(), {2560 - 240, 1440 - 120, 240, 120}, "corner");

    // A wider screen: halfway between matching width (x3) and height (x2).
    Screen::width = 3840;
    UI::UpdateLayout();
    // Halfway is meant in ratios, not in sums: the square root of 3 * 2 is about 2.449, where a
    // plain average would give 2.5.
    EXPECT_NEAR(canvas->scale(), std::sqrt(6.0f), 1e-4);
    const float s = std::sqrt(6.0f);
    ExpectRect(button->GetComponent<RectTransform>()->screenRect(), {3840 - 120 * s, 1440 - 60 * s, 120 * s, 60 * s},
               "corner on a wide screen");
    Screen::width = 1280;
    Screen::height = 720;
}

TEST_F(UILayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto* canvas = MakeCanvas();
    auto* go = MakeElement("Icon", canvas, {10, 20}, {50, 50});
    auto* rt = go->GetComponent<RectTransform>();
    go->transform()->SetLocalPosition({110, 20, 0});  // as a tween would
    // Anchor and pivot are both central here, so local and anchored position are the same numbers.
    // The layout must take over the 110 and not put the old 10 back.
    UI::UpdateLayout();
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 110);
    rt->SetAnchoredPosition({-5, 0});
    // No layout runs in between: SetAnchoredPosition moves the transform at once.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, -5);
    // Scaling the transform scales what is drawn around the pivot.
    go->transform()->SetLocalScale({2, 2, 1});
    UI::UpdateLayout();
    // Twice 50 is 100, spread evenly around the pivot at 635, 360, so the left edge is 585 and the
    // bottom 310.
    ExpectRect(rt->screenRect(), {640 - 5 - 50, 360 - 50, 100, 100}, "scaled");
}

TEST_F(UILayoutTest, NativeSizeIsThePicturesPixelSize) {
    auto* canvas = MakeCanvas();
    auto* go = MakeElement("Icon", canvas, {}, {10, 10});
    // Stretched anchors make the size depend on the parent. SetNativeSize has to bring them
    // together for 128 to be the real size.
    go->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto* img = go->AddComponent<Image>();
    img->sprite = Sprite::Load("Demo/emblem");  // 128 x 128
    img->SetNativeSize();
    auto* rt = go->GetComponent<RectTransform>();
    EXPECT_EQ(rt->anchorMin, rt->anchorMax);
    EXPECT_FLOAT_EQ(rt->size().x, 128);
    EXPECT_FLOAT_EQ(rt->size().y, 128);
    // A missing picture is a 100 x 100 placeholder.
    img->sprite = Sprite::Load("Sprites/Test/layout_missing_icon");
    img->SetNativeSize();
    EXPECT_FLOAT_EQ(rt->size().x, 100);
    // Loading a name that has no picture still gives a sprite object, marked as a placeholder, not
    // null.
    EXPECT_TRUE(img->sprite->placeholder());
}

// The canvas keeps its list of elements between frames, and lays out again
// only what changed since. Whatever changes in the tree between two of the
// frame's own layouts, every element must end where laying it out alone,
// from its own parent's rectangle up, puts it.
TEST_F(UILayoutTest, TheKeptLayoutFollowsEveryChangeOfTheTree) {
    const int screenW = Screen::width, screenH = Screen::height;
    auto* canvas = MakeCanvas();
    auto* panel = MakeElement("Panel", canvas, {0, 0}, {400, 200});
    auto* a = MakeElement("A", panel, {10, 10}, {100, 50}, {0, 0});
    // B hangs on A's top-right corner, so it must move when A merely changes size.
    auto* b = MakeElement("B", a, {5, 0}, {20, 20}, {1, 1});
    auto* plain = GameObject::Create("Plain", panel->transform());  // no element of its own
    auto* underPlain = MakeElement("UnderPlain", plain, {3, 4}, {10, 10}, {1, 1});
    UI::UpdateLayout();

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps run in this order on one tree, each on what the last one left. B moves out to the
    // canvas before A is destroyed, so it outlives A; no step after that one may use a.
    const Step steps[] = {
        {"a field written directly",
         [&] {
             panel->GetComponent<RectTransform>()->sizeDelta = {600, 300};
             // Writing a field tells the canvas nothing, so this call has to follow. The steps
             // that use setters or change the tree go without it.
             Canvas::MarkLayoutChanged();
         }},
        {"a size set, nothing moved",
         [&] {
             // Growing A from 100 x 50 to 180 x 90 moves its corner 40 x 20 further from its
             // centre, so B's local x goes from 55 to 95.
             a->GetComponent<RectTransform>()->SetSizeDelta({180, 90});
         }},
        {"anchors of a middle element",
         [&] {
             a->GetComponent<RectTransform>()->anchorMax = {1, 1};
             Canvas::MarkLayoutChanged();
         }},
        {"a new child",
         [&] {
             MakeElement("C", b, {1, 1}, {5, 5}, {1, 0});
         }},
        {"a child moved to another parent", [&] { b->transform()->SetParent(canvas->transform(), false); }},
        {"an element added to a plain object",
         [&] {
             // Plain becomes an element between Panel and UnderPlain, so an element already known
             // gets a new rectangle to measure from.
             auto* rt = plain->AddComponent<RectTransform>();
             rt->anchorMin = {0, 0};
             rt->anchorMax = {1, 1};
             rt->sizeDelta = {-40, -40};
             Canvas::MarkLayoutChanged();
         }},
        {"siblings reordered", [&] { a->transform()->SetAsLastSibling(); }},
        {"a transform moved by hand",
         [&] {
             a->transform()->SetLocalPosition({-30, 12, 0});
         }},
        {"an element's parent moved by hand",
         [&] {
             panel->transform()->SetLocalPosition({25, -5, 0});
         }},
        {"an element destroyed",
         [&] {
             GameObject::Destroy(a);
             // The frame lets the destruction take place before the tree is laid out and walked.
             Frames(1);
         }},
        {"the screen resized",
         [&] {
             // Both sides grow by 1.5, so the canvas keeps 1280 x 720 units and only its scale
             // changes.
             Screen::width = 1920;
             Screen::height = 1080;
         }},
    };
    for (const Step& s : steps) {
        s.change();
        Canvas::UpdateAllLayouts();
        std::vector<std::pair<RectTransform*, Vector3>> placed;
        // Walks through objects without a RectTransform too, or UnderPlain would be missed.
        // Parents are listed before their children, and all positions are copied before the first
        // Apply can move anything.
        std::function<void(Transform*)> collect = [&](Transform* t) {
            for (Transform* c : t->children()) {
                if (auto* rt = c->gameObject()->GetComponent<RectTransform>())
                    placed.emplace_back(rt, c->localPosition());
                collect(c);
            }
        };
        collect(canvas->transform());
        ASSERT_FALSE(placed.empty()) << s.what;
        // Laid out one by one the slow way, nothing may move.
        for (auto& [rt, where] : placed) {
            // Apply places this one element from its parent's rectangle. Parents come first in the
            // list, so each child is measured from one already applied.
            rt->Apply();
            const Vector3 now = rt->transform()->localPosition();
            EXPECT_FLOAT_EQ(now.x, where.x) << s.what << ": " << rt->gameObject()->name;
            EXPECT_FLOAT_EQ(now.y, where.y) << s.what << ": " << rt->gameObject()->name;
        }
    }
    // Confirms that UnderPlain stayed below Plain all along, so the steps did cover that branch.
    EXPECT_TRUE(underPlain->transform()->parent() == plain->transform());
    Screen::width = screenW;
    Screen::height = screenH;
}
