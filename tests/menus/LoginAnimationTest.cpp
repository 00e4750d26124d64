/*
 * Follows the login screen's title animation and the sweep of light that it switches on. The first
 * test loads the real scene and watches the title enable the mask, the light and the prompt and
 * shake the camera. The second builds the light effect by hand to time its repeats. Both advance
 * by counted frames, so results depend on the fixture's step of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UI.h"
#include "menus/LoginAnimation.h"
#include "menus/LoginLightEffect.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class LoginAnimationTest : public EngineFixture {
protected:
    // Adds a half before cutting to a whole number, so 4.7 s gives 282 frames even if the product
    // falls just below.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};
}  // namespace

TEST_F(LoginAnimationTest, TheRevealTurnsOnTheSweepAndThePromptAndShakesTheCamera) {
    // Created before the scene loads, so the sound service is already there when the title starts.
    ASSERT_NE(Template::Instantiate("Services/SoundManager"), nullptr);
    SceneManager::RegisterTemplate("Login", "Scenes/Login");
    SceneManager::LoadNow("Login");
    auto* title = UI::Find<LoginAnimation>("Canvas/Title");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->mask && title->lightEffect && title->touchToPlay);
    EXPECT_FALSE(title->mask->enabled());
    EXPECT_FALSE(title->touchToPlay->activeInHierarchy());
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // Taken before the shake, so that it can be compared with the position during it and after it.
    const Vector3 rest = camera->transform()->position();

    Seconds(1.0);  // the title lands and keys the reveal
    EXPECT_TRUE(title->mask->enabled());
    EXPECT_TRUE(title->lightEffect->gameObject()->activeInHierarchy());
    EXPECT_TRUE(title->touchToPlay->activeInHierarchy());
    EXPECT_NE(camera->transform()->position(), rest) << "shaking";
    Seconds(0.6);
    EXPECT_EQ(camera->transform()->position(), rest) << "and back at rest";
}

TEST_F(LoginAnimationTest, TheSweepPlaysFiveSecondsAfterItTurnsOnAndEveryFiveSeconds) {
    GameObject* go = GameObject::Create("Light");
    // Kept inactive while it is put together, so the effect starts with its clip and animation
    // reference in place and its five seconds count from the activation below.
    go->SetActive(false);
    auto* anim = go->AddComponent<ClipAnimation>();
    AnimationClip clip;
    clip.name = "Sweep";
    clip.length = 0.5f;
    anim->AddClip(clip);
    anim->defaultClip = "Sweep";
    auto* light = go->AddComponent<LoginLightEffect>();
    light->anim = Ref<ClipAnimation>(anim);
    int plays = 0;
    anim->onClipEnd.Add([&plays](const std::string&) { ++plays; });
    go->SetActive(true);

    Seconds(4.9);
    EXPECT_FALSE(anim->isPlaying());
    Seconds(0.2);
    EXPECT_TRUE(anim->IsPlaying("Sweep")) << "first at 5 s";
    // Now at 9.8 s: the half-second clip begun at 5 s has ended once and the second has not
    // started.
    Seconds(4.7);
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(anim->isPlaying());
    // At 10.2 s the sweep is playing again. The interval runs from start to start; counted from
    // the clip's end, the second sweep would wait until about 10.5 s.
    Seconds(0.4);
    EXPECT_TRUE(anim->IsPlaying("Sweep")) << "then every 5 s";
}
