/*
 * Builds a demo scene from code: a camera and world objects first, then a canvas with text, a
 * button, a toggle, a slider, a list and a joystick. One DemoDriver is created before them, and
 * the builders store in it the objects that must move or change later. Its Start feeds the list,
 * and its Update animates the rest from the clock. RegisterDemoScene hands the builder to
 * SceneManager under the name "Demo".
 */
#include "demo/DemoScene.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualJoystick.h"

namespace engine {
namespace {

// "سلام دنیا" shaped into presentation forms and put in visual order, as the
// game's own shaping hands Persian texts over.
const char* kPersianHello = "\uFE8E\uFBFF\uFEE7\uFEA9 \uFEE1\uFE8E\uFEE0\uFEB3";

// When both anchors are the same point, size is the real size; when they span the parent, it is
// added to the parent's size. Anchors {0, 1} to {1, 1} with size {0, 34} give a strip as wide as
// the parent and 34 high.
GameObject* UiObject(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos,
                     Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return go;
}

// Labels are taken out of hit testing, so a press on the word PLAY reaches the button underneath.
// Returns the component so that callers can still set the font or style.
Text* AddText(GameObject* go, const std::string& s, int size, TextAnchor align, Color color = Color::White()) {
    auto* t = go->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

// A list cell that can be shown again for another row, so Show must set everything that depends on
// the row.
class DemoCell : public ScrollCell {
public:
    Text* label = nullptr;
    Image* background = nullptr;
    void Show(int row) {
        // Rows count from 0 but read from 1, and every third one gets a star: rows 0, 3 and 6 show
        // as "Row 1", "Row 4" and "Row 7". The empty branch also clears a star left by an earlier
        // row.
        label->text = "Row " + std::to_string(row + 1) + (row % 3 == 0 ? "  <color=#FFD54A>*</color>" : "");
        background->color = row % 2 ? Color{0.22f, 0.26f, 0.34f, 0.9f} : Color{0.18f, 0.21f, 0.28f, 0.9f};
    }
};

// Serves both as the scene's animator and as the list's data source. The references are empty when
// the component is added and are filled by the builders, hence the test before each use.
class DemoDriver : public Component, public ScrollListDataSource {
public:
    Ref<MeshRenderer> background;
    Ref<Transform> emblem;
    Ref<LineRenderer> wave;
    Ref<Image> cooldown;
    Ref<Text> counter;
    Ref<Text> stick;
    Ref<VirtualJoystick> joystick;
    Ref<ScrollList> list;
    Ref<WorldText> damage;
    int clicks = 0;

    int GetNumberOfCells(ScrollList&) override { return 40; }
    // Must match the height given to the cell in GetCellView. With a spacing of 2, 40 rows take 40
    // * 34 + 39 * 2 = 1438 units, far more than the 228 the list shows.
    float GetCellViewSize(ScrollList&, int) override { return 34; }
    ScrollCell* GetCellView(ScrollList& l, int row, int) override {
        // The lambda tells the list how to make a cell. The cast holds only as long as the name
        // "DemoCell" is used for objects that carry a DemoCell.
        auto* cell = static_cast<DemoCell*>(l.GetCellView("DemoCell", [](Transform* parent) {
            GameObject* go = UiObject("Cell", parent, {0, 1}, {1, 1}, {}, {0, 34});
            auto* c = go->AddComponent<DemoCell>();
            c->background = go->AddComponent<Image>();
            // The width is the cell's less 20 and the centre moves right by 10, which leaves 20
            // free on the left and none on the right.
            GameObject* label = UiObject("Label", go->transform(), {0, 0}, {1, 1}, {10, 0}, {-20, 0});
            c->label = AddText(label, "", 18, TextAnchor::MiddleLeft);
            return go;
        }));
        if (cell) cell->Show(row);
        return cell;
    }

    // The list is connected here and not at creation, because BuildScreen makes it after this
    // component has been added.
    void Start() override {
        if (list) {
            list->SetDataSource(this);
            list->ReloadData();
        }
    }

    void Update() override {
        // Animated values are worked out from total time, not added up frame by frame, so their
        // speed does not depend on the frame rate.
        float t = static_cast<float>(Time::time);
        // The offset grows by 0.05 a second, one full texture repeat every 20 seconds.
        if (background && background->sharedMaterial) background->sharedMaterial->mainTextureOffset.x = t * 0.05f;
        if (emblem) emblem->SetLocalRotation(t * 40.0f);
        if (wave) {
            for (int i = 0; i < wave->positionCount(); ++i) {
                // With the 25 points set in BuildWorld, x runs from -6 to 6 in steps of 0.5. The
                // phase depends on both x and time, which makes the wave travel.
                float x = -6 + i * 0.5f;
                wave->SetPosition(i, {x, -1.2f + 0.35f * std::sin(x * 1.3f + t * 2.0f), 0});
            }
        }
        // Fills once every 4 seconds and starts again: at t = 5 the product is 1.25 and the fill
        // 0.25.
        if (cooldown) cooldown->fillAmount = std::fmod(t * 0.25f, 1.0f);
        if (damage) {
            // The number rises and fades over 1.5 seconds, then jumps back. At t = 2, k is 0.5, so
            // y is 1.7 and alpha about 0.67.
            float k = std::fmod(t, 1.5f);
            damage->transform()->SetPosition({0.5f, 1.4f + k * 0.6f, 0});
            damage->color.a = 1 - k / 1.5f;
        }
        if (stick && joystick) {
            char buf[64];
            // snprintf cuts the text to the buffer and still terminates it.
            std::snprintf(buf, sizeof buf, "Horizontal %.2f   Vertical %.2f", joystick->value().x, joystick->value().y);
            stick->text = buf;
        }
    }
};

// Creates the camera and the objects drawn in world space, and gives the driver those that Update
// animates.
void BuildWorld(DemoDriver* d) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // The camera stands at z -10, the moving objects at 0 and the backdrop at 5, so the backdrop
    // lies behind them.
    cam->transform()->SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 4;
    c->backgroundColor = {0.07f, 0.08f, 0.11f, 1};

    GameObject* bg = GameObject::Create("Background");
    bg->transform()->SetPosition({0, 0, 5});
    auto* mr = bg->AddComponent<MeshRenderer>();
    mr->sharedMaterial = Material::Create(Sprite::Load("Demo/stripes"));
    // Repeating 8 by 4.5 times over a quad of 16 by 9 makes each tile 2 by 2 units, so the stripes
    // are not stretched.
    mr->sharedMaterial->mainTextureScale = {8, 4.5f};
    mr->size = {16, 9};
    mr->sortingLayerName = "Background";
    d->background = mr;

    GameObject* emblem = GameObject::Create("Emblem");
    emblem->transform()->SetPosition({-3.2f, 1.2f, 0});
    emblem->AddComponent<SpriteRenderer>()->sprite = Sprite::Load("Demo/emblem");
    d->emblem = emblem->transform();

    GameObject* mirrored = GameObject::Create("Emblem Mirrored");
    mirrored->transform()->SetPosition({-1.6f, 1.2f, 0});
    mirrored->transform()->SetLocalScale({0.6f, 0.6f, 1});
    auto* ms = mirrored->AddComponent<SpriteRenderer>();
    ms->sprite = Sprite::Load("Demo/emblem");
    ms->flipY = true;
    ms->color = {0.5f, 0.9f, 1, 0.7f};

    GameObject* missing = GameObject::Create("Soldier");
    missing->transform()->SetPosition({2.2f, 1.2f, 0});
    missing->transform()->SetLocalScale({1.6f, 1.6f, 1});
    missing->AddComponent<SpriteRenderer>()->sprite = Sprite::Load("Sprites/Demo/soldier_idle");

    GameObject* line = GameObject::Create("Wave");
    auto* lr = line->AddComponent<LineRenderer>();
    // Only the number of points is set here; Update gives them their places and takes its loop
    // limit from this count.
    lr->SetPositionCount(25);
    lr->SetWidth(0.08f, 0.2f);
    lr->SetColors({0.3f, 0.9f, 1, 1}, {1, 0.3f, 0.6f, 0.9f});
    lr->sortingOrder = 1;
    d->wave = lr;

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({3.8f, -1.6f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->playOnAwake = true;
    ps->duration = 0.5f;
    ps->burstCount = 12;
    ps->emissionRate = 40;
    ps->startSpeed = 2.5f;
    ps->gravity = 3;
    ps->startSize = 0.14f;
    ps->endSize = 0.04f;
    ps->startColor = {1, 0.85f, 0.3f, 1};
    // Alpha ends at 0, so sparks fade out while they shrink.
    ps->endColor = {1, 0.2f, 0.1f, 0};
    ps->sortingLayerName = "Effect";

    GameObject* dmg = GameObject::Create("Damage Number");
    // No position is set, since Update places the number on each frame.
    auto* wt = dmg->AddComponent<WorldText>();
    wt->text = "-125";
    wt->fontSize = 5;
    wt->fontStyle = FontStyle::Bold;
    wt->color = {1, 0.35f, 0.25f, 1};
    wt->sortingLayerName = "Effect";
    d->damage = wt;
}

// Lays out the interface. Most elements use one corner or edge as anchor and pivot, so their
// position is a distance from it: the title at {30, -24} sits 30 right of and 24 below the top
// left.
void BuildScreen(DemoDriver* d) {
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    Transform* root = canvasGo->transform();

    GameObject* title = UiObject("Title", root, {0, 1}, {0, 1}, {30, -24}, {700, 40}, {0, 1});
    AddText(title, "Demo: sprites, particles, lines and UI", 28, TextAnchor::UpperLeft)->fontStyle = FontStyle::Bold;

    GameObject* english = UiObject("Text English", root, {1, 1}, {1, 1}, {-30, -24}, {420, 36}, {1, 1});
    AddText(english, "Hello world", 26, TextAnchor::UpperRight);
    GameObject* persian = UiObject("Text Persian", root, {1, 1}, {1, 1}, {-30, -64}, {420, 40}, {1, 1});
    // The string is already shaped and in visual order, so it is drawn as stored. This label alone
    // names its font, which must contain the presentation forms.
    AddText(persian, kPersianHello, 30, TextAnchor::UpperRight, {1, 0.9f, 0.55f, 1})->font = Font::Get("DejaVuSans");

    GameObject* rich = UiObject("Text Rich", root, {0, 1}, {0, 1}, {30, -70}, {700, 30}, {0, 1});
    AddText(rich, "Coins <color=#FFD54A>1,250</color>   Gems <color=#4FC3F7>35</color>   <b>bold</b> <i>italic</i>", 22,
            TextAnchor::UpperLeft);

    // Play button: a plain coloured image with a label; counts its clicks.
    GameObject* button = UiObject("Button Play", root, {0.5f, 0}, {0.5f, 0}, {0, 60}, {220, 64}, {0.5f, 0});
    button->AddComponent<Image>()->color = {0.2f, 0.62f, 0.32f, 1};
    auto* b = button->AddComponent<Button>();
    GameObject* label = UiObject("Label", button->transform(), {0, 0}, {1, 1}, {}, {});
    AddText(label, "PLAY", 30, TextAnchor::MiddleCenter)->fontStyle = FontStyle::Bold;
    GameObject* count = UiObject("Text Clicks", root, {0.5f, 0}, {0.5f, 0}, {0, 134}, {300, 30}, {0.5f, 0});
    d->counter = AddText(count, "Clicks: 0", 20, TextAnchor::MiddleCenter);
    // The listener holds a Ref and tests it, so a click does nothing once the driver is gone.
    b->onClick.AddListener([dr = Ref<DemoDriver>(d)] {
        if (!dr) return;
        ++dr->clicks;
        if (dr->counter) dr->counter->text = "Clicks: " + std::to_string(dr->clicks);
    });

    // Radial cool-down over a picture.
    GameObject* skill = UiObject("Skill", root, {1, 0}, {1, 0}, {-80, 80}, {110, 110});
    skill->AddComponent<Image>()->sprite = Sprite::Load("Demo/emblem");
    GameObject* cd = UiObject("Cooldown", skill->transform(), {0, 0}, {1, 1}, {}, {});
    auto* ci = cd->AddComponent<Image>();
    ci->sprite = Sprite::Load("Demo/circle");
    ci->color = {0, 0, 0, 0.6f};
    // fillAmount, which Update changes, takes effect only on a filled image.
    ci->type = Image::Type::Filled;
    ci->fillMethod = Image::FillMethod::Radial360;
    ci->fillOrigin = 2;
    ci->raycastTarget = false;
    d->cooldown = ci;

    // Toggle and slider.
    GameObject* tg = UiObject("Toggle Sound", root, {1, 0}, {1, 0}, {-440, 150}, {36, 36});
    tg->AddComponent<Image>()->color = {0.85f, 0.85f, 0.9f, 1};
    auto* toggle = tg->AddComponent<Toggle>();
    // A size of -12 leaves a margin of 6 on each side, so the mark is 24 by 24 in its box of 36.
    GameObject* check = UiObject("Check", tg->transform(), {0, 0}, {1, 1}, {}, {-12, -12});
    auto* ck = check->AddComponent<Image>();
    ck->color = {0.15f, 0.55f, 0.95f, 1};
    ck->raycastTarget = false;
    toggle->graphic = ck;
    toggle->isOn = true;
    GameObject* tl = UiObject("Label", tg->transform(), {1, 0.5f}, {1, 0.5f}, {12, 0}, {120, 30}, {0, 0.5f});
    AddText(tl, "Sound", 20, TextAnchor::MiddleLeft);

    GameObject* sl = UiObject("Slider Volume", root, {1, 0}, {1, 0}, {-440, 100}, {220, 20}, {0, 0.5f});
    sl->AddComponent<Image>()->color = {0.25f, 0.27f, 0.33f, 1};
    // The right anchor of 0.7 agrees with the slider's starting value below.
    GameObject* fill = UiObject("Fill", sl->transform(), {0, 0}, {0.7f, 1}, {}, {});
    auto* fi = fill->AddComponent<Image>();
    fi->color = {0.95f, 0.65f, 0.2f, 1};
    fi->raycastTarget = false;
    auto* slider = sl->AddComponent<Slider>();
    slider->fillRect = fill->GetComponent<RectTransform>();
    // Sets the start value without calling change listeners.
    slider->SetValueWithoutNotify(0.7f);

    // Recycling list in a masked panel.
    GameObject* panel = UiObject("Panel List", root, {0, 0.5f}, {0, 0.5f}, {30, 10}, {260, 240}, {0, 0.5f});
    panel->AddComponent<Image>()->color = {0.1f, 0.12f, 0.16f, 0.85f};
    GameObject* lg = UiObject("List", panel->transform(), {0, 0}, {1, 1}, {}, {-12, -12});
    // The list has no data yet; the driver supplies it in Start.
    d->list = lg->AddComponent<ScrollList>();
    d->list->spacing = 2;

    // Joystick: a base disc and its knob.
    GameObject* js = UiObject("Joystick", root, {0, 0}, {0, 0}, {150, 140}, {200, 200});
    auto* base = js->AddComponent<Image>();
    base->sprite = Sprite::Load("Demo/circle");
    base->color = {1, 1, 1, 0.18f};
    GameObject* knob = UiObject("Handle", js->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {90, 90});
    auto* kn = knob->AddComponent<Image>();
    kn->sprite = Sprite::Load("Demo/circle");
    kn->color = {1, 1, 1, 0.55f};
    // The knob ignores touches so that they reach the base disc, which carries the joystick.
    kn->raycastTarget = false;
    auto* joy = js->AddComponent<VirtualJoystick>();
    joy->handle = knob->GetComponent<RectTransform>();
    joy->handleRange = 0.6f;
    d->joystick = joy;
    GameObject* jt = UiObject("Text Joystick", root, {0, 0}, {0, 0}, {30, 24}, {420, 26}, {0, 0});
    d->stick = AddText(jt, "", 18, TextAnchor::LowerLeft, {0.8f, 0.85f, 0.9f, 1});
}

}  // namespace

void BuildDemoScene() {
    GameObject* driver = GameObject::Create("Demo");
    // The driver must exist first, because both builders write into it.
    auto* d = driver->AddComponent<DemoDriver>();
    BuildWorld(d);
    BuildScreen(d);
}

void RegisterDemoScene() { SceneManager::Register("Demo", BuildDemoScene); }

}  // namespace engine
