/*
 * Runs tweens and sequences frame by frame and compares positions, values and callback counts with
 * numbers worked out by hand. The fixture's Frames(n) advances the engine by n steps of 1/60 s, so
 * a 1 s tween must end on the 60th step, and a check that only needs the end state often runs a
 * frame or so more. Tweens start from static functions, take their options through chained calls
 * and are then left to the engine; a kept handle is needed only to query or kill one. Callbacks
 * count into locals captured by reference, so the order of frames, destruction and checks matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Plain fields to animate through setter lambdas, on a component that can also serve as a tween's
// owner.
class Holder : public Component {
public:
    float value = 0;
    Color color = Color::White();
};

class TweenTest : public EngineFixture {
protected:
    Transform* Obj(const char* name = "T", Vector3 pos = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        return go->transform();
    }
};

}  // namespace

TEST_F(TweenTest, OneSecondMoveEndsOnTheLastFrameAndCompletesOnce) {
    // Y and z start away from zero so that a MoveX which also wrote the other axes would show.
    Transform* t = Obj("T", {0, 2, -3});
    int starts = 0, updates = 0, completes = 0;
    Tween tw = Tween::MoveX(t, 5, 1.0f)
                   .SetEase(Ease::Linear)
                   .OnStart([&] { ++starts; })
                   .OnUpdate([&] { ++updates; })
                   .OnComplete([&] { ++completes; });
    Frames(59);
    EXPECT_LT(t->position().x, 5);
    // After 59 steps of 1/60 s the linear move stands at 5 * 59 / 60 = 4.917.
    EXPECT_NEAR(t->position().x, 5 * 59 / 60.0f, 1e-3f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tw.IsActive());
    Frames(1);
    // Compared without tolerance: the last frame has to write the end value itself, not a sum of
    // float steps that lands near it.
    EXPECT_EQ(t->position().x, 5.0f) << "exactly the end on the 60th frame";
    EXPECT_EQ(t->position().y, 2.0f);
    EXPECT_EQ(t->position().z, -3.0f);
    EXPECT_EQ(completes, 1);
    Frames(30);
    EXPECT_EQ(starts, 1);
    // The completing frame counts as an update too, which makes 60 and not 59; the 30 frames after
    // it add nothing.
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, EasingCurvesStartAtZeroEndAtOneAndBendTheRightWay) {
    struct Case {
        Ease ease;
        float half;  // value at 0.5; < -1: only the overshoot is checked
        bool overshootsEnd;
        bool undershootsStart;
    } cases[] = {
        {Ease::Linear, 0.5f, false, false},     {Ease::InQuad, 0.25f, false, false},
        {Ease::OutQuad, 0.75f, false, false},   {Ease::InOutQuad, 0.5f, false, false},
        {Ease::InCubic, 0.125f, false, false},  {Ease::OutCubic, 0.875f, false, false},
        {Ease::InOutCubic, 0.5f, false, false}, {Ease::OutBack, -2, true, false},
        {Ease::InBack, -2, false, true},        {Ease::InOutBack, 0.5f, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EaseValue(c.ease, 0), 0.0f) << int(c.ease);
        EXPECT_EQ(EaseValue(c.ease, 1), 1.0f) << int(c.ease);
        // OutBack and InBack carry -2 and skip the midpoint check. InOutBack is checked, because
        // its two halves mirror each other and meet at 0.5.
        if (c.half > -1) {
            EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f) << int(c.ease);
        }
        // Samples 0.01 to 0.99, leaving out the ends checked above. The 0.01 margin keeps rounding
        // near 0 or 1 from counting as an overshoot.
        float hi = 0, lo = 1;
        for (int i = 1; i < 100; ++i) {
            float v = EaseValue(c.ease, i / 100.0f);
            hi = std::max(hi, v);
            lo = std::min(lo, v);
        }
        EXPECT_EQ(hi > 1.01f, c.overshootsEnd) << int(c.ease);
        EXPECT_EQ(lo < -0.01f, c.undershootsStart) << int(c.ease);
    }
    // The move follows the curve: OutBack passes the end and comes back.
    Transform* t = Obj();
    float most = 0;
    Tween::MoveX(t, 1, 1).SetEase(Ease::OutBack).OnUpdate([&] { most = std::max(most, t->position().x); });
    Frames(61);
    EXPECT_GT(most, 1.05f);
    EXPECT_EQ(t->position().x, 1.0f);
}

TEST_F(TweenTest, TweenWhoseOwnerOrTargetIsDestroyedStopsSilently) {
    // The first two cases tie a Float tween to the component h, the last two a MoveX to the
    // transform. Each is cut off from a different side, including from a parent above the target.
    enum How { OwnerObject, OwnerComponent, TargetObject, TargetParent };
    for (How how : {OwnerObject, OwnerComponent, TargetObject, TargetParent}) {
        auto* parent = GameObject::Create("Parent");
        Ref<GameObject> parentRef(parent);
        auto* go = GameObject::Create("Owner", parent->transform());
        auto* h = go->AddComponent<Holder>();
        int updates = 0, completes = 0, writes = 0;
        Tween tw = how == TargetObject || how == TargetParent ? Tween::MoveX(go->transform(), 10, 1)
                                                              : Tween::Float(h, 0, 1, 1, [&, h](float v) {
                                                                    // Only the Float tween goes through this setter, so
                                                                    // writes stays 0 in the two target cases and is
                                                                    // checked for the owner cases alone.
                                                                    ++writes;
                                                                    h->value = v;
                                                                });
        tw.OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
        Frames(20);
        EXPECT_EQ(updates, 20);
        switch (how) {
            case OwnerObject: GameObject::Destroy(go); break;
            case OwnerComponent: GameObject::Destroy(h); break;
            case TargetObject: GameObject::Destroy(go); break;
            case TargetParent: GameObject::Destroy(parent); break;
        }
        // Destruction is requested between frames 20 and 21. A count still at 20 shows that the
        // tween was already silent in the very next frame, and 60 frames would have taken it past
        // its end.
        Frames(60);
        EXPECT_EQ(updates, 20) << how << ": not even in the frame of the request";
        EXPECT_EQ(completes, 0) << how;
        EXPECT_FALSE(tw.IsActive()) << how;
        if (how == OwnerObject || how == OwnerComponent) {
            EXPECT_EQ(writes, 20) << how;
        }
        // Asks the Ref, not the raw pointer, because in the TargetParent case the parent was
        // destroyed 60 frames ago.
        if (parentRef) GameObject::Destroy(parentRef.get());
        Frames(1);
    }
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayReadsTheStartLateAndTimeModesFollowTheScale) {
    Transform* t = Obj();
    int starts = 0;
    // The delay lasts 30 frames: 15 and 14 more leave it one short of starting, so x is still the
    // 2 set by hand.
    Tween::MoveX(t, 4, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Frames(15);
    t->SetPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    Frames(14);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(t->position().x, 2.0f);
    Frames(31);  // 1 s in: half of the move from 2 to 4
    EXPECT_EQ(starts, 1);
    // At frame 60 the tween has run 0.5 s of its 1 s: 2 + (4 - 2) * 0.5 = 3. A start read at
    // creation would give 0 + 4 * 0.5 = 2. One frame moves x by 0.033, so the tolerance forgives
    // one frame either way.
    EXPECT_NEAR(t->position().x, 3, 0.05f);

    Transform* game = Obj("Game");
    Transform* real = Obj("Real");
    Tween::MoveY(game, 1, 0.5f);
    // SetUpdate(true) puts the tween on real time, so it finishes its 30 frames while timeScale is
    // 0.
    Tween::MoveY(real, 1, 0.5f).SetUpdate(true);
    Time::timeScale = 0;
    Frames(40);
    EXPECT_EQ(game->position().y, 0.0f) << "game time stands still";
    EXPECT_EQ(real->position().y, 1.0f) << "real time runs through the pause";
    Time::timeScale = 0.5f;
    Frames(30);
    // No ease is set here, so only loose bounds are checked: it has moved on but not arrived.
    EXPECT_GT(game->position().y, 0.1f);
    EXPECT_LT(game->position().y, 1.0f) << "half speed: 0.25 s of the 0.5 s";
    // The time scale is global to the engine, so it goes back to 1 before the test ends.
    Time::timeScale = 1;
}

TEST_F(TweenTest, LoopsRestartOrPingPongAndOnlyFiniteOnesComplete) {
    // One pass takes 60 frames. Three restarts at frame 179 are 59 steps into the last pass, so x
    // is 1 - 1/60. Two ping-pong passes at frame 90 are half way back, at 0.5. The endless one at
    // frame 600 has finished ten passes, an even number, and is back at 0.
    struct Case {
        int loops;
        LoopType type;
        int frames;
        float x;  // after `frames`
        bool complete;
    } cases[] = {
        {3, LoopType::Restart, 179, 1.0f - 1 / 60.0f, false},
        {3, LoopType::Restart, 180, 1, true},
        {2, LoopType::Yoyo, 90, 0.5f, false},  // half way back
        {2, LoopType::Yoyo, 120, 0, true},     // a ping-pong ends where it started
        {-1, LoopType::Yoyo, 600, 0, false},   // forever
    };
    for (const auto& c : cases) {
        Transform* t = Obj();
        int completes = 0;
        Tween tw =
            Tween::MoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
        Frames(c.frames);
        EXPECT_NEAR(t->position().x, c.x, 1e-3f) << c.loops << "/" << c.frames;
        EXPECT_EQ(completes, c.complete ? 1 : 0) << c.loops << "/" << c.frames;
        // The endless row would otherwise run on with a reference to completes, which goes away
        // with this iteration.
        tw.Kill();
        GameObject::Destroy(t->gameObject());
        Frames(1);
    }
}

TEST_F(TweenTest, SpeedBasedAndRelativeMoves) {
    Transform* t = Obj("T", {1, 1, 0});
    int completes = 0;
    // SetSpeedBased reads the last argument as units per second: from y 1 to 5 is 4 units, at 2 a
    // second 2 s, or 120 frames.
    Tween tw = Tween::Move(t, {1, 5}, 2).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Frames(119);
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_EQ(completes, 1) << "4 units at 2 a second";
    EXPECT_FLOAT_EQ(tw.Duration(), 2);
    EXPECT_EQ(t->position().y, 5.0f);

    Transform* door = Obj("Door", {0, 3, 0});
    // Relative adds the value to the start, 3 + 1.4 = 4.4; an absolute move would end at 1.4.
    Tween::MoveLocalY(door, 1.4f, 1.5f).SetRelative();
    Frames(91);
    EXPECT_FLOAT_EQ(door->localPosition().y, 4.4f);

    Transform* r = Obj("Spin");
    // 360 degrees faces the same way as 0, so a tween taking the shortest turn would not move at
    // all. Half the time must show 180.
    Tween::Rotate(r, 360, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(r->rotation(), 180, 0.5f) << "the long way round, as asked";
    // Starts while the rotation is still running, so two tweens share this transform. The single
    // number is applied to all three axes.
    Tween::Scale(r, 2, 0.5f);
    Frames(31);
    EXPECT_EQ(r->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, KillByTargetOrOwnerStopsOrFinishesThem) {
    auto* go = GameObject::Create("Unit");
    auto* h = go->AddComponent<Holder>();
    Transform* other = Obj("Other");
    int completes = 0;
    Tween::MoveX(go->transform(), 5, 1).OnComplete([&] { ++completes; });
    Tween::Float(h, 0, 1, 1, [h](float v) { h->value = v; }).OnComplete([&] { ++completes; });
    Tween keep = Tween::MoveX(other, 5, 1);
    Frames(10);
    EXPECT_TRUE(Tween::IsTweening(go->transform()));
    EXPECT_TRUE(Tween::IsTweening(go)) << "an object counts its components' tweens";
    // Counts both the tween on the transform and the one owned by Holder, and leaves the one on
    // Other alone.
    EXPECT_EQ(Tween::Kill(go), 2);
    Frames(60);
    EXPECT_EQ(completes, 0);
    // A plain kill leaves the value where it was and does not jump to the end.
    EXPECT_LT(go->transform()->position().x, 5);
    // 70 frames are past this tween's 60, so it may have completed by now; asking for IsActive
    // alone would fail.
    EXPECT_TRUE(keep.IsActive() || keep.IsComplete());

    // Completing on kill writes the end value and fires the callback once.
    Tween::Float(h, 0, 1, 1, [h](float v) { h->value = v; }).OnComplete([&] { ++completes; });
    Frames(5);
    // After 5 of 60 frames the value is far from 1, so only the completing kill can have written
    // the 1 checked next.
    EXPECT_EQ(Tween::Kill(h, true), 1);
    EXPECT_EQ(h->value, 1.0f);
    EXPECT_EQ(completes, 1);
    Frames(60);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tween::Kill(h), 0);

    // A handle can stop its own tween, from its own callback too.
    Tween self;
    int updates = 0;
    // The callback captures the variable self, which is still empty here; by the time frames run,
    // the assignment has filled it. With a null owner no object's death can end this tween, so the
    // third update has to.
    self = Tween::Float(nullptr, 0, 1, 1, [](float) {}).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    Frames(10);
    EXPECT_EQ(updates, 3);
}

TEST_F(TweenTest, ColourAndAlphaGoThroughTheirFunctions) {
    auto* h = GameObject::Create("Sprite")->AddComponent<Holder>();
    h->color = {1, 1, 1, 1};
    auto get = [h] { return h->color; };
    auto set = [h](Color c) { h->color = c; };
    // Another writer changes green while the alpha fades: the fade keeps it.
    Tween::ToAlpha(h, get, set, 0, 1).SetEase(Ease::Linear);
    Frames(30);
    h->color.g = 0.25f;
    Frames(31);
    EXPECT_EQ(h->color.a, 0.0f);
    EXPECT_EQ(h->color.g, 0.25f);
    EXPECT_EQ(h->color.r, 1.0f);

    Tween::ToColor(h, get, set, {1, 0, 0, 1}, 0.5f).SetEase(Ease::OutBack);
    // Blue runs from 1 down to 0 with OutBack, which passes its end by more than 0.05, so without
    // a clamp it would drop below zero.
    float lowest = 1;
    for (int i = 0; i < 31; ++i) {
        Frames(1);
        lowest = std::min(lowest, h->color.b);
    }
    EXPECT_GE(lowest, 0.0f) << "an overshooting colour stays within 0..1";
    EXPECT_EQ(h->color, (Color{1, 0, 0, 1}));

    float v = 7;
    // Here h is only the owner; the number lives in a local and is reached through the two
    // lambdas. Half of the way from 7 to 9 is 8.
    Tween::To(
        h, [&] { return v; }, [&](float x) { v = x; }, 9, 0.5f)
        .SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(v, 8, 0.05f);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthFadesAndReturnsHome) {
    // Records 31 frames of a 30-frame shake, so the last sample lies after its end. The seed is
    // set before the shake exists, so equal seeds give equal random draws, and the camera is gone
    // before the next run.
    auto path = [&](uint64_t seed, bool fadeOut) {
        Random::InitState(seed);
        Transform* cam = Obj("Camera", {1, 2, -10});
        std::vector<Vector3> out;
        Tween::Shake(cam, 0.5f, 0.5f, 10, 90, fadeOut);
        for (int i = 0; i < 31; ++i) {
            Frames(1);
            out.push_back(cam->position());
        }
        GameObject::Destroy(cam->gameObject());
        Frames(1);
        return out;
    };
    auto a = path(42, true);
    ASSERT_EQ(a.size(), 31u);
    float early = 0, late = 0, moved = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // Distance looks at x and y only, since the shake must leave z alone; z has its own check.
        float d = Vector2::Distance(a[i], {1, 2});
        EXPECT_LE(d, 0.5f + 1e-4f) << i;
        EXPECT_EQ(a[i].z, -10.0f) << "depth untouched";
        moved = std::max(moved, d);
        (i < 10 ? early : late) = std::max(i < 10 ? early : late, d);
    }
    // Without this a shake that never moved would pass the limit above.
    EXPECT_GT(moved, 0.1f);
    EXPECT_LT(late, early) << "fading out";
    EXPECT_EQ(Vector2(a.back()), (Vector2{1, 2})) << "home at the end";
    auto b = path(42, true);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "same seed, same shake";
    auto c = path(43, true);
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) differs |= !(a[i] == c[i]);
    EXPECT_TRUE(differs);
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderAndDiesWithItsOwner) {
    auto* go = GameObject::Create("Boss");
    auto* h = go->AddComponent<Holder>();
    Transform* t = go->transform();
    std::vector<std::string> log;
    // The timeline: move out 0 to 1 s, with the scale beside it until 0.5 s, the callback at 1 s,
    // a pause until 1.5 s, then the way back until 2.5 s, which is frame 150.
    Sequence::Create(h)
        .Append(Tween::MoveX(t, 2, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("out"); }))
        .Join(Tween::Scale(t, 2, 0.5f).OnComplete([&] { log.push_back("big"); }))
        .AppendCallback([&] { log.push_back("turn"); })
        .AppendInterval(0.5f)
        .Append(Tween::MoveX(t, 0, 1).SetEase(Ease::Linear).OnStart([&] { log.push_back("back"); }))
        .OnComplete([&] { log.push_back("done"); });
    Frames(30);
    EXPECT_NEAR(t->position().x, 1, 1e-3f);
    Frames(45);  // 1.25 s: in the pause
    EXPECT_EQ(t->position().x, 2.0f);
    EXPECT_EQ(t->localScale().x, 2.0f);
    Frames(45);  // 2 s: half way back, from where the first move ended
    // The move back was created while x was 0 but must read its start when its turn comes: from 2
    // to 0, half way is 1.
    EXPECT_NEAR(t->position().x, 1, 1e-3f);
    Frames(31);
    EXPECT_EQ(t->position().x, 0.0f);
    // The joined scale ends at 0.5 s, before the move it accompanies, so "big" precedes "out".
    std::vector<std::string> want = {"big", "out", "turn", "back", "done"};
    EXPECT_EQ(log, want);

    // Loops replay the parts and their callbacks; a ping-pong sequence comes back.
    Transform* u = Obj("U");
    int calls = 0;
    Sequence::Create()
        .Append(Tween::MoveX(u, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3, LoopType::Restart);
    // Three passes of 30 frames end at frame 90, and the callback at the end of each gives 3
    // calls.
    Frames(100);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(u->position().x, 1.0f);
    Transform* v = Obj("V");
    Sequence::Create().Append(Tween::MoveX(v, 1, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    // Frame 45 is half way through the second, backward pass; frame 60 ends it at the start.
    Frames(45);
    EXPECT_NEAR(v->position().x, 0.5f, 0.02f);
    Frames(20);
    EXPECT_EQ(v->position().x, 0.0f);

    log.clear();
    // The callback is due at 1 s, but the owner dies after 10 frames. The 90 frames that follow
    // would have reached it.
    Sequence::Create(h).Append(Tween::MoveX(t, 3, 1)).AppendCallback([&] { log.push_back("never"); });
    Frames(10);
    GameObject::Destroy(go);
    Frames(90);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayStartNewTweensOnTheSameObject) {
    // Waypoints: each completion starts the next leg, which waits for the next frame.
    Transform* t = Obj();
    std::vector<Vector2> points = {{1, 0}, {1, 1}, {0, 1}};
    size_t next = 0;
    int legs = 0;
    // A std::function gives the lambda a name it can hand to OnComplete, so each leg can start the
    // next.
    std::function<void()> leg = [&] {
        if (next == points.size()) return;
        ++legs;
        // next moves on before the leg runs, so the completion picks the following point. Each leg
        // is 1 unit at 1 a second: 3 * 60 = 180 frames, within the 200 run.
        Tween::Move(t, points[next++], 1).SetSpeedBased().SetEase(Ease::Linear).OnComplete(leg);
    };
    leg();
    Frames(200);
    EXPECT_EQ(legs, 3);
    EXPECT_EQ(Vector2(t->position()), (Vector2{0, 1}));

    // Zero durations end on their first frame instead of looping within one.
    int done = 0;
    std::function<void()> again = [&] {
        if (++done < 5) Tween::MoveX(t, 0, 0).OnComplete(again);
    };
    Tween::MoveX(t, 0, 0).OnComplete(again);
    Frames(3);
    // One completion per frame gives 3. If a tween started in a callback ran in the same frame,
    // the chain would reach its limit of 5 at once.
    EXPECT_EQ(done, 3);
}
