/*
 * Keeps the input state the game reads and applies changes to it at set times. SDL events and the
 * UI's virtual axes and buttons go into queues; BeginFrame clears the last frame's button edges,
 * ages the touches, applies the virtual queues and then either the live events or the script
 * events that are due. Axes and buttons have a device layer, shared by keyboard and script, and a
 * virtual layer, which are merged into what the game sees. Merged changes and clicks also pass
 * through Record, which stamps them with a frame counted from the start of the recording.
 */
#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlPlatform.h"

namespace engine {
namespace {

// A row drives either a button or an axis, told apart by whether button is null. Several rows may
// share a target; ApplyKeyboard merges them. Of sign, only whether it is above zero counts.
struct KeyBinding {
    SDL_Scancode code;
    const char* button;  // or nullptr for an axis key
    const char* axis;
    float sign;
};

// Desktop play: arrows/WASD as the joystick, keys for the HUD's buttons.
const KeyBinding kBindings[] = {
    {SDL_SCANCODE_LEFT, nullptr, Input::kHorizontal, -1}, {SDL_SCANCODE_A, nullptr, Input::kHorizontal, -1},
    {SDL_SCANCODE_RIGHT, nullptr, Input::kHorizontal, 1}, {SDL_SCANCODE_D, nullptr, Input::kHorizontal, 1},
    {SDL_SCANCODE_UP, nullptr, Input::kVertical, 1},      {SDL_SCANCODE_W, nullptr, Input::kVertical, 1},
    {SDL_SCANCODE_DOWN, nullptr, Input::kVertical, -1},   {SDL_SCANCODE_S, nullptr, Input::kVertical, -1},
    {SDL_SCANCODE_SPACE, Input::kJump, nullptr, 0},       {SDL_SCANCODE_K, Input::kJump, nullptr, 0},
    {SDL_SCANCODE_J, Input::kFire, nullptr, 0},           {SDL_SCANCODE_LCTRL, Input::kFire, nullptr, 0},
    {SDL_SCANCODE_G, Input::kGrenade, nullptr, 0},        {SDL_SCANCODE_L, Input::kGrenade, nullptr, 0},
    {SDL_SCANCODE_Q, Input::kSwitchGun, nullptr, 0},      {SDL_SCANCODE_TAB, Input::kSwitchGun, nullptr, 0},
    {SDL_SCANCODE_E, Input::kSkill, nullptr, 0},          {SDL_SCANCODE_F, Input::kAutoFire, nullptr, 0},
    {SDL_SCANCODE_H, Input::kBoosterHP, nullptr, 0},      {SDL_SCANCODE_ESCAPE, Input::kCancel, nullptr, 0},
    {SDL_SCANCODE_BACKSPACE, Input::kCancel, nullptr, 0}, {SDL_SCANCODE_AC_BACK, Input::kCancel, nullptr, 0},
    {SDL_SCANCODE_RETURN, Input::kSubmit, nullptr, 0},    {SDL_SCANCODE_KP_ENTER, Input::kSubmit, nullptr, 0},
};

// The stronger one wins whatever its sign: device -0.2 and virtual 0.4 give 0.4. On a tie the
// device wins, so 1 against -1 gives 1.
float Combine(float device, float virt) { return std::fabs(virt) > std::fabs(device) ? virt : device; }

// Uses find, so reading an unknown name adds no entry to the map.
template <class Map>
float Lookup(const Map& m, std::string_view name) {
    auto it = m.find(name);
    return it == m.end() ? 0.0f : it->second;
}

}  // namespace

// The flag is set before AddSystem, so a nested Get() would not register a second time. The
// platform is looked up on each call, which picks up one created after the first use.
InputSystem& InputSystem::Get() {
    static InputSystem* instance = new InputSystem();  // lives for the process
    if (!instance->installed_) {
        instance->installed_ = true;
        Engine::AddSystem(instance);
    }
    instance->HookPlatform();
    return *instance;
}

// Does nothing while the platform stays the same. With no platform the id is 0, which OnShutdown
// reads as no listener to remove.
void InputSystem::HookPlatform() {
    SdlPlatform* p = SdlPlatform::Current();
    if (p == hooked_) return;
    hooked_ = p;
    listenerId_ = p ? p->AddEventListener([this](const SDL_Event& e) { OnSdlEvent(e); }) : 0;
}

// The old edges and ended touches must go first, because everything applied further down sets new
// ones for this frame. A button the UI presses during frame 5 gets its down in the call for frame
// 6 and loses it in the call for frame 7, while held stays set.
void InputSystem::BeginFrame() {
    HookPlatform();
    for (auto& [name, b] : buttons_) b.down = b.up = false;
    AgeTouches();

    // What the UI wrote during the last frame shows from now on, so every
    // phase of this frame sees it, live and replayed alike.
    virtualAxisScratch_.swap(virtualAxisQueue_);
    // After the swap the queue holds the list applied a frame earlier; without the clear those
    // values would be applied again.
    virtualAxisQueue_.clear();
    // In name order, as they are recorded.
    std::sort(virtualAxisScratch_.begin(), virtualAxisScratch_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [name, value] : virtualAxisScratch_) ApplyVirtualAxis(name, value);
    // Not sorted, unlike the axes: a press and a release queued in the same frame must stay in
    // order. With no key on that button, such a tap shows both down and up for this frame, and
    // held is false.
    virtualButtonScratch_.swap(virtualButtonQueue_);
    virtualButtonQueue_.clear();
    for (auto& [name, down] : virtualButtonScratch_) SetButtonLayer(name, true, down);

    // The contents of a moved-from vector are unspecified, hence the clear.
    auto live = std::move(liveQueue_);
    liveQueue_.clear();
    if (!replay_.active)
        for (const auto& e : live) ApplyLive(e);

    if (replay_.active) {
        // With startFrame 100 and 112 frames run, events up to script frame 12 are due. The loop
        // tests <= and not ==, so an event whose frame has already passed is applied late instead
        // of blocking those behind it.
        int64_t frame = Engine::framesRun() - replay_.startFrame;
        while (replay_.next < replay_.events.size() && replay_.events[replay_.next].frame <= frame) {
            // Copy: a click may start another replay.
            InputEvent e = replay_.events[replay_.next++];
            ApplyScripted(e);
        }
    }
}

// Lets Record tell a click made before this point of the frame from one made after it.
void InputSystem::Update() { lateFrame_ = Engine::framesRun(); }

// The recording is saved first because Reset discards it. Clearing hooked_ at the end means a
// later HookPlatform call would attach to the platform again.
void InputSystem::OnShutdown() {
    if (record_.active) StopRecording();
    Reset();
    if (hooked_ && listenerId_) hooked_->RemoveEventListener(listenerId_);
    hooked_ = nullptr;
    listenerId_ = 0;
}

// A running recording is dropped unwritten, so call StopRecording first to keep it. The platform
// listener and the click handler are left in place.
void InputSystem::Reset() {
    deviceAxes_.clear();
    virtualAxes_.clear();
    buttons_.clear();
    keysHeld_.clear();
    touches_.clear();
    touchViewDirty_ = true;
    liveQueue_.clear();
    virtualAxisQueue_.clear();
    virtualButtonQueue_.clear();
    replay_ = Replay{};
    record_ = Recording{};
}

// ---- axes and buttons ----

float InputSystem::Axis(std::string_view name) const {
    // The layers are stored apart and merged on each read, so letting go of the joystick uncovers
    // a key that is still held.
    return Combine(Lookup(deviceAxes_, name), Lookup(virtualAxes_, name));
}

// One queue entry per name, and the last write wins: 0.2 and then 0.9 in the same frame are
// applied as 0.9 alone. NaN has to be caught before the clamp, which would let it through;
// infinities become 0 as well, not 1.
void InputSystem::SetVirtualAxis(std::string_view name, float value) {
    if (name.empty()) return;
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(value, -1.0f, 1.0f);
    for (auto& [queued, v] : virtualAxisQueue_)
        if (queued == name) {
            v = value;
            return;
        }
    virtualAxisQueue_.emplace_back(std::string(name), value);
}

void InputSystem::ApplyVirtualAxis(std::string_view name, float value) {
    auto it = virtualAxes_.find(name);
    if (it == virtualAxes_.end()) it = virtualAxes_.emplace(std::string(name), 0.0f).first;
    it->second = value;
    // Must follow the store, since RecordAxis reads the merged value back through Axis().
    RecordAxis(name);
}

void InputSystem::SetDeviceAxis(std::string_view name, float value) {
    auto it = deviceAxes_.find(name);
    if (it == deviceAxes_.end()) it = deviceAxes_.emplace(std::string(name), 0.0f).first;
    it->second = std::clamp(value, -1.0f, 1.0f);
    RecordAxis(name);
}

bool InputSystem::Button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}
bool InputSystem::ButtonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}
bool InputSystem::ButtonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

