/*
 * Sends taps, presses and drags into the UI and checks which element reacts, by the names its
 * buttons write into a shared list. UI::Click, Press and DragAt play a whole gesture, while
 * EventSystem takes single pointer events with an id, for several fingers at once. A pointer goes
 * to the topmost element that catches it and from there up the tree to the nearest handler.
 * Positions are screen pixels with the centre at 640, 360, while elements are placed relative to
 * that centre. Axis values and some looks follow only after a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "engine/ui/VirtualJoystick.h"

using namespace engine;
using namespace uitest;

namespace {

class UIRoutingTest : public EngineFixture {
protected:
    // Each button from MakeButton adds its name here when clicked, so the order of entries is the
    // order of clicks.
    std::vector<std::string> clicks;
    GameObject* canvas = nullptr;

    void SetUp() override {
        // The fixture's own set-up comes first, because the canvas is made inside the engine it
        // prepares.
        EngineFixture::SetUp();
        canvas = MakeCanvas();
    }
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        auto* go = MakeElement(name, parent, pos, size);
        AddImage(go);
        auto* b = go->AddComponent<Button>();
        // The name is copied into the listener, which is called long after the parameter is gone.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    using Strings = std::vector<std::string>;
};

}  // namespace

TEST_F(UIRoutingTest, ATapGoesToTheTopmostElementOnly) {
    MakeButton("Back", canvas, {0, 0}, {200, 100});
    MakeButton("Front", canvas, {50, 0}, {200, 100});  // later sibling: drawn over Back
    // Back covers x 540 to 740 and Front 590 to 790: 700 lies in both, 560 only in Back.
    UI::ClickAt({640 + 60, 360});                      // where both overlap
    EXPECT_EQ(clicks, Strings{"Front"});
    UI::ClickAt({640 - 80, 360});  // only Back there
    EXPECT_EQ(clicks, (Strings{"Front", "Back"}));
    // A higher canvas is on top even when made first... and a lower one made later is not.
    auto* top = MakeCanvas("Top", 5);
    auto* low = MakeCanvas("Low", -5);
    MakeButton("Low Button", low, {0, 0}, {600, 300});
    MakeButton("Top Button", top, {-100, 0}, {40, 40});
    clicks.clear();
    UI::ClickAt({540, 360});
    // Low Button covers this point too and was made later, but its canvas is lower, so Front still
    // wins.
    UI::ClickAt({640 + 60, 360});
    EXPECT_EQ(clicks, (Strings{"Top Button", "Front"}));
}

TEST_F(UIRoutingTest, ABlockingOverlaySwallowsClicksUntilItStopsCatching) {
    MakeButton("Play", canvas, {0, 0}, {200, 80});
    auto* overlay = MakeElement("Wait Overlay", canvas, {0, 0}, {0, 0});
    auto* rt = overlay->GetComponent<RectTransform>();
    // With a size of 0, 0 the stretched anchors leave no margin, so the overlay covers everything.
    rt->SetAnchors({0, 0}, {1, 1});  // the whole screen
    auto* img = AddImage(overlay);
    img->color = Color::Clear();  // invisible still blocks

    {
        // The capture lives only in this block, so it holds just the messages of the blocked
        // click.
        LogCapture log;
        EXPECT_FALSE(UI::Click("Canvas/Play"));
        EXPECT_TRUE(log.Contains("Wait Overlay")) << "the log names what was in the way";
    }
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(UI::Raycast(kCentre), overlay);

    img->raycastTarget = false;
    EXPECT_TRUE(UI::Click("Canvas/Play"));
    // Catching is switched on again before the overlay is hidden, so the second click proves that
    // being inactive is enough by itself.
    img->raycastTarget = true;
    overlay->SetActive(false);
    EXPECT_TRUE(UI::Click("Play"));
    EXPECT_EQ(clicks, (Strings{"Play", "Play"}));
}

TEST_F(UIRoutingTest, TheNearestHandlerUpTheTreeTakesTheClick) {
    auto* outer = MakeButton("Outer", canvas, {0, 0}, {400, 200});
    auto* inner = MakeButton("Inner", outer->gameObject(), {0, 0}, {200, 100});
    auto* label = MakeElement("Label", inner->gameObject(), {0, 0}, {100, 40});
    label->AddComponent<Text>()->text = "GO";

    // The tap hits the label's text, which handles no clicks, and climbs to Inner. It stops there:
    // Outer, further up, hears nothing.
    EXPECT_TRUE(UI::Click("Outer/Inner/Label")) << "a label clicks the button it sits on";
    EXPECT_EQ(clicks, Strings{"Inner"});
    // A button that cannot be used still takes the press: nothing falls through to Outer.
    inner->SetInteractable(false);
    UI::ClickAt(kCentre);
    EXPECT_EQ(clicks, Strings{"Inner"});
    // Inner covers x 540 to 740 and Outer 440 to 840, so 790 is on Outer alone.
    UI::ClickAt({640 + 150, 360});
    EXPECT_EQ(clicks, (Strings{"Inner", "Outer"}));
}

TEST_F(UIRoutingTest, PressReleaseAndLooks) {
    auto* b = MakeButton("Fire", canvas, {0, 0}, {100, 100});
    auto* img = b->GetComponent<Image>();
    img->color = {1, 1, 1, 0.6f};
    Strings events;
    b->onDown.AddListener([&] { events.push_back("down"); });
    b->onUp.AddListener([&] { events.push_back("up"); });

    ASSERT_TRUE(UI::Press("Fire"));
    EXPECT_TRUE(b->isPressed());
    // The pressed look goes into tint, apart from color, so a fade set by the game survives the
    // press.
    EXPECT_EQ(img->tint, b->pressedColor);
    EXPECT_FLOAT_EQ(img->color.a, 0.6f) << "the game's own alpha is kept";
    UI::Release();
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(img->tint, b->normalColor);
    EXPECT_EQ(events, (Strings{"down", "up"}));
    EXPECT_EQ(clicks, Strings{"Fire"}) << "released over it: a click";

    // Pressed, then released somewhere else: no click.
    ASSERT_TRUE(UI::Press("Fire"));
    // The button covers 590 to 690 by 310 to 410, so 10, 10 is well away from it.
    EventSystem::Get().PointerUp(9000, {10, 10});
    EXPECT_EQ(clicks, Strings{"Fire"});

    b->SetInteractable(false);
    EXPECT_EQ(img->tint, b->disabledColor);
    events.clear();
    // A disabled button reports neither down nor up, so the list cleared above must stay empty.
    UI::Press("Fire");
    UI::Release();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(clicks, Strings{"Fire"});
}

TEST_F(UIRoutingTest, MaskedChildrenOutsideTheMaskAreNotHit) {
    MakeButton("Behind", canvas, {300, 0}, {200, 200});
    auto* panel = MakeElement("Panel", canvas, {0, 0}, {200, 200});
    AddImage(panel);
    panel->AddComponent<Mask>();
    // Covers the same pixels as Behind, x 840 to 1040, and is drawn later. Without the mask it
    // would take the tap.
    MakeButton("Sticking Out", panel, {300, 0}, {200, 200});  // wholly outside the mask
    MakeButton("Inside", panel, {0, 0}, {50, 50});

    // False says that the named element did not get the tap, not that nothing did: Behind received
    // it.
    EXPECT_FALSE(UI::Click("Panel/Sticking Out"));
    EXPECT_EQ(clicks, Strings{"Behind"}) << "the tap lands on what is visible there";
    EXPECT_TRUE(UI::Click("Panel/Inside"));
    EXPECT_EQ(clicks, (Strings{"Behind", "Inside"}));
}

TEST_F(UIRoutingTest, DraggingAListCallsOffThePressOnItsCell) {
    struct Cells : ScrollListDataSource {
        // A local struct cannot reach the fixture's members by itself, so the list is handed in as
        // a pointer.
        std::vector<std::string>* clicks;
        // 20 cells of 50 make 1000 in a view of 200, which leaves plenty to scroll.
        int GetNumberOfCells(ScrollList&) override { return 20; }
        float GetCellViewSize(ScrollList&, int) override { return 50; }
        ScrollCell* GetCellView(ScrollList& l, int i, int) override {
            return l.GetCellView("cell", [this](Transform* parent) {
                auto* go = GameObject::Create("Cell", parent);
                go->AddComponent<RectTransform>();
                go->AddComponent<ScrollCell>();
                AddImage(go);
                go->AddComponent<Button>()->onClick.AddListener([this] { clicks->push_back("Cell"); });
                return go;
            });
        }
    } cells;
    cells.clicks = &clicks;
    auto* go = MakeElement("List", canvas, {}, {300, 200});
    auto* list = go->AddComponent<ScrollList>();
    // Without inertia the list stands still once released, so the click after the drag meets a
    // resting cell.
    list->inertia = false;
    list->SetDataSource(&cells);
    list->ReloadData();

    // The drag starts on a cell, so its button is pressed first. Moving 60 pixels must turn that
    // press into a scroll, with no click on release.
    UI::DragAt(kCentre, {0, 60}, 6);
    EXPECT_TRUE(clicks.empty());
    EXPECT_GT(list->scrollPosition(), 0);
    UI::ClickAt(kCentre);
    EXPECT_EQ(clicks, Strings{"Cell"});
}

TEST_F(UIRoutingTest, ToggleAndSliderFollowThePointer) {
    auto* tg = MakeElement("Toggle", canvas, {-300, 0}, {40, 40});
    AddImage(tg);
    auto* toggle = tg->AddComponent<Toggle>();
    auto* mark = MakeElement("Mark", tg, {}, {20, 20});
    toggle->graphic = AddImage(mark, false);
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // The toggle starts off, and a frame passes before its graphic is checked for being hidden.
    Frames(1);
    EXPECT_FALSE(mark->GetComponent<Image>()->enabled());
    UI::Click("Toggle");
    UI::Click("Toggle");
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    auto* sg = MakeElement("Slider", canvas, {0, 0}, {200, 20});
    AddImage(sg);
    auto* fill = MakeElement("Fill", sg, {}, {});
    fill->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto* slider = sg->AddComponent<Slider>();
    slider->fillRect = fill->GetComponent<RectTransform>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The slider covers x 540 to 740. Pressing at 590 is 50 / 200 = 0.25 and already sets the
    // value, which is why it comes first in the list; 100 further is 0.75.
    UI::DragAt({540 + 50, 360}, {100, 0}, 4);  // from a quarter to three quarters
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.front(), 0.25f, 1e-4);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
    // The fill shows the value by its right anchor, so it scales with the slider's width.
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->anchorMax.x, 0.75f, 1e-4);
    // Ends at x 90, far left of the slider, so the value must stop at 0.
    UI::DragAt({540 + 50, 360}, {-500, 0}, 2);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(UIRoutingTest, JoystickDrivesTheAxesAndLetsGo) {
    auto* js = MakeElement("Joystick", canvas, {-400, -200}, {200, 200});
    auto* joy = js->AddComponent<VirtualJoystick>();
    auto* knob = MakeElement("Handle", js, {}, {80, 80});
    joy->handle = knob->GetComponent<RectTransform>();
    Vector2 c{640 - 400, 360 - 200};

    EventSystem& es = EventSystem::Get();
    es.PointerDown(1, c);
    es.PointerMove(1, c + Vector2{50, 0});
    // The stick is 200 wide, so its radius is 100 and an offset of 50 gives 0.5.
    EXPECT_NEAR(joy->value().x, 0.5f, 1e-4);
    EXPECT_NEAR(joy->value().y, 0.0f, 1e-4);
    // Far beyond the rim: the value stays on the unit circle, the knob on the rim.
    es.PointerMove(1, c + Vector2{300, 400});
    // The offset 300, 400 is 500 long, and divided by that it becomes 0.6, 0.8. The knob stops at
    // 0.6 * 100 = 60 along x.
    EXPECT_NEAR(joy->value().x, 0.6f, 1e-4);
    EXPECT_NEAR(joy->value().y, 0.8f, 1e-4);
    EXPECT_NEAR(knob->GetComponent<RectTransform>()->anchoredPosition.x, 60, 1e-3);
    // A second finger on the stick changes nothing.
    es.PointerDown(2, c);
    es.PointerMove(2, c + Vector2{-100, 0});
    EXPECT_NEAR(joy->value().x, 0.6f, 1e-4);
    // Lifting the second finger must not release the stick either; the axes below still show the
    // first one's direction.
    es.PointerUp(2, c);
    // Input takes over the stick's value in a frame, so one has to run before the axes are read.
    Frames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-4);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.8f, 1e-4);

    es.PointerUp(1, c + Vector2{300, 400});
    Frames(1);
    EXPECT_EQ(joy->value(), Vector2{});
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    // Hiding the stick mid-drag lets go too.
    es.PointerDown(3, c + Vector2{0, -100});
    Frames(1);
    // The press itself, 100 below the centre, gives full deflection without a move.
    EXPECT_NEAR(Input::GetAxis("Vertical"), -1, 1e-4);
    // Finger 3 is never lifted, so only hiding the stick can bring the axis back to 0.
    js->SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(UIRoutingTest, InputClicksByPathComeThroughTheUI) {
    MakeButton("Play", canvas, {0, 0}, {200, 80});
    EXPECT_TRUE(Input::Click("Canvas/Play"));
    EXPECT_EQ(clicks, Strings{"Play"});
    // Made after the successful click, so what it holds comes from the missing path, which must be
    // named in the log.
    LogCapture log;
    EXPECT_FALSE(Input::Click("Canvas/Missing"));
    EXPECT_TRUE(log.Contains("Canvas/Missing"));
}
