/*
 * Runs an animation component through whole clips by stepping frames, then checks where the object
 * ends up and what was reported. Helpers build short clips with easily worked positions, and a
 * shared log takes both events and clip ends in the order they come. A frame is 1/60 second of
 * game time, so frame counts stand for clip times throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Makes a clip that moves only the object's own x, each key being a time and a value. Without keys
// there is no curve, and the clip only fires events.
AnimationClip Clip(std::string name, float length, bool loop, std::vector<ClipKey> xKeys,
                   std::vector<ClipEvent> events = {}) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    if (!xKeys.empty()) c.curves.push_back({"x", "", false, std::move(xKeys)});
    c.events = std::move(events);
    return c;
}

class ClipAnimationTest : public EngineFixture {
protected:
    // Both listeners write to the same log, so a test can check that a clip's last event comes
    // before its end.
    ClipAnimation* Make() {
        auto* go = GameObject::Create("Banner");
        auto* a = go->AddComponent<ClipAnimation>();
        a->onEvent.Add([this](const std::string& e) { log.push_back("event:" + e); });
        a->onClipEnd.Add([this](const std::string& c) { log.push_back("end:" + c); });
        return a;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ClipAnimationTest, PlaysAClipToItsLastPoseFiringEventsAndEndOnce) {
    ClipAnimation* a = Make();
    a->AddClip(Clip("Show", 1.0f, false, {{0, 0}, {1, 10}}, {{0, "Start"}, {0.5f, "Half"}, {1.0f, "Done"}}));
    ASSERT_TRUE(a->Play("Show"));
    // Half a second in, x is half of 10. The tolerance of 0.2 covers one frame, which moves it by
    // 0.17.
    Frames(30);
    EXPECT_NEAR(a->transform()->localPosition().x, 5.0f, 0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"event:Start", "event:Half"}));
    Frames(40);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 10.0f) << "ends on its last pose";
    EXPECT_EQ(log, (std::vector<std::string>{"event:Start", "event:Half", "event:Done", "end:Show"}));
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(ClipAnimationTest, LoopingClipFiresEachPassAndQueueWaitsForTheEnd) {
    ClipAnimation* a = Make();
    a->AddClip(Clip("Spin", 0.5f, true, {}, {{0.25f, "Tick"}}));
    a->AddClip(Clip("Intro", 0.5f, false, {{0, 1}, {0.5f, 2}}));
    a->AddClip(Clip("Outro", 0.5f, false, {{0, 3}, {0.5f, 4}}));
    a->Play("Spin");
    // 61 frames are 1.02 seconds: ticks at 0.25 and 0.75, ends at 0.5 and 1.0.
    Frames(61);  // a little over two passes
    EXPECT_EQ(std::count(log.begin(), log.end(), "event:Tick"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end:Spin"), 2);

    log.clear();
    a->Play("Intro");
    a->PlayQueued("Outro");
    EXPECT_TRUE(a->IsPlaying("Intro"));
    EXPECT_EQ(a->queuedCount(), 1u);
    Frames(31);
    EXPECT_TRUE(a->IsPlaying("Outro"));
    Frames(31);
    EXPECT_EQ(log, (std::vector<std::string>{"end:Intro", "end:Outro"}));
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 4.0f);
}

TEST_F(ClipAnimationTest, CrossFadeBlendsFromThePlayingClip) {
    ClipAnimation* a = Make();
    // Both clips hold still, so x shows the blend alone: half way it is half of -2 plus half of 2.
    // One frame of the fade moves it by 0.13.
    a->AddClip(Clip("Left", 1.0f, true, {{0, -2}, {1, -2}}));
    a->AddClip(Clip("Right", 1.0f, true, {{0, 2}, {1, 2}}));
    a->Play("Left");
    Frames(2);
    a->CrossFade("Right", 0.5f);
    Frames(15);  // a quarter second: half way
    EXPECT_NEAR(a->transform()->localPosition().x, 0.0f, 0.15f);
    Frames(30);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 2.0f);
}

TEST_F(ClipAnimationTest, ListenersMayReplaceTheClipAndUnknownNamesChangeNothing) {
    ClipAnimation* a = Make();
    a->AddClip(Clip("A", 0.2f, false, {{0, 0}, {0.2f, 1}}, {{0.1f, "Swap"}, {0.15f, "Late"}}));
    a->AddClip(Clip("B", 1.0f, false, {{0, 7}, {1, 7}}));
    // Play is called from inside A's own event, at 0.1 seconds. The component has to drop the rest
    // of A there, or Late at 0.15 would still fire.
    a->onEvent.Add([a](const std::string& e) {
        if (e == "Swap") a->Play("B");
    });
    a->Play("A");
    Frames(30);
    EXPECT_TRUE(a->IsPlaying("B"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "event:Late"), 0) << "the replaced clip's rest is dropped";
    {
        LogCapture cap;
        EXPECT_FALSE(a->Play("Missing"));
        EXPECT_TRUE(a->IsPlaying("B"));
    }
}

TEST_F(ClipAnimationTest, PausedGameFreezesItUnlessUnscaledAndBoundChannelsAreDriven) {
    ClipAnimation* a = Make();
    float alpha = 1;
    // A bound channel is driven through these functions instead of the transform. They hold a
    // reference to alpha, which must outlive the frames stepped.
    a->BindChannel(
        "alpha", [&](float v) { alpha = v; }, [&] { return alpha; });
    AnimationClip fade;
    fade.name = "Fade";
    fade.length = 1;
    fade.curves.push_back({"alpha", "", false, {{0, 1}, {1, 0}}});
    a->AddClip(fade);
    a->Play("Fade");
    Time::timeScale = 0;
    Frames(30);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    a->useUnscaledTime = true;
    Frames(30);
    EXPECT_NEAR(alpha, 0.5f, 0.05f);
    // The time scale is shared by the whole process, so it is put back.
    Time::timeScale = 1;
}

TEST_F(ClipAnimationTest, TemplateClipsPlayAutomatically) {
    auto json = nlohmann::ordered_json::parse(R"({
      "name": "Label",
      "components": [{"type": "ClipAnimation", "defaultClip": "Pop", "playAutomatically": true,
        "clips": [{"name": "Pop", "length": 0.5,
                   "curves": [{"channel": "scaleX", "path": "Text", "keys": [[0, 0], [0.5, 1]]}],
                   "events": [{"time": 0.5, "name": "Shown"}]}]}],
      "children": [{"name": "Text"}]})");
    GameObject* go = Template::InstantiateJson(json, "test");
    ASSERT_NE(go, nullptr);
    auto* a = go->GetComponent<ClipAnimation>();
    ASSERT_NE(a, nullptr);
    std::vector<std::string> got;
    // Added after the template is built but before any frame, so the event at 0.5, the clip's very
    // end, is still to come.
    a->onEvent.Add([&](const std::string& e) { got.push_back(e); });
    Frames(40);
    EXPECT_EQ(got, (std::vector<std::string>{"Shown"}));
    EXPECT_FLOAT_EQ(go->transform()->Find("Text")->localScale().x, 1.0f);
}