void InputSystem::SetVirtualButton(std::string_view name, bool down) {
    if (name.empty()) return;
    virtualButtonQueue_.emplace_back(std::string(name), down);
}

// Edges come from the merged state, not from one layer. If a key already holds Fire, an on-screen
// press sets virtual_ but leaves held alone, so there is no second down and nothing to record; up
// comes once both layers have let go.
void InputSystem::SetButtonLayer(std::string_view name, bool isVirtual, bool down) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), ButtonState{}).first;
    ButtonState& b = it->second;
    (isVirtual ? b.virtual_ : b.device) = down;
    bool held = b.device || b.virtual_;
    if (held == b.held) return;
    b.held = held;
    (held ? b.down : b.up) = true;
    InputEvent e;
    e.kind = held ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
    e.name = std::string(name);
    Record(std::move(e));
}

// Works from the whole set of held keys, not from the key that changed. With A and Left both down,
// releasing A leaves the horizontal axis at -1.
void InputSystem::ApplyKeyboard() {
    // Opposite keys held together cancel out.
    auto axis = [&](const char* name) {
        float plus = 0, minus = 0;
        for (const auto& b : kBindings)
            if (!b.button && std::string_view(b.axis) == name && keysHeld_.count(b.code))
                (b.sign > 0 ? plus : minus) = 1;
        return plus - minus;
    };
    float h = axis(Input::kHorizontal);
    float v = axis(Input::kVertical);
    if (Lookup(deviceAxes_, Input::kHorizontal) != h) SetDeviceAxis(Input::kHorizontal, h);
    if (Lookup(deviceAxes_, Input::kVertical) != v) SetDeviceAxis(Input::kVertical, v);
    // The keys of a button are or-ed before anything is set, so releasing Space while K is down
    // gives no false up for Jump. The string_view keys point at the binding constants, which
    // outlive this map.
    std::map<std::string_view, bool> pressed;
    for (const auto& b : kBindings)
        if (b.button) pressed[b.button] = pressed[b.button] || keysHeld_.count(b.code) > 0;
    for (const auto& [name, on] : pressed) {
        auto it = buttons_.find(name);
        bool was = it != buttons_.end() && it->second.device;
        if (was != on) SetButtonLayer(name, false, on);
    }
}

