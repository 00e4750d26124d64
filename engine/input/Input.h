#pragma once
// Player input: the two joystick axes, named buttons and touches.
//
// Sources: the keyboard (arrows/WASD drive the axes, keys press the action
// buttons), the mouse (one finger while its left button is held), touch
// screens (several fingers), the on-screen joystick and buttons of the UI
// (SetVirtualAxis / SetVirtualButton) and input scripts (--replay). Headless
// runs have no devices: their input comes from a script or from code.
//
// Positions are screen pixels of the logical screen (Screen::width x
// Screen::height), origin at the top-left corner, y growing downwards.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct EngineOptions;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;       // lowest free number when the finger went down
    Vector2 position;       // screen pixels, top-left origin
    Vector2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Axes.
    static constexpr const char* kHorizontal = "Horizontal";
    static constexpr const char* kVertical = "Vertical";
    // Buttons the keyboard presses (see docs/architecture.md for the keys).
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kFire = "Fire";
    static constexpr const char* kGrenade = "Grenade";
    static constexpr const char* kSwitchGun = "SwitchGun";
    static constexpr const char* kSkill = "Skill";
    static constexpr const char* kAutoFire = "AutoFire";
    static constexpr const char* kBoosterHP = "BoosterHP";
    static constexpr const char* kCancel = "Cancel";  // Escape, Backspace, the phone's back button
    static constexpr const char* kSubmit = "Submit";

    // Set-up from the command line: starts the --replay script and the
    // --record recording. Call once after Engine::Init. False when a file
    // could not be read (logged; the run goes on without it).
    static bool Configure(const EngineOptions& options);

    // Axis value in [-1, 1]: the stronger of the devices (keyboard or script)
    // and the virtual axis of that name. No smoothing: the joystick already
    // gives analogue values and keys snap to -1, 0, 1. Unknown names read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // The on-screen joystick writes its axes here (clamped to [-1, 1]). The
    // value shows from the start of the next frame, for that whole frame and
    // on: every update of a frame reads the same value, and a recording
    // replays it at the same frame.
    static void SetVirtualAxis(std::string_view name, float value);

    // Held this frame / went down this frame / went up this frame.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // On-screen buttons press named buttons here; like the axes, the change
    // shows from the next frame on (Down/Up for that one whole frame).
    static void SetVirtualButton(std::string_view name, bool down);

    // Fingers down this frame, and those that went up this frame (phase Ended).
    static int touchCount();
    static Touch GetTouch(int index);  // out of range: a default Touch
    static const std::vector<Touch>& touches();

    // The UI toolkit registers the function that clicks the widget at a path
    // ("Canvas/Menu/ButtonPlay"); it returns false when there is none.
    static void SetClickHandler(std::function<bool(const std::string& widgetPath)> handler);
    // Clicks a widget through that handler (scripts and tests). False, and a
    // log line, when there is no handler or no such widget.
    static bool Click(const std::string& widgetPath);
    // The UI toolkit reports a click made with a real pointer, so that a
    // recording holds it. Ignored while Click() runs.
    static void NotifyClick(const std::string& widgetPath);

    // Input scripts (format in InputScript.h). Replaying takes the place of
    // the live devices for the rest of the run; the script's last state holds
    // after its last event. Frame 0 is the first frame run after the call.
    static bool StartReplay(const std::string& file);
    static bool StartReplayFromText(std::string_view json, const std::string& sourceName = "script");
    static bool replaying();
    static bool replayFinished();  // every event of the script has been applied

    // Records axis changes, button downs and ups and clicks; the file is
    // written by StopRecording and when the engine shuts down.
    static bool StartRecording(const std::string& file);
    static bool StopRecording();  // false when the file could not be written
    static bool recording();
    static std::string RecordingText();  // what is recorded so far, in script form

    // Back to no input at all (the click handler stays).
    static void Reset();
};

}  // namespace engine
