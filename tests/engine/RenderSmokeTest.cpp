/*
 * Draws small scenes through the engine on a null render backend and checks the counts and records
 * the render system leaves behind, then the camera's mapping and graphics components built from
 * JSON. Drawing happens inside Frames(), so a test that reads records turns recording on before
 * that call and reads them after it. Screen figures assume a 1280 by 720 picture with its origin
 * at the bottom left.
 */
#include <gtest/gtest.h>

#include <string>

#include "UITestScene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
class RenderSmokeTest : public EngineFixture {
protected:
    // The size is half the view's height in world units: 5 shows 10 units on 720 pixels, so 72 px
    // per unit. At z -10 the camera stands 10 units in front of objects at z 0.
    Camera* MakeCamera(float size = 5) {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
};
}  // namespace

TEST_F(RenderSmokeTest, NullBackendDrawsASceneAndLogsAMissingPictureOnce) {
    Sprite::ClearCache();  // the run's cache remembers paths already reported
    LogCapture log;
    MakeCamera();
    const std::string missing = "Sprites/Test/smoke_missing_picture";
    for (int i = 0; i < 3; ++i) {
        auto* go = GameObject::Create("Crate " + std::to_string(i));
        // The crates land at x -3, 0 and 3, so "Crate 1" sits at the centre of the view, where its
        // rectangle is easy to work out.
        go->transform()->SetPosition({-3.0f + 3 * i, 0, 0});
        go->AddComponent<SpriteRenderer>()->sprite = Sprite::Load(missing);
    }
    auto* emblem = GameObject::Create("Emblem")->AddComponent<SpriteRenderer>();
    emblem->sprite = Sprite::Load("Demo/emblem");
    auto* line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 1, 0}, {0, 2, 0}, {2, 1, 0}});
    auto* fx = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    fx->PlayAt({1, 1, 0});
    auto* bg = GameObject::Create("Sky")->AddComponent<MeshRenderer>();
    bg->sharedMaterial = Material::Create(Sprite::Load("Demo/stripes"));
    bg->sharedMaterial->mainTextureScale = {3, 2};
    bg->sharedMaterial->mainTextureOffset = {0.25f, 0};
    bg->size = {10, 6};
    GameObject::Create("Damage")->AddComponent<WorldText>()->text = "-12";
    auto* canvas = uitest::MakeCanvas();
    uitest::AddImage(uitest::MakeElement("Icon", canvas, {0, 0}, {64, 64}))->sprite = Sprite::Load(missing);
    uitest::MakeElement("Title", canvas, {0, 200}, {400, 40})->AddComponent<Text>()->text = "<color=red>Hi</color>";

    auto& rs = RenderSystem::Get();
    rs.SetRecording(true);
    // The counter keeps running across draws, so the difference is checked, not its value.
    int64_t before = rs.framesDrawn();
    Frames(3);
    rs.SetRecording(false);
    EXPECT_TRUE(rs.backend().IsNull());
    EXPECT_EQ(rs.framesDrawn() - before, 3);
    // These figures cover one frame, not the three just drawn: the four placeholders would
    // otherwise count as twelve.
    const RenderStats& st = rs.lastFrame();
    EXPECT_EQ(st.placeholders, 4) << "three crates and the icon";
    // Three crates, the emblem and the icon make five; placeholders count as sprites too. The two
    // texts below are "Damage" and "Title".
    EXPECT_GE(st.sprites, 5);
    EXPECT_EQ(st.lines, 1);
    EXPECT_GT(st.particles, 0);
    EXPECT_EQ(st.meshes, 1);
    EXPECT_GE(st.texts, 2);
    EXPECT_GE(rs.backend().geometryCalls, 3 * 9);

    size_t lines = 0;
    // The capture was opened before the first Load, so it holds reports made while loading as well
    // as while drawing.
    for (const auto& e : log.Entries())
        if (e.text.find(missing) != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u) << "one line for the path, however often it is used and drawn";
    // The crate placeholders are where the crates are: 1 unit square at 72 px per unit.
    auto crates = rs.FindRecords("placeholder", "Crate 1");
    // One record after three recorded frames: the records are expected to describe a single frame.
    ASSERT_EQ(crates.size(), 1u);
    // The middle of the screen is x 640, and half of a 72-pixel square lies to its left.
    EXPECT_NEAR(crates[0].screenRect.x, 640 - 36, 0.01);
    EXPECT_NEAR(crates[0].screenRect.width, 72, 0.01);
}