// ---- touches ----

InputSystem::TouchSlot* InputSystem::FindTouch(Source source, int64_t key) {
    // Ended slots are passed over, so a key that is pressed again in the frame it was released
    // gets a slot of its own beside the old one. The pointer returned is good only until touches_
    // grows or is erased from.
    for (auto& t : touches_)
        if (t.source == source && t.key == key && t.touch.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

// A negative fingerId asks for the lowest free number; script touches bring their own. A second
// down for a touch that is still live counts as a move.
void InputSystem::TouchDown(Source source, int64_t key, Vector2 pos, int fingerId) {
    if (FindTouch(source, key)) {
        TouchMove(source, key, pos);
        return;
    }
    // A touch that ended this frame is still listed and keeps its number: with 0 just ended and 1
    // down, a new finger gets 2.
    if (fingerId < 0) {
        fingerId = 0;
        while (std::any_of(touches_.begin(), touches_.end(),
                           [&](const TouchSlot& t) { return t.touch.fingerId == fingerId; }))
            ++fingerId;
    }
    TouchSlot s;
    s.source = source;
    s.key = key;
    s.touch.fingerId = fingerId;
    s.touch.position = pos;
    s.touch.phase = TouchPhase::Began;
    s.framePosition = pos;
    touches_.push_back(s);
    touchViewDirty_ = true;
}

// The delta runs from the position at the start of the frame, or from the landing point of a new
// touch, not from the previous event: x going 100, 110, 130 within a frame gives 30. A touch that
// began this frame stays Began however far it moves.
void InputSystem::TouchMove(Source source, int64_t key, Vector2 pos) {
    TouchSlot* s = FindTouch(source, key);
    if (!s || s->endPending) return;
    s->touch.position = pos;
    s->touch.deltaPosition = pos - s->framePosition;
    if (s->touch.phase != TouchPhase::Began) s->touch.phase = TouchPhase::Moved;
    touchViewDirty_ = true;
}

void InputSystem::TouchUp(Source source, int64_t key, Vector2 pos) {
    TouchSlot* s = FindTouch(source, key);
    // A tap waiting to end takes no further changes, so its release position is final.
    if (!s || s->endPending) return;
    s->touch.position = pos;
    s->touch.deltaPosition = pos - s->framePosition;
    // A tap inside one frame still shows as Began this frame and Ended the next.
    if (s->touch.phase == TouchPhase::Began)
        s->endPending = true;
    else
        s->touch.phase = TouchPhase::Ended;
    touchViewDirty_ = true;
}

// Erasing comes before the phase change, so a touch turned to Ended here is visible for a whole
// frame. A tap inside frame 7 is Began in 7, Ended in 8 and gone in 9.
void InputSystem::AgeTouches() {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const TouchSlot& t) { return t.touch.phase == TouchPhase::Ended; }),
                   touches_.end());
    for (auto& t : touches_) {
        t.touch.phase = t.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        t.endPending = false;
        t.touch.deltaPosition = {};
        t.framePosition = t.touch.position;
    }
    touchViewDirty_ = true;
}

