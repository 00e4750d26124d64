/*
 * Runs small scenes for a counted number of frames and checks when the engine calls component
 * hooks, ends objects, resumes coroutines, fires delayed calls and switches scenes, along with
 * some transform arithmetic. The probe components append "id:hook" to one shared log, which g_log
 * points to while a LifecycleTest runs. Tests of steady frames first run one frame to get the
 * one-time hooks out of the way, clear the log, then compare the next frames exactly. Waits are
 * measured in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Points at the running fixture's log and is null outside a test. It is a global because
// components are made by the engine and have no link to the fixture.
std::vector<std::string>* g_log = nullptr;

// Logs every hook, the one-time ones included, so it shows the full order, while the classes below
// log per-frame hooks alone.
class Probe : public Component {
public:
    std::string id = "p";
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* what) {
        // The fixture clears g_log before the engine is torn down, so a disable or destroy hook
        // that runs during that step must find null and write nothing.
        if (g_log) g_log->push_back(id + ":" + what);
    }
};

// Classes that have some of the per-frame hooks, one of them only through
// its base, one declared private.
class UpdateOnly : public Component {
public:
    std::string id;
    // There is no null check here, so frames may run with this component only while a
    // LifecycleTest has g_log set.
    void Update() override { g_log->push_back(id + ":update"); }
};
// The override is private by the class's default access, and Update is inherited, so this class
// has two hooks but declares one.
class LateThroughBase : public UpdateOnly {
    void LateUpdate() override { g_log->push_back(id + ":late"); }
};
class FixedPrivately : public Component {
public:
    std::string id;

private:
    void FixedUpdate() override { g_log->push_back(id + ":fixed"); }
};

// Has the hook only from a base that made it private.
class FixedThroughPrivateBase : public FixedPrivately {};
// The second argument is the type name a template uses, so templates say
// LifecycleTestLateThroughBase while code uses the C++ class.
REGISTER_COMPONENT_AS(LateThroughBase, LifecycleTestLateThroughBase)
REGISTER_COMPONENT_AS(FixedThroughPrivateBase, LifecycleTestFixedThroughPrivateBase)

constexpr uint8_t kF = Component::kFixedUpdateHook, kU = Component::kUpdateHook, kL = Component::kLateUpdateHook;
// Checked at compile time: the hooks Component itself declares do not count, only overrides made
// below it.
static_assert(Component::OwnHooksOf<Component>() == 0);
static_assert(Component::OwnHooksOf<Transform>() == 0);
static_assert(Component::OwnHooksOf<UpdateOnly>() == kU);
static_assert(Component::OwnHooksOf<LateThroughBase>() == (kU | kL));
static_assert(Component::OwnHooksOf<FixedPrivately>() == kF);
// The class declares nothing and cannot reach the private override itself, yet the hook must still
// be found.
static_assert(Component::OwnHooksOf<FixedThroughPrivateBase>() == kF);
static_assert(Component::OwnHooksOf<Probe>() == (kF | kU | kL));

class LifecycleTest : public EngineFixture {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        EngineFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        // This comes before the base TearDown, so hooks called from there on do not write to the
        // log.
        g_log = nullptr;
        EngineFixture::TearDown();
    }
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInEngineOrderOverTwoFrames) {
    // One physics step per frame: 1/60 s frames with a 1/60 s step.
    Time::fixedDeltaTime = 1.0f / 60.0f;
    auto* go = GameObject::Create("A");
    go->AddComponent<Probe>();
    Frames(2);
    // Awake, enable and start appear once; the second frame adds only fixed, update and late.
    std::vector<std::string> want = {"p:awake", "p:enable", "p:start",  "p:fixed", "p:update",
                                     "p:late",  "p:fixed",  "p:update", "p:late"};
    EXPECT_EQ(log, want);
}

// Each hook's pass calls the components whose class has it, whatever the
// access of the override or where below Component it was made, in the order
// the components were made; one destroyed leaves the others' order alone.
TEST_F(LifecycleTest, EachHookRunsOnTheComponentsThatHaveItInTheOrderTheyWereMade) {
    Time::fixedDeltaTime = 1.0f / 60.0f;
    auto* go = GameObject::Create("A");
    go->AddComponent<FixedPrivately>()->id = "f";
    go->AddComponent<UpdateOnly>()->id = "u";
    // Made between "u" and "l" but on another object. Its place in the expected log shows that
    // calls follow the order of creation and are not grouped by object.
    auto* gone = GameObject::Create("B")->AddComponent<LateThroughBase>();
    gone->id = "x";
    go->AddComponent<LateThroughBase>()->id = "l";
    go->AddComponent<Probe>();
    go->AddComponent<FixedThroughPrivateBase>()->id = "g";
    // This frame uses up the Probe's awake, enable and start, so the log cleared next holds
    // per-frame hooks alone.
    Frames(1);
    log.clear();
    Frames(1);
    // The components were made in the order f, u, x, l, p, g. Each pass picks from that list:
    // fixed gives f, p, g, update gives u, x, l, p, and late gives x, l, p.
    EXPECT_EQ(log, (std::vector<std::string>{"f:fixed", "p:fixed", "g:fixed", "u:update", "x:update", "l:update",
                                             "p:update", "x:late", "l:late", "p:late"}));
    GameObject::Destroy(gone->gameObject());
    // Destruction waits for the end of a frame, so "x" still runs in this one and must be gone
    // before the log is cleared.
    Frames(1);
    log.clear();
    // Being made last, "v" comes after "p" in the update pass from its first frame on, and the
    // others keep their places.
    go->AddComponent<UpdateOnly>()->id = "v";
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"f:fixed", "p:fixed", "g:fixed", "u:update", "l:update", "p:update",
                                             "v:update", "l:late", "p:late", "f:fixed", "p:fixed", "g:fixed",
                                             "u:update", "l:update", "p:update", "v:update", "l:late", "p:late"}));
}

// Components a template makes (through the registry) run the hooks their
// class has, and only those, as the ones added in code do.
TEST_F(LifecycleTest, ComponentsMadeFromATemplateRunTheHooksTheirClassHas) {
    Time::fixedDeltaTime = 1.0f / 60.0f;
    GameObject* root = Template::InstantiateJson(nlohmann::ordered_json::parse(R"({
      "name": "T", "components": [{"type": "LifecycleTestFixedThroughPrivateBase"},
                                  {"type": "LifecycleTestLateThroughBase"}]})"),
                                                 "test");
    ASSERT_NE(root, nullptr);
    // The template gives no ids, so they are set here, before a frame runs that the test compares.
    root->GetComponent<FixedThroughPrivateBase>()->id = "f";
    root->GetComponent<LateThroughBase>()->id = "l";
    Frames(1);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"f:fixed", "l:update", "l:late"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto* go = GameObject::Create("A");
    // The object is switched off before the component is added; otherwise the add would be to an
    // active object and the wake could not be held back.
    go->SetActive(false);
    go->AddComponent<Probe>();
    Frames(1);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    Frames(1);
    // Only the first three entries are fixed, because the per-frame hooks of the same frame may
    // follow them.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "p:awake");
    EXPECT_EQ(log[1], "p:enable");
    EXPECT_EQ(log[2], "p:start");
    log.clear();
    go->SetActive(false);
    // The disable hook runs inside SetActive itself: no frame passes between the call and this
    // check.
    EXPECT_EQ(log, std::vector<std::string>{"p:disable"});
}

TEST_F(LifecycleTest, DestructionIsDeferredAndHandlesGoDead) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    auto* probe = child->AddComponent<Probe>();
    // Both handles refer to the child, while Destroy is called on the parent, so they also show
    // that children go with it.
    Ref<Probe> handle(probe);
    Ref<GameObject> childHandle(child);
    Frames(1);
    log.clear();
    GameObject::Destroy(parent);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(handle == nullptr);
    // The frame still runs its updates; the object goes at its end.
    ASSERT_GE(log.size(), 2u);
    // The last two entries are compared because the frame's ordinary updates come before them.
    EXPECT_EQ(log[log.size() - 2], "p:disable");
    EXPECT_EQ(log.back(), "p:destroy");
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
    auto* a = GameObject::Create("A");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    auto* b = GameObject::Create("B");
    b->transform()->SetPosition({12, 4, 0});
    // Parenting keeps the world position and works out the local one: x is (12 - 10) / 2 = 1 and y
    // is (4 - 0) / 2 = 2, since the parent is at (10, 0) with scale 2.
    b->transform()->SetParent(a->transform());
    EXPECT_FLOAT_EQ(b->transform()->position().x, 12);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 4);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 1);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, 2);
    // From here the local position is what stays fixed: 0 + 1 * 2 puts the child at x = 2.
    a->transform()->SetPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(b->transform()->position().x, 2);
    EXPECT_EQ(a->transform()->Find("B"), b->transform());
    EXPECT_EQ(GameObject::Find("A/B"), b);
}

namespace {
// Records the unscaled time at which a wait ends. The caller must set ticks before starting a
// routine, and the vector must live as long as a routine can still resume.
class Waiter : public Component {
public:
    std::vector<double>* ticks = nullptr;
    float seconds = 1;
    bool real = false;
    // Two coroutines, not one that awaits in both arms of an if: clang 14
    // crashes splitting that one at -O2.
    Coroutine Wait() { return real ? WaitReal() : WaitScaled(); }
    Coroutine WaitReal() {
        co_await WaitForSecondsRealtime{seconds};
        ticks->push_back(Time::unscaledTime);
    }
    Coroutine WaitScaled() {
        co_await WaitForSeconds{seconds};
        ticks->push_back(Time::unscaledTime);
    }
    // Waits for the inner routine, then one more frame, then pushes -1. The marker can only follow
    // the inner routine's own entry, which proves the order.
    Coroutine Outer() {
        co_await Wait();
        co_await NextFrame{};
        ticks->push_back(-1);
    }
};
}  // namespace

TEST_F(LifecycleTest, GameTimeWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        bool real;
        double expectRealSeconds;  // < 0: never
    } cases[] = {{1, false, 1.0}, {0.5f, false, 2.0}, {0, false, -1}, {0, true, 1.0}};
    for (const auto& c : cases) {
        std::vector<double> ticks;
        auto* go = GameObject::Create("W");
        auto* w = go->AddComponent<Waiter>();
        w->ticks = &ticks;
        w->real = c.real;
        Time::timeScale = c.scale;
        double start = Time::unscaledTime;
        w->StartCoroutine(w->Wait());
        // Three seconds of frames, longer than the slowest wait that ends: one game second at half
        // speed takes two real ones.
        Frames(60 * 3);
        if (c.expectRealSeconds < 0) {
            EXPECT_TRUE(ticks.empty()) << "scale " << c.scale;
        } else {
            ASSERT_EQ(ticks.size(), 1u) << "scale " << c.scale;
            // A wait can only end on a frame, so a frame and a half, 0.025 s, is allowed either
            // way.
            EXPECT_NEAR(ticks[0] - start, c.expectRealSeconds, 1.5 / 60) << "scale " << c.scale;
        }
        // The next case must start at normal speed. The extra frame below lets the destroyed
        // object go, with any routine still waiting, before ticks leaves scope.
        Time::timeScale = 1;
        GameObject::Destroy(go);
        Frames(1);
    }
}

TEST_F(LifecycleTest, RoutinesStopWithTheirComponentAndNestedOnesRunFirst) {
    std::vector<double> ticks;
    auto* go = GameObject::Create("W");
    auto* w = go->AddComponent<Waiter>();
    w->ticks = &ticks;
    w->StartCoroutine(w->Outer());
    // Seventy frames are about 1.17 s, enough for the one-second wait and the extra frame after
    // it.
    Frames(70);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[1], -1);

    ticks.clear();
    w->StartCoroutine(w->Wait());
    w->SetEnabled(false);  // a disabled component's routines stop
    Frames(90);
    EXPECT_TRUE(ticks.empty());
    // Enabling the component again does not revive the stopped routine. The new one dies with the
    // object, so ninety frames, 1.5 s, still record nothing.
    w->SetEnabled(true);
    w->StartCoroutine(w->Wait());
    GameObject::Destroy(go);
    Frames(90);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(LifecycleTest, DelayedCallsByNameCanBeCancelled) {
    auto* go = GameObject::Create("I");
    auto* p = go->AddComponent<Probe>();
    int a = 0, b = 0;
    p->Invoke("a", 0.5f, [&] { ++a; });
    p->Invoke("b", 0.5f, [&] { ++b; });
    p->CancelInvoke("b");
    EXPECT_TRUE(p->IsInvoking("a"));
    // Twenty frames are 0.33 s, short of the 0.5 s delay; fifteen more make 0.58 s, just past it.
    Frames(20);
    EXPECT_EQ(a, 0);
    Frames(15);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    p->InvokeRepeating("r", 0, 0.25f, [&] { ++b; });
    // About one second at an interval of 0.25 s with no initial delay. At least four calls are
    // asked for, which leaves room for rounding at the end. The counter was still 0, as "b" had
    // been cancelled.
    Frames(61);
    EXPECT_GE(b, 4);
    // Without a name it cancels every pending call. The thirty frames that follow would otherwise
    // have room for two more.
    p->CancelInvoke();
    int before = b;
    Frames(30);
    EXPECT_EQ(b, before);
}

TEST_F(LifecycleTest, HeldBackgroundLoadActivatesOnlyWhenAllowed) {
    int built = 0;
    SceneManager::Register(
        "Next", [&] { ++built; }, 0.5f);
    auto op = SceneManager::LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    // Set before any frame runs, so the load cannot activate first. While held, progress stops at
    // 0.9 and the scene's builder is not called, even after two seconds.
    op->allowSceneActivation = false;
    Frames(120);
    EXPECT_EQ(built, 0);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoad) {
    auto* kept = GameObject::Create("Kept");
    GameObject::DontDestroyOnLoad(kept);
    // Both objects exist before the load and differ only in the DontDestroyOnLoad mark, so that
    // mark alone decides which handle survives.
    Ref<GameObject> gone(GameObject::Create("Gone"));
    Ref<GameObject> keptRef(kept);
    SceneManager::Register("Other", [] {});
    SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(gone);
}

TEST_F(LifecycleTest, RotationUnderAMirroredParentReadsBackAndHalfTurnsMirrorDirections) {
    auto* parent = GameObject::Create("P");
    parent->transform()->SetLocalScale({-1, 1, 1});
    parent->transform()->SetLocalRotation(10);
    auto* child = GameObject::Create("C", parent->transform());
    // A parent with x flipped reverses the sense of its child's turn: local angle t gives 10 - t
    // in the world, so 30 needs t = -20. Plain subtraction would store 20 and end up at -10.
    child->transform()->SetRotation(30);
    EXPECT_NEAR(child->transform()->rotation(), 30, 1e-4);

    auto* turned = GameObject::Create("T");
    // Half a turn about y sends the x axis to -x and leaves y as it was, which mirrors the object
    // sideways without a negative scale.
    turned->transform()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_NEAR(turned->transform()->right().x, -1, 1e-5);
    EXPECT_NEAR(turned->transform()->up().y, 1, 1e-5);
}
