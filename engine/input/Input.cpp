/*
 * Holds no state of its own: the calls here fetch the process-wide InputSystem and pass their
 * arguments on. Axis, button and touch reads return the state that system holds for the current
 * frame, while virtual writes wait there in a queue for the next one. Starting a replay takes an
 * extra step, since InputScript first turns the script into a list of events, which is handed over
 * only when that worked.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

namespace engine {

// The bare Get() creates and registers the system even when neither option is set. The Start calls
// stand left of the &&, so both are tried: a script that fails to load still lets the recording
// start, and the result is false.
bool Input::Configure(const EngineOptions& options) {
    InputSystem::Get();
    bool ok = true;
    if (!options.replay.empty()) ok = StartReplay(options.replay) && ok;
    if (!options.record.empty()) ok = StartRecording(options.record) && ok;
    return ok;
}

float Input::GetAxis(std::string_view name) { return InputSystem::Get().Axis(name); }
float Input::GetAxisRaw(std::string_view name) { return InputSystem::Get().Axis(name); }
void Input::SetVirtualAxis(std::string_view name, float value) { InputSystem::Get().SetVirtualAxis(name, value); }

bool Input::GetButton(std::string_view name) { return InputSystem::Get().Button(name); }
bool Input::GetButtonDown(std::string_view name) { return InputSystem::Get().ButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return InputSystem::Get().ButtonUp(name); }
void Input::SetVirtualButton(std::string_view name, bool down) { InputSystem::Get().SetVirtualButton(name, down); }

int Input::touchCount() { return static_cast<int>(InputSystem::Get().touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& t = InputSystem::Get().touches();
    // The default Touch has finger 0 and phase Began, so only a check against touchCount() tells
    // it from a real one.
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return InputSystem::Get().touches(); }

void Input::SetClickHandler(std::function<bool(const std::string&)> handler) {
    InputSystem::Get().SetClickHandler(std::move(handler));
}
bool Input::Click(const std::string& widgetPath) { return InputSystem::Get().Click(widgetPath); }
void Input::NotifyClick(const std::string& widgetPath) { InputSystem::Get().NotifyClick(widgetPath); }

bool Input::StartReplay(const std::string& file) {
    // A failed load returns before the system is touched, so a replay already running goes on.
    auto events = InputScript::Load(file);
    if (!events) return false;
    return InputSystem::Get().StartReplay(std::move(*events));
}

bool Input::StartReplayFromText(std::string_view json, const std::string& sourceName) {
    auto events = InputScript::Parse(json, sourceName);
    if (!events) return false;
    return InputSystem::Get().StartReplay(std::move(*events));
}

bool Input::replaying() { return InputSystem::Get().replaying(); }
bool Input::replayFinished() { return InputSystem::Get().replayFinished(); }

bool Input::StartRecording(const std::string& file) { return InputSystem::Get().StartRecording(file); }
bool Input::StopRecording() { return InputSystem::Get().StopRecording(); }
bool Input::recording() { return InputSystem::Get().recording(); }
std::string Input::RecordingText() { return InputSystem::Get().RecordingText(); }

void Input::Reset() { InputSystem::Get().Reset(); }

}  // namespace engine