// The view is rebuilt only after a change. The reference is to one shared vector that a later call
// may rewrite, so copy what must be kept.
const std::vector<Touch>& InputSystem::touches() {
    if (touchViewDirty_) {
        touchView_.clear();
        for (const auto& t : touches_) touchView_.push_back(t.touch);
        touchViewDirty_ = false;
    }
    return touchView_;
}

// ---- clicks ----

bool InputSystem::Click(const std::string& widgetPath) {
    // Recorded before the handler runs, so whatever the click sets off is recorded after it. A
    // click that finds no handler or widget is recorded too.
    InputEvent e;
    e.kind = InputEvent::Kind::Click;
    e.name = widgetPath;
    Record(std::move(e), true);
    if (!clickHandler_) {
        Log::Warning("[Input] Click with no UI to receive it=" + widgetPath);
        return false;
    }
    // The earlier value is put back, not false: a handler may itself call Click, and the outer
    // click must go on holding off NotifyClick.
    bool wasInClick = inClick_;
    inClick_ = true;
    bool found = clickHandler_(widgetPath);
    inClick_ = wasInClick;
    if (!found) Log::Warning("[Input] Click found no widget=" + widgetPath);
    return found;
}

void InputSystem::NotifyClick(const std::string& widgetPath) {
    if (inClick_ || widgetPath.empty()) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Click;
    e.name = widgetPath;
    Record(std::move(e), true);
}

// ---- replay and recording ----