TEST_F(RenderSmokeTest, RenderersDrawByLayerThenOrderThenDepth) {
    MakeCamera();
    // The layer list is shared by the whole process, so it is put back at the end. Keep fatal
    // assertions out from between, as they would return before the restore.
    auto kept = SortingLayers::Names();
    SortingLayers::SetNames({"Background", "Default", "Foreground"});
    auto make = [](const char* name, const char* layer, int order, float z) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Load("Demo/emblem");
        r->sortingLayerName = layer;
        r->sortingOrder = order;
    };
    // Each case sets one rule against a weaker one. "front" is drawn last despite order -5 and
    // "back" first despite order 100, so layer beats order. "high order" is the farthest in its
    // layer but follows the others, so order beats depth. "far" and "near" tie on both, and with
    // the camera at z -10 they are 13 and 9 units away: the farther goes first.
    make("front", "Foreground", -5, 0);
    make("far", "Default", 0, 3);
    make("near", "Default", 0, -1);
    make("high order", "Default", 2, 9);
    make("back", "Background", 100, -9);
    auto& rs = RenderSystem::Get();
    rs.SetRecording(true);
    Frames(1);
    rs.SetRecording(false);
    std::vector<std::string> order;
    for (const auto& r : rs.records())
        if (r.kind == "sprite") order.push_back(r.name);
    EXPECT_EQ(order, (std::vector<std::string>{"back", "far", "near", "high order", "front"}));
    SortingLayers::SetNames(kept);
}

TEST_F(RenderSmokeTest, CameraMapsWorldAndScreenBothWays) {
    Camera* cam = MakeCamera(4);  // 8 units tall on a 720-pixel screen: 90 px per unit
    cam->transform()->SetPosition({10, -2, -10});
    struct Case {
        Vector3 world;
        Vector2 screen;
    };
    // One unit right of the camera adds 90 pixels: 640 + 90 = 730. Four units up reaches the top
    // edge, 720, as screen y grows upwards. The corner case is 640 / 90 = 64 / 9 units left and
    // four down, which gives 0, 0.
    const Case cases[] = {{{10, -2, 0}, {640, 360}},
                          {{11, -2, 0}, {730, 360}},
                          {{10, 2, 0}, {640, 720}},
                          {{10 - 64.0f / 9, -6, 0}, {0, 0}}};
    for (const auto& c : cases) {
        Vector2 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        // The third value is the distance from the camera: 10 units on from z -10 is the z 0 plane
        // the cases lie in.
        Vector3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-3);
        EXPECT_NEAR(w.y, c.world.y, 1e-3);
        EXPECT_NEAR(w.z, 0, 1e-5);
    }
    // The height is twice the size, 8, and the width follows from the 16:9 screen, about 14.22.
    EXPECT_NEAR(cam->viewRect().width, 8 * 16.0f / 9, 1e-3);
    EXPECT_EQ(Camera::main(), cam);
}

TEST_F(RenderSmokeTest, TemplatesNameGraphicsComponentsAndTheirSettings) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(R"({
      "name": "HUD",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 3}],
      "children": [
        {"name": "Bar", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [184, 20]},
          {"type": "Image", "sprite": "Sprites/Test/template_bar", "type_": 0, "color": "#FF000080",
           "fillAmount": 0.5}]},
        {"name": "Gun", "components": [
          {"type": "SpriteRenderer", "sprite": "Demo/emblem", "flipX": true, "sortingOrder": 4}]},
        {"name": "Title", "components": [
          {"type": "Text", "text": "<color=yellow>GO</color>", "font": "DejaVuSans", "fontSize": 21,
           "alignment": 5}]}
      ]})");
    // Opened before the template is built, since the unknown field is reported during that call.
    LogCapture log;
    GameObject* root = Template::InstantiateJson(j, "test/hud");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Contains("type_")) << "an unknown field is reported, the rest is read";
    auto* img = root->transform()->Find("Bar")->gameObject()->GetComponent<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.5f);
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(img->color.a, 128 / 255.0f, 1e-4);
    // A picture that can't be found still gives a sprite, marked as a placeholder, not a null.
    EXPECT_TRUE(img->sprite && img->sprite->placeholder());
    auto* sr = root->transform()->Find("Gun")->gameObject()->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_TRUE(sr->flipX);
    EXPECT_FALSE(sr->sprite->placeholder());
    auto* text = root->transform()->Find("Title")->gameObject()->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    // The template stores the alignment as the number 5, so renumbering the enum would change what
    // existing templates mean.
    EXPECT_EQ(text->alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(text->font, Font::Get("DejaVuSans"));
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 3);
}
