// The scrolling backgrounds against camera moves: the layered scenery, the
// textured skyline and the continuous scroll.
#include <gtest/gtest.h>

#include "battle/KernelFixture.h"
#include "campaign/AnimatedUV.h"
#include "campaign/AnimatedUvMaterial.h"
#include "campaign/ParalaxObject.h"
#include "campaign/ParalaxUV.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// Steps frames while the tests shift the camera by hand, then compares how far objects or texture
// offsets went. For the layers and the skyline the camera's step does not set the distance: that
// is speed times frame time for each sliding frame. The continuous scroll runs on time alone, with
// the camera at rest. Object() places the scenery, and MoveCamera() shifts x before the frame that
// should notice it.
class ScrollingBackgroundTest : public KernelFixture {
protected:
    Transform* Object(const char* name, float x, float y = 0) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({x, y, 0});
        return go->transform();
    }
    void MoveCamera(float dx) {
        Transform* t = camera->transform();
        const Vector3 p = t->position();
        t->SetPosition({p.x + dx, p.y, p.z});
    }
};

TEST_F(ScrollingBackgroundTest, LayersSlideAgainstTheCameraOnlyWhileTheHeroMoves) {
    TestUnit* hero = Player({0, 0});
    camera->SetEnabled(false);  // the test moves the camera by hand
    auto* go = GameObject::Create("Background");
    auto* p = go->AddComponent<ParalaxObject>();
    p->nearSpeed = 3;
    p->middleSpeed = 2;
    p->farSpeed = 1;
    p->endPoint = Object("End", -10);
    p->startPoint = Object("Start", 10);
    // Starts at y 1, unlike the others, so a slide that reset y to 0 would fail the check on y
    // below.
    Transform* nearT = Object("Near", 0, 1);
    Transform* midT = Object("Mid", 0);
    Transform* farT = Object("Far", 0);
    // Half a unit outside the ends at -10 and 10. The two sit in different layers, so the wrap is
    // tried in both directions and in two of the lists.
    Transform* wrapL = Object("Left Of End", -10.5f);
    Transform* wrapR = Object("Right Of Start", 10.5f);
    p->nearObjects = {nearT, wrapL};
    p->middleObjects = {midT, wrapR};
    p->farObjects = {farT};
    Frames(40);  // the strip takes the camera's place after half a second
    const float dt = 1.0f / 60;

    // Objects past either end come back at the other in one frame.
    hero->SetIsMoving(true);
    MoveCamera(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(wrapL->position().x, 10);
    EXPECT_FLOAT_EQ(wrapR->position().x, -10);

    struct Case {
        const char* what;
        bool moving;
        float cameraStep;  // per frame
        int frames;
        // Can be fewer than frames: at 0.008 a frame the camera is 0.008, 0.016 and then 0.024
        // away, past 0.02 on the third, and the count starts again. So 9 frames give 3 slides.
        int movingFrames;  // frames in which the layers slide
        float sign;
    } cases[] = {
        {"hero standing: nothing", false, 0.5f, 5, 0, 1},
        {"camera right: layers left", true, 0.5f, 4, 4, 1},
        {"camera left: layers right", true, -0.5f, 4, 4, -1},
        {"small moves add up past 0.02", true, 0.008f, 9, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->SetIsMoving(c.moving);
        const Vector3 n0 = nearT->position(), m0 = midT->position(), f0 = farT->position();
        for (int i = 0; i < c.frames; ++i) {
            MoveCamera(c.cameraStep);
            Frames(1);
        }
        // With 3 sliding frames k is -3/60 = -0.05, and the layers go -0.15, -0.1 and -0.05. One
        // slide too many moves the near layer another 0.05, well over the tolerance; the far one
        // would move 0.017 and not show it.
        const float k = static_cast<float>(c.movingFrames) * dt * -c.sign;
        EXPECT_NEAR(nearT->position().x - n0.x, 3 * k, 0.02f);
        EXPECT_NEAR(midT->position().x - m0.x, 2 * k, 0.02f);
        EXPECT_NEAR(farT->position().x - f0.x, 1 * k, 0.02f);
        EXPECT_FLOAT_EQ(nearT->position().y, n0.y) << "only x changes";
    }
}

TEST_F(ScrollingBackgroundTest, TheSkylineTextureFollowsTheCameraAndTheScrollSnapsBack) {
    TestUnit* hero = Player({0, 0});
    camera->SetEnabled(false);
    auto* sky = GameObject::Create("Skyline");
    auto* r = sky->AddComponent<MeshRenderer>();
    r->sharedMaterial = Material::Create(nullptr);
    auto* uv = sky->AddComponent<ParalaxUV>();
    uv->speed = 0.6f;
    Frames(40);
    hero->SetIsMoving(true);
    for (int i = 0; i < 6; ++i) {
        MoveCamera(0.5f);
        Frames(1);
    }
    // Six frames at 0.6 a second give -0.06; the 3 units the camera covered do not enter.
    EXPECT_NEAR(r->sharedMaterial->mainTextureOffset.x, -0.6f * 6 / 60, 1e-4f);
    EXPECT_FLOAT_EQ(r->sharedMaterial->mainTextureOffset.y, 0);

    // The continuous scroll, on its renderer's material and on one of its own.
    struct Case {
        const char* what;
        bool onRenderer;
        Vector2 start;
    } cases[] = {{"renderer's material", true, {0, 0}}, {"material of its own", false, {0.5f, 0.25f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* go = GameObject::Create("Water");
        MaterialPtr mat = Material::Create(nullptr);
        // Set before the scroll first runs, as this is the offset it must return to. The second
        // case starts away from zero, so a return to zero instead of the start would be noticed.
        mat->mainTextureOffset = c.start;
        AnimatedUV* scroll = nullptr;
        if (c.onRenderer) {
            go->AddComponent<MeshRenderer>()->sharedMaterial = mat;
            scroll = go->AddComponent<AnimatedUV>();
        } else {
            auto* own = go->AddComponent<AnimatedUvMaterial>();
            own->material = mat;
            scroll = own;
        }
        scroll->offsetSpeed = {1, 0};
        Frames(60 * 5);
        EXPECT_NEAR(mat->mainTextureOffset.x, c.start.x + 5, 0.05f);
        // Now 610 frames in all, about 10.2 s at 1 a second, so the offset has passed its limit
        // once and lies a little above the start.
        Frames(60 * 5 + 10);  // past the limit of start + 10: back near the start
        EXPECT_LT(mat->mainTextureOffset.x, c.start.x + 1);
        EXPECT_FLOAT_EQ(mat->mainTextureOffset.y, c.start.y);
        // The offset is still above its start here, so switching off has something to undo.
        scroll->SetEnabled(false);
        EXPECT_EQ(mat->mainTextureOffset.x, c.start.x) << "off: the material as it was found";
    }
    // Without a material the scroll switches itself off and touches nothing.
    auto* bare = GameObject::Create("Bare")->AddComponent<AnimatedUV>();
    Frames(2);
    EXPECT_FALSE(bare->enabled());
}

}  // namespace