bool InputSystem::StartReplay(std::vector<InputEvent> events) {
    // Replaces a replay that is still running. Frames are counted from the current framesRun
    // value.
    replay_ = Replay{};
    replay_.active = true;
    replay_.events = std::move(events);
    replay_.startFrame = Engine::framesRun();
    // The script takes the place of the devices.
    keysHeld_.clear();
    liveQueue_.clear();
    // Letting go through the usual setters means a running recording sees the changes. The names
    // are already in the maps, so nothing is inserted during these loops. The virtual layer is
    // left as it is.
    for (auto& [name, value] : deviceAxes_)
        if (value != 0) SetDeviceAxis(name, 0);
    for (auto& [name, b] : buttons_)
        if (b.device) SetButtonLayer(name, false, false);
    // Fingers are lifted, not erased, so the game still sees each one end: at once, or in the next
    // frame if it began in this one.
    for (auto& t : touches_)
        if (t.touch.phase != TouchPhase::Ended && !t.endPending) TouchUp(t.source, t.key, t.touch.position);
    Log::Info("[Input] Replaying " + std::to_string(replay_.events.size()) + " input events");
    return true;
}

bool InputSystem::StartRecording(const std::string& file) {
    if (file.empty()) return false;
    // Told now, not after a whole run: a place that cannot be written.
    if (!InputScript::Save(file, {}, {Screen::width, Screen::height})) {
        Log::Error("[Input] Cannot record input to " + file);
        return false;
    }
    // Comes after the trial write, so a refused file leaves a recording already running as it was.
    record_ = Recording{};
    record_.active = true;
    record_.file = file;
    record_.startFrame = Engine::framesRun();
    record_.size = {Screen::width, Screen::height};
    // What is already held counts from the first frame.
    for (const auto& [name, value] : deviceAxes_) RecordAxis(name);
    // An axis present in both maps is recorded once: the first call stores the merged value and
    // the second finds no change.
    for (const auto& [name, value] : virtualAxes_) RecordAxis(name);
    for (const auto& [name, b] : buttons_) {
        if (!b.held) continue;
        InputEvent e;
        e.kind = InputEvent::Kind::ButtonDown;
        e.name = name;
        Record(std::move(e));
    }
    Log::Info("[Input] Recording input to " + file);
    return true;
}

// False also when nothing was being recorded. Recording stops even if the save fails, and the
// events stay in memory until the next StartRecording or Reset.
bool InputSystem::StopRecording() {
    if (!record_.active) return false;
    bool ok = InputScript::Save(record_.file, record_.events, record_.size);
    if (ok) Log::Info("[Input] Wrote " + std::to_string(record_.events.size()) + " input events to " + record_.file);
    record_.active = false;
    return ok;
}

// For a recording started at frame 50, a click in frame 60 is stamped 10 before Update has run and
// 11 after. The stamp is kept at 0 or above, as ReadEvent refuses negative frames.
void InputSystem::Record(InputEvent e, bool clickStamp) {
    if (!record_.active) return;
    int64_t frame = Engine::framesRun();
    // A click after this frame's updates have run is replayed at the start of
    // the next frame: the updates saw it no earlier.
    if (clickStamp && lateFrame_ == frame) ++frame;
    e.frame = std::max<int64_t>(0, frame - record_.startFrame);
    record_.events.push_back(std::move(e));
}

// Compares merged values, so a joystick moving below a key held at 1 records nothing. An axis not
// recorded yet counts as 0, so a first value of 0 is left out.
void InputSystem::RecordAxis(std::string_view name) {
    if (!record_.active) return;
    float now = Axis(name);
    auto it = record_.lastAxis.find(name);
    float last = it == record_.lastAxis.end() ? 0.0f : it->second;
    if (now == last) return;
    record_.lastAxis[std::string(name)] = now;
    InputEvent e;
    e.kind = InputEvent::Kind::Axis;
    e.name = std::string(name);
    e.value = now;
    Record(std::move(e));
}

// ---- applying events ----

