#pragma once
// Input scripts: the timed input of a headless run, and the form recordings
// are written in. A script is a JSON list of events, each at a frame counted
// from the start of the replay (0 = the first frame):
//
//   [
//     {"frame": 0,  "axis": "Horizontal", "value": 1},
//     {"frame": 10, "down": "Jump"},
//     {"frame": 12, "up": "Jump"},
//     {"frame": 30, "click": "Canvas/Menu/ButtonPlay"},
//     {"frame": 40, "touch": 0, "phase": "began", "x": 100, "y": 600},
//     {"frame": 41, "touch": 0, "phase": "moved", "x": 140, "y": 600},
//     {"frame": 45, "touch": 0, "phase": "ended", "x": 140, "y": 600}
//   ]
//
// An axis keeps its value and a button stays down until a later event
// changes it. Events of one frame apply in the order written. Entries that
// cannot be read are logged and skipped.
//
// A recording starts with the window size it was made at, {"size": [1280,
// 720]}: what is on screen matters to the game, so a replay is played at it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct InputEvent {
    enum class Kind { Axis, ButtonDown, ButtonUp, Click, Touch };
    int64_t frame = 0;
    Kind kind = Kind::Axis;
    std::string name;  // axis, button or widget path
    float value = 0;   // axis value
    int finger = 0;    // touch
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    bool operator==(const InputEvent&) const = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool valid() const { return width > 0 && height > 0; }
};

class InputScript {
public:
    // Events sorted by frame (stable). Not a JSON list: nullopt, logged with
    // `source`.
    static std::optional<std::vector<InputEvent>> Parse(std::string_view json, const std::string& source);
    static std::optional<std::vector<InputEvent>> Load(const std::string& file);
    // The size entry of a script; not valid when it has none (or is unreadable).
    static ScreenSize ParseSize(std::string_view json);
    static ScreenSize LoadSize(const std::string& file);
    // One event per line, after the size entry when `size` is valid.
    static std::string Write(const std::vector<InputEvent>& events, ScreenSize size = {});
    // False, logged, when the file cannot be opened or the write fails (a full disk).
    static bool Save(const std::string& file, const std::vector<InputEvent>& events, ScreenSize size = {});
};

}  // namespace engine
