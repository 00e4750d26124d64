/*
 * Checks that input looks the same to game code whether it comes from a script, on-screen controls
 * or a real window, and that a recording replays without a difference. A probe component samples
 * axes, buttons and touches in each frame's updates, and the tests compare the samples with tables
 * or with an earlier run. What a script gives for a frame shows in that frame, while values set
 * late in a frame show in the next. A recording is written at shutdown, so the engine is shut down
 * before its replay starts.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// What one frame saw. The comparison is exact, without tolerance, as a replay must give the very
// same floats.
struct Sample {
    float h = 0, v = 0;
    float lateH = 0;  // read again in LateUpdate: the whole frame sees one value
    bool held = false, down = false, up = false;
    bool operator==(const Sample&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Sample& s) {
    return os << "{h " << s.h << " v " << s.v << " lateH " << s.lateH << " held " << s.held << " down " << s.down
              << " up " << s.up << "}";
}

// Reads the input the way the hero does, every frame.
class InputProbe : public Component {
public:
    // Both vectors belong to the test and must outlive the frames stepped; a null one is skipped.
    // They are set after AddComponent, which works as no frame runs in between.
    std::vector<Sample>* out = nullptr;
    std::string button = Input::kJump;
    std::vector<std::vector<Touch>>* touches = nullptr;
    void Update() override {
        Sample s;
        s.h = Input::GetAxis(Input::kHorizontal);
        s.v = Input::GetAxis(Input::kVertical);
        s.held = Input::GetButton(button);
        s.down = Input::GetButtonDown(button);
        s.up = Input::GetButtonUp(button);
        if (out) out->push_back(s);
        if (touches) touches->push_back(Input::touches());
    }
    void LateUpdate() override {
        if (out && !out->empty()) out->back().lateH = Input::GetAxis(Input::kHorizontal);
    }
};

// Stands in for the on-screen joystick and buttons: writes late in the frame,
// after every Update has read the input.
class FakeJoystick : public Component {
public:
    // Counts this component's own late updates from 0. What is set at n reaches the probe at n +
    // 1: the press at 3 shows in sample 4, the release at 6 in 7, the tap at 9 in 10.
    int frame = 0;
    void LateUpdate() override {
        Input::SetVirtualAxis(Input::kHorizontal, std::sin(frame * 0.7f));
        // Every fifth frame is -1, the rest cycle through 0, 0.25 and 0.5: frame 7 gives 0.25,
        // frame 10 gives -1.
        Input::SetVirtualAxis(Input::kVertical, frame % 5 == 0 ? -1.0f : 0.25f * static_cast<float>(frame % 3));
        if (frame == 3) Input::SetVirtualButton(Input::kJump, true);
        if (frame == 6) Input::SetVirtualButton(Input::kJump, false);
        if (frame == 9) {  // a tap inside one frame
            Input::SetVirtualButton(Input::kJump, true);
            Input::SetVirtualButton(Input::kJump, false);
        }
        if (frame == 5) Input::NotifyClick("Canvas/HUD/ButtonPause");
        ++frame;
    }
};

fs::path TempFile(const std::string& stem) {
    // mkstemp overwrites the six X in place, so it needs a writable buffer, and it creates the
    // file empty. Only the name is wanted, so the descriptor is closed at once.
    std::string tmpl = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    int fd = mkstemp(tmpl.data());
    if (fd >= 0) close(fd);
    return tmpl;
}

class InputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::SetClickHandler({});
    }
    void TearDown() override {
        // Handlers set by the tests hold references to their local variables, so none may stay
        // behind when a test ends.
        Input::SetClickHandler({});
        EngineFixture::TearDown();
        // Files go after the base teardown, since a recording is only written when the engine
        // shuts down.
        for (auto& f : files_) fs::remove(f);
    }
    fs::path NewFile(const std::string& stem) {
        files_.push_back(TempFile(stem));
        return files_.back();
    }
    // Ends the running session, which writes any recording, and starts a new headless one with its
    // frame count back at 0. The scene isn't registered again, so registrations must outlast
    // Shutdown. A failed ASSERT leaves only this function, not the calling test.
    static void Restart() {
        Engine::Shutdown();
        EngineOptions o;
        o.headless = true;
        o.seed = 7;
        ASSERT_TRUE(Engine::Init(o));
        SceneManager::LoadNow("Test");
    }
    std::vector<fs::path> files_;
};

}  // namespace

TEST_F(InputTest, ReplayedScriptGivesTheAxisValuesFrameByFrame) {
    ASSERT_TRUE(Input::StartReplayFromText(R"([
        {"frame": 0, "axis": "Horizontal", "value": 1},
        {"frame": 2, "axis": "Vertical", "value": 0.75},
        {"frame": 2, "axis": "Horizontal", "value": -0.5},
        {"frame": 4, "axis": "Horizontal", "value": 0},
        {"frame": 5, "axis": "Vertical", "value": 3}
    ])"));
    std::vector<Sample> got;
    GameObject::Create("Hero")->AddComponent<InputProbe>()->out = &got;
    Frames(7);
    // An axis keeps its value until the next event for it, so -0.5 from frame 2 lasts through
    // frame 3, and both events of frame 2 take effect together.
    const float wantH[] = {1, 1, -0.5f, -0.5f, 0, 0, 0};
    const float wantV[] = {0, 0, 0.75f, 0.75f, 0.75f, 1, 1};  // 3 is clamped to 1
    ASSERT_EQ(got.size(), 7u);
    for (size_t f = 0; f < got.size(); ++f) {
        EXPECT_EQ(got[f].h, wantH[f]) << "frame " << f;
        EXPECT_EQ(got[f].lateH, wantH[f]) << "frame " << f;
        EXPECT_EQ(got[f].v, wantV[f]) << "frame " << f;
    }
    EXPECT_TRUE(Input::replayFinished());
}

TEST_F(InputTest, ButtonEdgesLastOneFrameAndATapIsNotLost) {
    ASSERT_TRUE(Input::StartReplayFromText(R"([
        {"frame": 1, "down": "Jump"},
        {"frame": 3, "up": "Jump"},
        {"frame": 5, "down": "Jump"},
        {"frame": 5, "up": "Jump"}
    ])"));
    std::vector<Sample> got;
    GameObject::Create("Hero")->AddComponent<InputProbe>()->out = &got;
    Frames(7);
    // Frame 5 is the tap: pressed and released within one frame, it is never seen as held, yet
    // both edges show. The press at 1 is held through 2 and gives its up edge at 3.
    struct Want {
        bool held, down, up;
    } want[] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 1, 1}, {0, 0, 0}};
    ASSERT_EQ(got.size(), 7u);
    for (size_t f = 0; f < got.size(); ++f) {
        EXPECT_EQ(got[f].held, want[f].held) << "frame " << f;
        EXPECT_EQ(got[f].down, want[f].down) << "frame " << f;
        EXPECT_EQ(got[f].up, want[f].up) << "frame " << f;
    }
}

TEST_F(InputTest, JoystickAndScriptCombineTheStrongerWins) {
    // The value further from 0 wins and keeps its sign; on a tie, as with -0.3 and 0.3, the
    // script's does. -1.5 is held to -1 and NaN counts as nothing.
    struct Case {
        float script, joystick, want;
    } cases[] = {{0.4f, -0.9f, -0.9f}, {0.4f, 0.2f, 0.4f}, {0, -1.5f, -1}, {-0.3f, 0.3f, -0.3f}, {0, NAN, 0}};
    for (const auto& c : cases) {
        // Takes away the previous case's script and joystick, which would otherwise mix with this
        // one.
        Input::Reset();
        std::string script = R"([{"frame": 0, "axis": "Horizontal", "value": )" + std::to_string(c.script) + "}]";
        ASSERT_TRUE(Input::StartReplayFromText(script));
        Input::SetVirtualAxis(Input::kHorizontal, c.joystick);
        EXPECT_EQ(Input::GetAxis(Input::kHorizontal), 0) << "the joystick shows from the next frame on";
        Frames(1);
        EXPECT_FLOAT_EQ(Input::GetAxis(Input::kHorizontal), c.want) << c.script << " / " << c.joystick;
        EXPECT_EQ(Input::GetAxisRaw(Input::kHorizontal), Input::GetAxis(Input::kHorizontal));
    }
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0);
    EXPECT_FALSE(Input::GetButton("NoSuchButton"));
}

TEST_F(InputTest, RecordedSessionReplaysIdentically) {
    fs::path file = NewFile("input-record");
    ASSERT_TRUE(Input::StartRecording(file.string()));
    std::vector<Sample> live;
    auto* hero = GameObject::Create("Hero");
    hero->AddComponent<InputProbe>()->out = &live;
    hero->AddComponent<FakeJoystick>();
    Frames(20);
    // Shutting down writes the recording.
    Restart();
    ASSERT_TRUE(fs::file_size(file) > 0);

    std::vector<std::pair<int64_t, std::string>> clicks;
    Input::SetClickHandler([&](const std::string& path) {
        clicks.emplace_back(Engine::framesRun(), path);
        return true;
    });
    ASSERT_TRUE(Input::StartReplay(file.string()));
    std::vector<Sample> replayed;
    GameObject::Create("Hero")->AddComponent<InputProbe>()->out = &replayed;
    Frames(20);

    ASSERT_EQ(replayed.size(), live.size());
    for (size_t f = 0; f < live.size(); ++f) EXPECT_EQ(replayed[f], live[f]) << "frame " << f;
    // The session had something in it: moving axes, a press, a tap.
    int distinct = 0;
    // Counts the frames whose axis differs from the one before, as two sessions without any input
    // would also be equal.
    for (size_t f = 1; f < live.size(); ++f) distinct += live[f].h != live[f - 1].h;
    EXPECT_GT(distinct, 10);
    EXPECT_TRUE(live[4].down && live[7].up && live[10].down && live[10].up);
    // The click made after frame 5's updates reaches the next frame's updates.
    ASSERT_EQ(clicks.size(), 1u);
    // The frame count started over with the restart, which is why the click made at 5 arrives at 6
    // and not at 26.
    EXPECT_EQ(clicks[0], (std::pair<int64_t, std::string>{6, "Canvas/HUD/ButtonPause"}));
}

TEST_F(InputTest, ScriptTouchesGoThroughTheirPhases) {
    ASSERT_TRUE(Input::StartReplayFromText(R"([
        {"frame": 0, "touch": 0, "phase": "began", "x": 10, "y": 20},
        {"frame": 1, "touch": 0, "phase": "moved", "x": 15, "y": 20},
        {"frame": 3, "touch": 0, "phase": "ended", "x": 15, "y": 25},
        {"frame": 4, "touch": 1, "phase": "began", "x": 50, "y": 50},
        {"frame": 4, "touch": 1, "phase": "ended", "x": 50, "y": 50}
    ])"));
    std::vector<std::vector<Touch>> got;
    GameObject::Create("Hero")->AddComponent<InputProbe>()->touches = &got;
    Frames(7);
    struct Want {
        int finger;
        TouchPhase phase;
        Vector2 pos, delta;
    };
    // One list per frame. The delta is measured from the frame before: 15 - 10 = 5 in x at frame
    // 1, and 25 - 20 = 5 in y at frame 3. Frame 2 has no event for the finger still down, so it
    // turns Stationary.
    std::vector<std::vector<Want>> want = {
        {{0, TouchPhase::Began, {10, 20}, {0, 0}}},      {{0, TouchPhase::Moved, {15, 20}, {5, 0}}},
        {{0, TouchPhase::Stationary, {15, 20}, {0, 0}}}, {{0, TouchPhase::Ended, {15, 25}, {0, 5}}},
        {{1, TouchPhase::Began, {50, 50}, {0, 0}}},  // a tap: Began now, Ended next frame
        {{1, TouchPhase::Ended, {50, 50}, {0, 0}}},      {},
    };
    ASSERT_EQ(got.size(), want.size());
    for (size_t f = 0; f < want.size(); ++f) {
        // Must be an ASSERT, as the loop below indexes got by the wanted size.
        ASSERT_EQ(got[f].size(), want[f].size()) << "frame " << f;
        for (size_t i = 0; i < want[f].size(); ++i) {
            EXPECT_EQ(got[f][i].fingerId, want[f][i].finger) << "frame " << f;
            EXPECT_EQ(got[f][i].phase, want[f][i].phase) << "frame " << f;
            EXPECT_EQ(got[f][i].position, want[f][i].pos) << "frame " << f;
            EXPECT_EQ(got[f][i].deltaPosition, want[f][i].delta) << "frame " << f;
        }
    }
}

TEST_F(InputTest, ScriptClicksGoToTheUiAndMissesAreLogged) {
    LogCapture log;
    // SetUp cleared the handler, so nothing can take this click.
    EXPECT_FALSE(Input::Click("Canvas/Menu/ButtonPlay"));
    EXPECT_TRUE(log.Contains("[Input] Click with no UI to receive it=Canvas/Menu/ButtonPlay"));

    std::vector<std::pair<int64_t, std::string>> clicks;
    // The returned bool says whether a widget took the click; false brings the log line checked at
    // the end.
    Input::SetClickHandler([&](const std::string& path) {
        clicks.emplace_back(Engine::framesRun(), path);
        return path != "Canvas/Missing";
    });
    ASSERT_TRUE(Input::StartReplayFromText(R"([
        {"frame": 2, "click": "Canvas/Menu/ButtonPlay"},
        {"frame": 3, "click": "Canvas/Missing"}
    ])"));
    Frames(5);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0], (std::pair<int64_t, std::string>{2, "Canvas/Menu/ButtonPlay"}));
    EXPECT_EQ(clicks[1].first, 3);
    EXPECT_TRUE(log.Contains("[Input] Click found no widget=Canvas/Missing"));
}

TEST_F(InputTest, BadScriptEntriesAreSkippedAndLogged) {
    LogCapture log;
    // Seven entries are bad, among them a negative and a fractional frame, an entry without an
    // action, an axis without a value, an unknown phase and a bare string. The other two are kept
    // and sorted, so the press at 2 comes before the release at 3.
    auto events = InputScript::Parse(R"([
        {"frame": -1, "down": "Jump"},
        {"frame": 1.5, "down": "Jump"},
        {"frame": 1},
        {"frame": 1, "axis": "Horizontal"},
        {"frame": 1, "touch": 0, "phase": "hover", "x": 1, "y": 1},
        {"frame": 1, "click": ""},
        "jump",
        {"frame": 3, "up": "Jump"},
        {"frame": 2, "down": "Jump"}
    ])",
                                     "bad.json");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ((*events)[0].kind, InputEvent::Kind::ButtonDown);  // sorted by frame
    EXPECT_EQ((*events)[1].frame, 3);
    size_t skipped = 0;
    for (const auto& e : log.Entries()) skipped += e.text.find("[InputScript] bad.json: entry") == 0;
    EXPECT_EQ(skipped, 7u);

    log.Clear();
    // Unlike a bad entry, a bad top level rejects the whole script, and no replay starts.
    EXPECT_FALSE(Input::StartReplayFromText(R"({"frame": 0})", "object.json"));
    EXPECT_FALSE(Input::replaying());
    EXPECT_TRUE(log.Has(LogLevel::Error, "[InputScript] Not a JSON list of events=object.json"));
    EXPECT_FALSE(Input::StartReplay("/nonexistent/dir/script.json"));
    EXPECT_TRUE(log.Contains("[InputScript] Cannot read the input script=/nonexistent/dir/script.json"));
}

TEST_F(InputTest, WrittenScriptsReadBackExactly) {
    std::vector<InputEvent> events(4);
    events[0].kind = InputEvent::Kind::Axis;
    events[0].name = "Horizontal";
    // This float and the -0.1 below have long exact decimals, so Write has to give enough digits
    // to read back the same value. The quotes in the click's path have to be escaped too.
    events[0].value = 1.0f / 3.0f;
    events[1].frame = 4;
    events[1].kind = InputEvent::Kind::Axis;
    events[1].name = "Vertical";
    events[1].value = -0.1f;
    // Two events share frame 4, and the final comparison needs Parse's sort to keep their order.
    events[2].frame = 4;
    events[2].kind = InputEvent::Kind::Click;
    events[2].name = "Canvas/\"Odd\" name";
    events[3].frame = 9;
    events[3].kind = InputEvent::Kind::Touch;
    events[3].finger = 2;
    events[3].phase = TouchPhase::Ended;
    events[3].position = {12.25f, 700.1f};
    auto back = InputScript::Parse(InputScript::Write(events), "round trip");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, events);
}

// Real keyboard and mouse events through the window; skipped without a
// display (run under xvfb-run).
TEST(InputWindowedTest, KeysDriveTheAxesAndTheRecordingReplaysHeadless) {
    if (!DisplayAvailable()) GTEST_SKIP() << "no display";
    fs::path file = TempFile("input-windowed");
    EngineOptions o;
    o.headless = false;
    o.record = file.string();
    ASSERT_TRUE(Engine::Init(o));
    SceneManager::Register("Test", [] {});
    SceneManager::LoadNow("Test");
    ASSERT_TRUE(Input::Configure(o));
    std::vector<Sample> live;
    GameObject::Create("Hero")->AddComponent<InputProbe>()->out = &live;

    // Puts an event in SDL's queue, where it waits until the next Step. The scancode is the only
    // key code set, so the checks below depend on keys being read by it.
    auto key = [](SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    };
    // The left mouse button stands in for a finger: press, drag and release become touch phases.
    auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    key(SDL_SCANCODE_D, true);
    Engine::Step();
    EXPECT_EQ(Input::GetAxis(Input::kHorizontal), 1);
    key(SDL_SCANCODE_LEFT, true);  // both ways at once cancel out
    key(SDL_SCANCODE_SPACE, true);
    Engine::Step();
    EXPECT_EQ(Input::GetAxis(Input::kHorizontal), 0);
    EXPECT_TRUE(Input::GetButtonDown(Input::kJump));
    // Left is still down, so releasing D turns the axis from 0 to -1.
    key(SDL_SCANCODE_D, false);
    key(SDL_SCANCODE_SPACE, false);
    key(SDL_SCANCODE_W, true);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Engine::Step();
    EXPECT_EQ(Input::GetAxis(Input::kHorizontal), -1);
    EXPECT_EQ(Input::GetAxis(Input::kVertical), 1);
    EXPECT_TRUE(Input::GetButtonUp(Input::kJump));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    mouse(SDL_MOUSEMOTION, 130, 190);
    Engine::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    key(SDL_SCANCODE_ESCAPE, true);
    mouse(SDL_MOUSEBUTTONUP, 130, 190);
    Engine::Step();
    EXPECT_TRUE(Input::GetButtonDown(Input::kCancel));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    key(SDL_SCANCODE_LEFT, false);
    key(SDL_SCANCODE_W, false);
    // Two more frames make 7 samples in all. Shutdown then writes the recording that the second
    // half replays.
    Engine::StepFrames(2);
    Engine::Shutdown();

    EngineOptions h;
    h.headless = true;
    h.replay = file.string();
    ASSERT_TRUE(Engine::Init(h));
    SceneManager::LoadNow("Test");
    ASSERT_TRUE(Input::Configure(h));
    std::vector<Sample> replayed;
    GameObject::Create("Hero")->AddComponent<InputProbe>()->out = &replayed;
    Engine::StepFrames(static_cast<int>(live.size()));
    Engine::Shutdown();
    // Removed before the ASSERT, which would return and leave it behind.
    fs::remove(file);
    ASSERT_EQ(replayed.size(), live.size());
    for (size_t f = 0; f < live.size(); ++f) EXPECT_EQ(replayed[f], live[f]) << "frame " << f;
}