void InputSystem::ApplyScripted(const InputEvent& e) {
    // Scripted axes and buttons go to the device layer, even those first made with on-screen
    // controls, because a recording holds merged values and not their source.
    switch (e.kind) {
        case InputEvent::Kind::Axis: SetDeviceAxis(e.name, e.value); break;
        case InputEvent::Kind::ButtonDown: SetButtonLayer(e.name, false, true); break;
        case InputEvent::Kind::ButtonUp: SetButtonLayer(e.name, false, false); break;
        case InputEvent::Kind::Click: Click(e.name); break;
        case InputEvent::Kind::Touch:
            // The script's number serves as both slot key and fingerId, so the game sees the
            // number written in the script.
            if (e.phase == TouchPhase::Began)
                TouchDown(Source::Script, e.finger, e.position, e.finger);
            else if (e.phase == TouchPhase::Moved)
                TouchMove(Source::Script, e.finger, e.position);
            else
                TouchUp(Source::Script, e.finger, e.position);
            break;
    }
}

void InputSystem::ApplyLive(const LiveEvent& e) {
    switch (e.type) {
        case LiveEvent::Type::Key:
            if (e.down)
                keysHeld_.insert(e.scancode);
            else
                keysHeld_.erase(e.scancode);
            ApplyKeyboard();
            break;
        case LiveEvent::Type::Pointer:
            // OnSdlEvent sets action to 0 for down, 1 for move and 2 for up. The -1 lets TouchDown
            // choose the finger number.
            if (e.action == 0)
                TouchDown(e.source, e.key, e.position, -1);
            else if (e.action == 1)
                TouchMove(e.source, e.key, e.position);
            else
                TouchUp(e.source, e.key, e.position);
            break;
        case LiveEvent::Type::ReleaseAll:
            // Emptying the set and running ApplyKeyboard releases the keys by the normal route, so
            // their ups are seen and recorded.
            keysHeld_.clear();
            ApplyKeyboard();
            for (auto& t : touches_)
                if (t.source != Source::Script) TouchUp(t.source, t.key, t.touch.position);
            break;
    }
}

// Only translates and queues the event; the state changes in BeginFrame, so the updates of one
// frame agree on it. Device events that arrive during a replay are dropped.
void InputSystem::OnSdlEvent(const SDL_Event& ev) {
    if (replay_.active) return;
    LiveEvent e;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A repeat changes nothing, as the key is already held.
            if (ev.key.repeat) return;
            e.type = LiveEvent::Type::Key;
            e.scancode = ev.key.keysym.scancode;
            e.down = ev.type == SDL_KEYDOWN;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; take them as fingers only.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return;
            e.type = LiveEvent::Type::Pointer;
            e.source = Source::Mouse;
            e.action = ev.type == SDL_MOUSEBUTTONDOWN ? 0 : 2;
            e.position = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
            break;
        case SDL_MOUSEMOTION:
            // Without the left button a moving mouse is no finger, so hovering makes no touch.
            if (ev.motion.which == SDL_TOUCH_MOUSEID || !(ev.motion.state & SDL_BUTTON_LMASK)) return;
            e.type = LiveEvent::Type::Pointer;
            e.source = Source::Mouse;
            e.action = 1;
            e.position = {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)};
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            e.type = LiveEvent::Type::Pointer;
            e.source = Source::Finger;
            // SDL's id serves only to find the slot again; the game sees the small number
            // TouchDown picks.
            e.key = static_cast<int64_t>(ev.tfinger.fingerId);
            e.action = ev.type == SDL_FINGERDOWN ? 0 : ev.type == SDL_FINGERMOTION ? 1 : 2;
            // Normalised over the logical screen.
            e.position = {ev.tfinger.x * static_cast<float>(Screen::width),
                          ev.tfinger.y * static_cast<float>(Screen::height)};
            break;
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus never come up here.
            if (ev.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            e.type = LiveEvent::Type::ReleaseAll;
            break;
        default: return;
    }
    liveQueue_.push_back(e);
}

}  // namespace engine
