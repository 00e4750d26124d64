/*
 * Drives a skeleton component through simulated frames and checks the poses, callbacks, draw items
 * and log lines that come out. A test puts the sample rig on an object, sets animations on its
 * tracks, lets frames run and compares the result with values worked out by hand from the rig. The
 * follower and driver tests add components that read a bone's pose or overwrite it, so they also
 * depend on the order of updates inside one frame. Callbacks capture test locals by reference, so
 * loops that make a skeleton per pass destroy it before the pass ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/BoneDriver.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Length in seconds of one simulated frame, used as the tolerance for timing checks: something due
// at time t may show up as late as t + kFrame, because time moves only in whole frames.
constexpr float kFrame = 1.0f / 60.0f;

class SkeletonAnimationTest : public EngineFixture {
protected:
    // The data path is assigned after AddComponent has returned, so the rig cannot be loaded while
    // the component is being added. Many tests call SetAnimation or query a bone right after this,
    // before any frame, and so rely on the first use to load it. Loops that need a fresh skeleton
    // per case destroy the object themselves.
    SkeletonAnimation* Make(const char* name = "Unit", Vector3 pos = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* s = go->AddComponent<SkeletonAnimation>();
        s->skeletonDataPath = "Skeletons/sample";
        return s;
    }
    // Counts log entries that contain the text, adding each comparison as 0 or 1. Tests use it
    // where a warning must appear exactly once, which Contains alone could not show.
    static size_t CountLines(const LogCapture& cap, const std::string& part) {
        size_t n = 0;
        for (const auto& e : cap.Entries()) n += e.text.find(part) != std::string::npos;
        return n;
    }
};

// Compares x and y only, so a wrong z in a position passed here goes unnoticed. The default
// tolerance of 0.001 is far below the distance a moving bone covers in one frame, which lets the
// follower tests detect a pose that is one frame old.
void ExpectNear(Vector2 got, Vector2 want, const char* what, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
}

}  // namespace

TEST_F(SkeletonAnimationTest, SampleLoadsOnceAndBrokenRigsAreRejectedWithTheReason) {
    auto d = SkeletonData::Load("Skeletons/sample");
    ASSERT_TRUE(d);
    EXPECT_EQ(d, SkeletonData::Load("Skeletons/sample")) << "cached per path";
    EXPECT_EQ(d->bones.size(), 5u);
    EXPECT_EQ(d->bones[d->FindBone("hand")].parent, d->FindBone("arm"));
    ASSERT_TRUE(d->FindAnimation("shoot"));
    EXPECT_FLOAT_EQ(d->FindAnimation("shoot")->duration, 0.5f);
    EXPECT_FLOAT_EQ(d->FindAnimation("idle")->duration, 1.0f);
    EXPECT_TRUE(d->FindSkin("desert"));

    {
        // Starts from an empty cache, so the first failing load has to try the file and report it.
        // The second load must fail as well without adding another error, which means the failure
        // itself is remembered.
        SkeletonData::ClearCache();
        LogCapture cap;
        EXPECT_FALSE(SkeletonData::Load("Skeletons/no_such_rig"));
        EXPECT_FALSE(SkeletonData::Load("Skeletons/no_such_rig"));
        EXPECT_EQ(cap.Count(LogLevel::Error), 1u) << "a missing file is reported once";
    }

    // Each document breaks one rule, and the reason is a fragment the parser's error text must
    // contain. The third row fails although both bones exist: a parent has to be listed before its
    // children, so "b" cannot name an "a" that comes after it.
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"slots": []})", "bones"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "parent 'c'"},
        {R"({"bones": [{"name": "b", "parent": "a"}, {"name": "a"}]})", "parent 'a'"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "twice"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone 'x'"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"nope": {}}}})", "unknown slot 'nope'"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "\"x\""},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate": [{"time": 0, "curve": "bezier"}]}}}}})",
         "curve 'bezier'"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"events": [{"time": -1, "name": "e"}]}}})", "negative"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(SkeletonData::Parse(nlohmann::ordered_json::parse(c.json), "case", &err)) << c.json;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.json << " -> " << err;
    }

    // Keys of a bone the rig lacks are dropped with a warning; the rest stays.
    LogCapture cap;
    auto ok = SkeletonData::Parse(nlohmann::ordered_json::parse(
                                      R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {
                                          "gone": {"rotate": [{"time": 1, "angle": 5}]},
                                          "a": {"rotate": [{"time": 2, "angle": 5}]}}}}})"),
                                  "case");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(cap.Contains("unknown bone 'gone'"));
    // Two bones were keyed but only "a" exists, so one timeline is left. The animation itself
    // survives the unknown name.
    EXPECT_EQ(ok->animations[0].timelines.size(), 1u);
    EXPECT_FLOAT_EQ(ok->animations[0].duration, 2.0f) << "without \"duration\" it lasts to its last key";
}

// Completes and events must be counted per pass through the animation and not per frame, even when
// one frame covers more than a whole pass.
TEST_F(SkeletonAnimationTest, CompleteFiresOncePerLoopAtAnySpeed) {
    struct Case {
        float entryScale;
        int frames;
        int completes;
        // The counts follow from frames * scale / 60 with the one-second "idle". 200 frames at
        // scale 1 reach 3.33 s: loops end at 1, 2 and 3, and steps fall at 0, 0.5 and so on up to
        // 3.0, seven in all. At scale 100 a frame advances 1.67 s, and 61 frames reach 101.67 s,
        // giving 101 completes and 204 steps. Using 61 frames instead of 60 keeps the end away
        // from a loop boundary, where rounding could decide the count.
        int steps;  // "step" events at 0 and 0.5 of each pass
    } cases[] = {{1, 200, 3, 7}, {10, 61, 10, 21}, {100, 61, 101, 204}};
    for (const auto& c : cases) {
        auto* s = Make();
        int entryCompletes = 0, listenerCompletes = 0, steps = 0;
        auto e = s->SetAnimation(0, "idle", true);
        e->timeScale = c.entryScale;
        e->onComplete = [&](TrackEntry*) { ++entryCompletes; };
        // A listener on the skeleton hears entries of all its tracks, so it checks the animation's
        // name, while the callback on the entry needs no such test.
        s->onComplete.Add([&](TrackEntry* te) { listenerCompletes += te->animationName() == "idle"; });
        s->onEvent.Add([&](TrackEntry*, const SkeletonEvent& ev) { steps += ev.name == "step"; });
        Frames(c.frames);
        EXPECT_EQ(entryCompletes, c.completes) << "scale " << c.entryScale;
        EXPECT_EQ(listenerCompletes, c.completes) << "scale " << c.entryScale;
        EXPECT_EQ(steps, c.steps) << "scale " << c.entryScale;
        // The listeners hold references to this pass's counters, so the skeleton must be gone
        // before the counters are. The extra frame lets the destruction take effect while they
        // still exist.
        GameObject::Destroy(s->gameObject());
        Frames(1);
    }

    // Once, then it stays current on its last pose.
    auto* s = Make();
    int completes = 0;
    s->SetAnimation(0, "shoot", false)->onComplete = [&](TrackEntry*) { ++completes; };
    // 90 frames are 1.5 s, three times the length of "shoot", so a non-looping entry that wrongly
    // completed again would be counted.
    Frames(90);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(s->CurrentAnimationName(0), "shoot");
    ASSERT_TRUE(s->GetCurrent(0));
    EXPECT_TRUE(s->GetCurrent(0)->isComplete());
}

TEST_F(SkeletonAnimationTest, EventsFireAtTheirTimesWithTheirValues) {
    auto* s = Make();
    struct Seen {
        SkeletonEvent ev;
        float trackTime;
    };
    std::vector<Seen> seen;
    int entryEvents = 0;
    auto e = s->SetAnimation(0, "shoot", false);
    e->onEvent = [&](TrackEntry*, const SkeletonEvent&) { ++entryEvents; };
    // Stores a copy of the event together with the track time at the moment of the call, so the
    // checks below can compare when it was due with when it was delivered.
    s->onEvent.Add([&](TrackEntry* te, const SkeletonEvent& ev) { seen.push_back({ev, te->trackTime()}); });
    Frames(60);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(entryEvents, 2);
    for (const auto& x : seen) {
        EXPECT_EQ(x.ev.name, "shoot");
        EXPECT_GE(x.trackTime, x.ev.time - 1e-5f) << "not before its time";
        EXPECT_LT(x.trackTime, x.ev.time + kFrame + 1e-5f) << "in the frame that reaches it";
    }
    EXPECT_FLOAT_EQ(seen[0].ev.time, 0.1f);
    EXPECT_EQ(seen[0].ev.intValue, 3);
    EXPECT_FLOAT_EQ(seen[0].ev.floatValue, 1.5f);
    EXPECT_EQ(seen[0].ev.stringValue, "burst");
    // A key without values carries the declaration's.
    EXPECT_FLOAT_EQ(seen[1].ev.time, 0.3f);
    EXPECT_EQ(seen[1].ev.intValue, 1);
    EXPECT_FLOAT_EQ(seen[1].ev.floatValue, 0.5f);
    EXPECT_EQ(seen[1].ev.stringValue, "rifle");

    // An event at time 0 fires in the first frame, and again each pass.
    auto* w = Make("Walker");
    std::vector<float> at;
    w->SetAnimation(0, "idle", true)->onEvent = [&](TrackEntry* te, const SkeletonEvent&) {
        at.push_back(te->trackTime());
    };
    Frames(1);
    ASSERT_EQ(at.size(), 1u);
    Frames(100);  // to 1.68 s: 0.5, 1.0, 1.5
    ASSERT_EQ(at.size(), 4u);
    // The entry's track time keeps growing across loops. The fourth event is the 0.5 key of the
    // second pass and reports about 1.5, not 0.5.
    EXPECT_NEAR(at[3], 1.5f, kFrame + 1e-4f);
}

// Delay has three meanings here. Zero waits for the end of the current animation or loop, a
// positive value counts from the start of the one before, and a negative value counts back from
// the end: "idle" lasts 1 s, so -0.25 starts "walk" at 0.75 s. A start may be up to one frame late
// but not early.
TEST_F(SkeletonAnimationTest, QueuedAnimationStartsWhenItShould) {
    struct Case {
        const char* first;  // "" = empty track
        bool firstLoop;
        const char* queued;  // "" = the empty animation
        float delay;
        float startsAt;
    } cases[] = {
        {"shoot", false, "idle", 0, 0.5f},     // at the end of the one before
        {"shoot", false, "idle", 0.2f, 0.2f},  // after its own delay from that one's start
        {"idle", true, "shoot", 0, 1.0f},      // at the end of the current loop
        {"idle", true, "walk", -0.25f, 0.75f}, {"", false, "shoot", 0.3f, 0.3f},  // an empty track waits the delay
        {"shoot", false, "", 0.1f, 0.1f},  // the empty animation queued the same way
    };
    for (const auto& c : cases) {
        auto* s = Make();
        if (*c.first) s->SetAnimation(0, c.first, c.firstLoop);
        TrackEntryPtr q =
            *c.queued ? s->AddAnimation(0, c.queued, true, c.delay) : s->AddEmptyAnimation(0, 0.5f, c.delay);
        ASSERT_FALSE(q->detached());
        // Game time runs on from one case to the next, so starts are measured relative to the
        // moment of queueing. The -1 in startedAt fails the lower bound if the callback is not
        // called at all.
        double t0 = Time::time;
        double startedAt = -1;
        q->onStart = [&](TrackEntry*) { startedAt = Time::time - t0; };
        Frames(90);
        EXPECT_GE(startedAt, c.startsAt - 1e-4) << c.first << " -> " << c.queued;
        EXPECT_LT(startedAt, c.startsAt + kFrame + 1e-4) << c.first << " -> " << c.queued;
        if (*c.queued) {
            EXPECT_EQ(s->CurrentAnimationName(0), c.queued);
        }
        GameObject::Destroy(s->gameObject());
        Frames(1);
    }
}

// Speed can be set in four places, on the skeleton, the track, the entry and the game clock, and a
// zero in any one of them must stop time, events and completion alike. Once it is lifted the
// animation plays on from 0, so both events and the completion still arrive.
TEST_F(SkeletonAnimationTest, TimeScaleZeroFreezesAndHalfSpeedTakesTwiceAsLong) {
    enum Where { Skeleton, Track, Entry, Game };
    for (Where w : {Skeleton, Track, Entry, Game}) {
        auto* s = Make();
        int events = 0, completes = 0;
        s->onEvent.Add([&](TrackEntry*, const SkeletonEvent&) { ++events; });
        s->onComplete.Add([&](TrackEntry*) { ++completes; });
        auto e = s->SetAnimation(0, "shoot", false);
        switch (w) {
            case Skeleton: s->timeScale = 0; break;
            case Track: s->SetTrackTimeScale(0, 0); break;
            case Entry: e->timeScale = 0; break;
            case Game: Time::timeScale = 0; break;
        }
        Frames(60);
        EXPECT_EQ(e->trackTime(), 0.0f) << w;
        EXPECT_EQ(events, 0) << w;
        EXPECT_EQ(completes, 0) << w;
        EXPECT_NEAR(s->GetBoneWorldRotation("arm"), 0.0f, 1e-4f) << w;
        // Restores all four scales whichever one was zeroed. Time::timeScale is shared by the
        // whole game, so leaving it at 0 would freeze the cases that follow.
        s->timeScale = 1;
        s->SetTrackTimeScale(0, 1);
        e->timeScale = 1;
        Time::timeScale = 1;
        Frames(60);
        EXPECT_EQ(events, 2) << w << ": it resumes";
        EXPECT_EQ(completes, 1) << w;
        GameObject::Destroy(s->gameObject());
        Frames(1);
    }

    auto* s = Make();
    s->timeScale = 0.5f;
    auto e = s->SetAnimation(0, "shoot", false);
    // 55 frames at half speed are 0.458 s of "shoot", just short of its 0.5 s. Ten more bring it
    // to 0.542 s, just past the end.
    Frames(55);
    EXPECT_FALSE(e->isComplete());
    Frames(10);
    EXPECT_TRUE(e->isComplete());
}

TEST_F(SkeletonAnimationTest, HigherTracksOverrideAndTheEmptyAnimationFadesBackToTheTrackBelow) {
    auto* s = Make();
    s->SetAnimation(0, "aim", false);  // holds the arm at 45 after 0.25 s
    Frames(20);
    EXPECT_NEAR(s->GetBoneWorldRotation("arm"), 45, 1e-3f);
    s->SetAnimation(1, "shoot", false);
    Frames(6);  // shoot at 0.1 s: its key of 20 degrees wins over track 0
    EXPECT_NEAR(s->GetBoneWorldRotation("arm"), 20, 0.5f);
    // Fading to the empty animation lowers the track's influence over 0.2 s instead of dropping it
    // at once. Six frames are 0.1 s, half the fade, so the arm should be near (15 + 45) / 2 = 30.
    // With eight more the fade has run 0.233 s and is over.
    s->SetEmptyAnimation(1, 0.2f);
    Frames(6);  // half way between shoot (about 15) and track 0 (45)
    float mid = s->GetBoneWorldRotation("arm");
    EXPECT_GT(mid, 25);
    EXPECT_LT(mid, 35);
    EXPECT_EQ(s->CurrentAnimationName(1), "") << "fading out reads as nothing playing";
    Frames(8);
    EXPECT_NEAR(s->GetBoneWorldRotation("arm"), 45, 1e-3f);
    EXPECT_EQ(s->GetCurrent(1), nullptr) << "the track is left empty after the fade";
    EXPECT_EQ(s->CurrentAnimationName(0), "aim");

    // A plain replacement with a mix cross-fades too; mix 0 cuts.
    s->SetAnimation(0, "shoot", false)->mixDuration = 0;
    Frames(1);
    EXPECT_LT(s->GetBoneWorldRotation("arm"), 5);
    s->ClearTracks();
    Frames(1);
    EXPECT_NEAR(s->GetBoneWorldRotation("arm"), 0, 1e-4f) << "cleared tracks leave the setup pose";
}

// The expected values come from an arm joint at (0.5, 1.5) in the rig and a hand one unit further
// along it. No frame runs between the changes of flip or transform and the queries, so a query
// must use the object's current state and not a pose cached from the last frame.
TEST_F(SkeletonAnimationTest, BoneWorldPoseFollowsTheObjectAndTheFlip) {
    LogCapture cap;
    auto* s = Make("Unit", {10, 0, 0});
    SkeletonAnimation::BonePose p;
    ASSERT_TRUE(s->TryGetBoneWorldPose("arm", &p));
    ExpectNear(p.position, {10.5f, 1.5f}, "arm");
    ExpectNear(s->GetBoneWorldPosition("hand"), {11.5f, 1.5f}, "hand");
    EXPECT_NEAR(p.rotation, 0, 1e-4f);
    EXPECT_FALSE(p.mirrored);

    s->SetFlipX(true);
    ASSERT_TRUE(s->TryGetBoneWorldPose("hand", &p));
    // The hand is 1.5 to the right of the object, so mirrored it lies at 10 - 1.5 = 8.5. Its
    // direction is reported as 180 or -180 degrees, which mean the same, hence the fabs.
    ExpectNear(p.position, {8.5f, 1.5f}, "flipped hand");
    EXPECT_NEAR(std::fabs(p.rotation), 180, 1e-3f);
    EXPECT_TRUE(p.mirrored);
    s->SetFlipX(false);

    s->transform()->SetRotation(90);
    // A quarter turn takes the offset (0.5, 1.5) to (-1.5, 0.5), which gives (8.5, 0.5) around the
    // object at x = 10.
    ExpectNear(s->GetBoneWorldPosition("arm"), {8.5f, 0.5f}, "turned arm");
    EXPECT_NEAR(s->GetBoneWorldRotation("arm"), 90, 1e-3f);
    s->transform()->SetRotation(0);
    s->transform()->SetLocalScale({2, 2, 1});
    ExpectNear(s->GetBoneWorldPosition("arm"), {11, 3}, "scaled arm");

    // The aim key turns the arm and everything on it.
    s->transform()->SetLocalScale({1, 1, 1});
    s->SetAnimation(0, "aim", false);
    Frames(20);
    float r = 45 * Mathf::Deg2Rad;
    ExpectNear(s->GetBoneWorldPosition("hand"), {10.5f + std::cos(r), 1.5f + std::sin(r)}, "aimed hand");

    Vector3 own = s->transform()->position();
    Vector3 got = s->GetBoneWorldPosition("tail");
    // Asked a second time on purpose: the answer stays the object's position, but the warning must
    // not be logged again.
    s->GetBoneWorldPosition("tail");
    EXPECT_EQ(got, own) << "an unknown bone answers the object's position";
    EXPECT_EQ(CountLines(cap, "Bone not found"), 1u);
}

TEST_F(SkeletonAnimationTest, FollowerRidesTheBoneAndPointsAlongItWhenMirrored) {
    auto* s = Make("Hero", {2, 0, 0});
    s->SetAnimation(0, "aim", false);
    auto* holder = GameObject::Create("Holder");  // a mirrored parent, as the hero's weapon group
    // Half a turn about y reverses the x axis of everything below the holder. The follower has to
    // cancel that, or the gun would point the wrong way even with the skeleton unflipped.
    holder->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* gun = GameObject::Create("Gun", holder->transform());
    auto* f = gun->AddComponent<BoneFollower>();
    auto* loose = GameObject::Create("Loose");
    auto* g = loose->AddComponent<BoneFollower>();
    g->followBoneRotation = false;
    g->followSkeletonFlip = false;
    ASSERT_TRUE(f->Set(s, "hand"));
    ASSERT_TRUE(g->Set(s, "hand"));
    // An unknown bone is refused through the return value. The next line binds "hand" again, so
    // the rest does not depend on what a refused call leaves behind.
    EXPECT_FALSE(g->SetBone("tail"));
    g->SetBone("hand");

    for (bool flip : {false, true}) {
        s->SetFlipX(flip);
        Frames(20);
        SkeletonAnimation::BonePose p;
        ASSERT_TRUE(s->TryGetBoneWorldPose("hand", &p));
        Transform* t = gun->transform();
        ExpectNear(t->position(), p.position, flip ? "flipped position" : "position");
        // A point one unit along the gun's barrel lies one unit along the bone.
        ExpectNear(t->TransformPoint({1, 0, 0}), p.matrix.Apply({1, 0}), flip ? "flipped barrel" : "barrel");
        // The barrel alone could match while the gun is upside down. Comparing the up direction
        // too fixes the handedness, which is what changes between the two flips.
        ExpectNear(t->TransformPoint({0, 1, 0}), p.matrix.Apply({0, 1}), flip ? "flipped up" : "up");
        ExpectNear(loose->transform()->position(), p.position, "position only");
        EXPECT_NEAR(loose->transform()->rotation(), 0, 1e-4f);
        EXPECT_GT(loose->transform()->localScale().y, 0);
    }
    // Without a parent the reported rotation is the bone's direction.
    gun->transform()->SetParent(nullptr);
    Frames(1);
    // The skeleton is still flipped from the last pass, so the 45 degrees of "aim" become 180 - 45
    // = 135. DeltaAngle makes equal angles that differ by full turns, such as 135 and -225,
    // compare as the same.
    EXPECT_NEAR(Mathf::DeltaAngle(gun->transform()->rotation(), 135), 0, 1e-3f);
    Vector2 right = gun->transform()->right();
    ExpectNear(right, {std::cos(135 * Mathf::Deg2Rad), std::sin(135 * Mathf::Deg2Rad)}, "right axis");
}

// Followers form a chain here, from jet to hero to gun, and each link must be updated after the
// one it depends on. The jet's arm moves 1/60 of a unit per frame, about 0.017, so a gun placed
// before its hero would lag by far more than the tolerance of 0.001.
TEST_F(SkeletonAnimationTest, FollowerOfARidingSkeletonMovesAfterItInTheSameFrame) {
    auto* jet = Make("Jet");
    jet->SetAnimation(0, "raise", true);  // the jet's arm climbs a unit per second
    auto* hero = Make("Hero");
    // The gun is bound first, so only the ordering puts it after the hero.
    auto* gun = GameObject::Create("Gun");
    gun->AddComponent<BoneFollower>()->Set(hero, "hand");
    auto* seat = hero->gameObject()->AddComponent<BoneFollower>();
    seat->followBoneRotation = false;
    seat->Set(jet, "hand");
    // Checks at five moments over half a second, while the arm is still climbing. A chain that
    // only settles once everything stands still would fail.
    for (int i = 0; i < 5; ++i) {
        Frames(6);
        ExpectNear(gun->transform()->position(), hero->GetBoneWorldPosition("hand"), "gun on the riding hero");
        ExpectNear(hero->transform()->position(), jet->GetBoneWorldPosition("hand"), "hero on the jet");
    }
    // A follower never follows a skeleton it carries.
    LogCapture cap;
    // The follower sits on the same object as the skeleton it is given. Following would move the
    // object, which moves the bone, which moves the object again, so it is expected to refuse with
    // a message.
    auto* self = hero->gameObject()->AddComponent<BoneFollower>();
    self->Set(hero, "hand");
    Frames(1);
    EXPECT_TRUE(cap.Contains("cannot follow a skeleton it carries"));
}

// The driver works in the opposite direction to a follower: the bone takes the object's world
// position. It must act after the animation has been applied, since "raise" keys the same bone and
// would otherwise overwrite it, and before child bones are placed, since the hand has to move
// along.
TEST_F(SkeletonAnimationTest, DriverPutsItsBoneOnTheObjectAfterTheAnimation) {
    auto* s = Make("Enemy", {1, 0, 0});
    s->SetAnimation(0, "raise", true);  // keys the arm's position, which the driver overrides
    auto* aim = GameObject::Create("Aim", s->transform());
    auto* d = aim->AddComponent<BoneDriver>();
    d->skeletonAnimation = s;
    d->boneName = "arm";
    aim->transform()->SetPosition({3, 4, 0});
    Frames(10);
    ExpectNear(s->GetBoneWorldPosition("arm"), {3, 4}, "driven arm");
    ExpectNear(s->GetBoneWorldPosition("hand"), {4, 4}, "its child moves along");
    s->SetFlipX(true);
    aim->transform()->SetPosition({-2, 5, 0});
    Frames(1);
    ExpectNear(s->GetBoneWorldPosition("arm"), {-2, 5}, "driven arm, mirrored");
    d->SetEnabled(false);
    Frames(1);
    // Only x is compared because "raise" keeps changing the height. With the skeleton still
    // mirrored the arm lies at 1 - 0.5 = 0.5.
    EXPECT_NEAR(s->GetBoneWorldPosition("arm").x, 0.5f, 1e-3f) << "released: back where the animation puts it";
}

// With a pivot the driven bone is turned as well as moved, to point along the line from the pivot
// through the object. That line rises at 45 degrees here, or 135 when mirrored, and the hand is
// one unit out, so it is offset by sqrt(0.5) on each axis.
TEST_F(SkeletonAnimationTest, DriverWithAPivotTurnsItsBoneAwayFromThePivot) {
    // Arms pointed from the hip to the aim, either way the skeleton faces.
    auto* s = Make("Hero", {1, 0, 0});
    auto* aim = GameObject::Create("Aim", s->transform());
    auto* d = aim->AddComponent<BoneDriver>();
    d->skeletonAnimation = s;
    d->boneName = "arm";
    d->pivotBoneName = "hip";
    const float r = std::sqrt(0.5f);
    aim->transform()->SetPosition({3, 3, 0});
    Frames(2);
    ExpectNear(s->GetBoneWorldPosition("arm"), {3, 3}, "driven arm");
    ExpectNear(s->GetBoneWorldPosition("hand"), {3 + r, 3 + r}, "the hand up along the hip-to-aim line");
    s->SetFlipX(true);
    aim->transform()->SetPosition({-1, 3, 0});
    Frames(1);
    ExpectNear(s->GetBoneWorldPosition("hand"), {-1 - r, 3 + r}, "mirrored");
    {
        // A pivot that cannot be found costs only the turning. The arm is still put on the object,
        // and the problem is logged.
        LogCapture cap;
        d->pivotBoneName = "no_such_bone";
        Frames(1);
        EXPECT_TRUE(cap.Contains("Pivot bone not found"));
        ExpectNear(s->GetBoneWorldPosition("arm"), {-1, 3}, "still moved");
    }
}

namespace {
// Has no behaviour of its own; it serves as the owner a callback is tied to.
class Listener : public Component {};
}  // namespace

TEST_F(SkeletonAnimationTest, CallbacksNeverReachDestroyedOwnersAndMayChangeTheSkeleton) {
    // A listener owned by an object being destroyed is not called, not even this frame.
    auto* s = Make();
    auto* other = GameObject::Create("Other")->AddComponent<Listener>();
    int called = 0, unowned = 0;
    s->onEvent.Add([&](TrackEntry*, const SkeletonEvent&) { ++called; }, other);
    s->onEvent.Add([&](TrackEntry*, const SkeletonEvent&) { ++unowned; });
    // Destroyed before the first frame runs. "idle" has an event at time 0, so a listener kept
    // until the end of that frame would be called once. Its entry is also removed from the list,
    // which is why one listener remains.
    GameObject::Destroy(other->gameObject());
    s->SetAnimation(0, "idle", true);
    Frames(60);
    EXPECT_EQ(called, 0);
    EXPECT_GT(unowned, 0);
    EXPECT_EQ(s->onEvent.size(), 1u);

    // Complete starts the next animation at once.
    auto* a = Make("A");
    int idleStarts = 0;
    a->onStart.Add([&](TrackEntry* e) { idleStarts += e->animationName() == "idle"; });
    // The callback replaces the very entry whose onComplete is running, so that entry has to
    // outlive the call. 31 frames are 0.517 s, barely past the end of "shoot", which leaves no
    // time for a delayed start of "idle".
    a->SetAnimation(0, "shoot", false)->onComplete = [&](TrackEntry*) { a->SetAnimation(0, "idle", true); };
    Frames(31);
    EXPECT_EQ(a->CurrentAnimationName(0), "idle");
    EXPECT_EQ(idleStarts, 1);

    // An event that destroys the object stops the rest of its frame's callbacks.
    auto* b = Make("B");
    // At scale 30 one frame advances 0.5 s and passes the events at 0.1 and 0.3 together. The
    // first destroys the object, so the second must be dropped although it was due in the same
    // frame.
    b->SetAnimation(0, "shoot", false)->timeScale = 30;  // both shoot events in one frame
    int events = 0;
    b->onEvent.Add([&](TrackEntry*, const SkeletonEvent&) {
        ++events;
        GameObject::Destroy(b->gameObject());
    });
    Ref<SkeletonAnimation> bRef(b);
    Frames(3);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(bRef);

    // An event that clears the tracks ends the entry quietly.
    auto* c = Make("C");
    int completes = 0;
    // Clears the tracks from inside the event at 0.1 s. The entry never reaches its end at 0.5 s,
    // and being cut short must not count as completing.
    c->onEvent.Add([&](TrackEntry*, const SkeletonEvent&) { c->ClearTracks(); });
    c->onComplete.Add([&](TrackEntry*) { ++completes; });
    c->SetAnimation(0, "shoot", false);
    Frames(60);
    EXPECT_EQ(c->GetCurrent(0), nullptr);
    EXPECT_EQ(completes, 0);
}

TEST_F(SkeletonAnimationTest, SkinsColoursAndDrawOrderReachTheDrawList) {
    auto* s = Make();
    std::vector<SkeletonAnimation::DrawItem> items;
    // Items come in drawing order, back to front, and can be collected before any frame has run.
    s->CollectDrawItems(items);
    ASSERT_EQ(items.size(), 4u);
    const char* order[] = {"body", "arm", "gun", "head"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(items[i].slot->name, order[i]);
    EXPECT_NEAR(items[0].color.r, 128 / 255.0f, 1e-4f);
    EXPECT_EQ(items[0].attachment->type, SkeletonData::AttachmentType::Shape);
    EXPECT_EQ(items[1].attachment->path, "Sprites/Sample/arm");
    // The arm picture's centre sits half its length along the arm bone.
    ExpectNear({items[1].world.tx, items[1].world.ty}, {1.0f, 1.5f}, "arm picture");
    EXPECT_NEAR(items[3].color.b, 0xC0 / 255.0f, 1e-4f) << "slot colour";

    EXPECT_TRUE(s->SetSkin("desert"));
    LogCapture cap;
    // An unknown skin is refused and logged, and the skeleton keeps the one it had instead of
    // falling back to the default.
    EXPECT_FALSE(s->SetSkin("arctic"));
    EXPECT_TRUE(cap.Contains("arctic"));
    EXPECT_EQ(s->skinName(), "desert");
    s->SetColor({1, 1, 1, 0.5f});
    // Emptied first, so the four items counted below can come only from the second call.
    items.clear();
    s->CollectDrawItems(items);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NEAR(items[0].color.r, 0xC2 / 255.0f, 1e-4f) << "from the skin";
    EXPECT_EQ(items[1].attachment->path, "Sprites/Sample/arm") << "what the skin lacks comes from default";
    for (const auto& it : items) EXPECT_NEAR(it.color.a, 0.5f, 1e-5f);
}

// In these settings "@" stands for the root of the template, so the two children reach the
// skeleton on their parent. The initial flip, skin and animation must already be in force when
// instantiation returns, as they are checked before a frame runs.
TEST_F(SkeletonAnimationTest, TemplateSettingsBuildTheSkeletonAndBindTheFollower) {
    auto j = nlohmann::ordered_json::parse(R"({
        "name": "Soldier", "position": [4, 0],
        "components": [{"type": "SkeletonAnimation", "skeletonDataPath": "Skeletons/sample",
                        "animationName": "walk", "loop": true, "initialFlipX": true,
                        "initialSkinName": "desert", "timeScale": 2}],
        "children": [
            {"name": "Gun", "components": [{"type": "BoneFollower", "skeletonAnimation": "@", "boneName": "hand",
                                           "followLocalScale": false}]},
            {"name": "Aim", "position": [6, 2],
             "components": [{"type": "BoneDriver", "skeletonAnimation": "@", "boneName": "head"}]}
        ]})");
    LogCapture cap;
    GameObject* go = Template::InstantiateJson(j, "soldier");
    ASSERT_TRUE(go);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
    auto* s = go->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->flipX());
    EXPECT_EQ(s->skinName(), "desert");
    EXPECT_EQ(s->CurrentAnimationName(0), "walk");
    Frames(6);
    EXPECT_NEAR(s->GetCurrent(0)->trackTime(), 12 * kFrame, 1e-4f) << "timeScale 2";
    ExpectNear(go->transform()->Find("Gun")->position(), s->GetBoneWorldPosition("hand"), "follower bound by template");
    // The Aim object is at (6, 2) inside a root at (4, 0), so the head bone it drives belongs at
    // world (10, 2).
    ExpectNear(s->GetBoneWorldPosition("head"), {10, 2}, "driver bound by template");
}

// Requests that cannot be met return a detached entry instead of null, so callers may set its
// fields without a check. It plays nothing, and the tracks stay as they were.
TEST_F(SkeletonAnimationTest, MissingDataAndBadNamesAreNeutral) {
    LogCapture cap;
    auto* go = GameObject::Create("Ghost");
    auto* g = go->AddComponent<SkeletonAnimation>();
    g->skeletonDataPath = "Skeletons/no_such_rig";
    auto e = g->SetAnimation(0, "idle", true);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->detached());
    e->timeScale = 2;  // harmless
    EXPECT_FALSE(g->valid());
    EXPECT_EQ(g->CurrentAnimationName(0), "");
    Frames(5);
    EXPECT_EQ(g->GetBoneWorldPosition("hand"), go->transform()->position());

    auto* s = Make();
    s->SetAnimation(0, "idle", true);
    cap.Clear();
    for (int i = 0; i < 3; ++i) {
        auto bad = s->SetAnimation(0, "dance", true);
        ASSERT_TRUE(bad);
        EXPECT_TRUE(bad->detached());
    }
    EXPECT_EQ(CountLines(cap, "dance"), 1u) << "logged once";
    EXPECT_EQ(s->CurrentAnimationName(0), "idle") << "the track keeps what it had";
    // Track numbers run from 0 to kMaxTracks - 1. Both calls are just outside that range, and
    // neither may add a track, so the count stays at the one in use.
    EXPECT_TRUE(s->SetAnimation(-1, "idle", true)->detached());
    EXPECT_TRUE(s->AddAnimation(SkeletonAnimation::kMaxTracks, "idle", true, 0)->detached());
    EXPECT_EQ(s->trackCount(), 1);
    Frames(2);
}
