#pragma once
// The input state behind `Input`, advanced once per frame before anything
// else runs: it ages the last frame's button edges and touches, applies the
// window's events gathered since (keyboard, mouse, fingers), the on-screen
// buttons' changes and the replayed script's events of this frame, and writes
// the recording.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

union SDL_Event;

namespace engine {

class SdlPlatform;

class InputSystem final : public EngineSystem {
public:
    // The one instance; added to the engine on first use.
    static InputSystem& Get();

    void BeginFrame() override;
    void Update() override;
    void OnShutdown() override;
    int Order() const override { return -1000; }

    float Axis(std::string_view name) const;
    void SetVirtualAxis(std::string_view name, float value);
    bool Button(std::string_view name) const;
    bool ButtonDown(std::string_view name) const;
    bool ButtonUp(std::string_view name) const;
    void SetVirtualButton(std::string_view name, bool down);
    const std::vector<Touch>& touches();

    void SetClickHandler(std::function<bool(const std::string&)> handler) { clickHandler_ = std::move(handler); }
    bool Click(const std::string& widgetPath);
    void NotifyClick(const std::string& widgetPath);

    bool StartReplay(std::vector<InputEvent> events);
    bool replaying() const { return replay_.active; }
    bool replayFinished() const { return replay_.active && replay_.next >= replay_.events.size(); }
    bool StartRecording(const std::string& file);
    bool StopRecording();
    bool recording() const { return record_.active; }
    std::string RecordingText() const { return InputScript::Write(record_.events, record_.size); }

    void Reset();

private:
    InputSystem() = default;

    struct ButtonState {
        bool device = false;    // keyboard or script
        bool virtual_ = false;  // on-screen button
        bool held = false;
        bool down = false;
        bool up = false;
    };
    enum class Source { Mouse, Finger, Script };
    struct TouchSlot {
        Touch touch;
        Source source = Source::Mouse;
        int64_t key = 0;
        bool endPending = false;  // went up in the frame it went down
        Vector2 framePosition;    // at the start of this frame
    };
    struct LiveEvent {
        enum class Type { Key, Pointer, ReleaseAll } type = Type::Key;
        int scancode = 0;
        bool down = false;
        Source source = Source::Mouse;
        int64_t key = 0;
        int action = 0;  // pointer: 0 down, 1 move, 2 up
        Vector2 position;
    };
    struct Replay {
        bool active = false;
        std::vector<InputEvent> events;
        size_t next = 0;
        int64_t startFrame = 0;
    };
    struct Recording {
        bool active = false;
        std::string file;
        int64_t startFrame = 0;
        ScreenSize size;  // the window's when the recording started
        std::vector<InputEvent> events;
        std::map<std::string, float, std::less<>> lastAxis;
    };

    void HookPlatform();
    void OnSdlEvent(const SDL_Event& e);
    void ApplyLive(const LiveEvent& e);
    void ApplyScripted(const InputEvent& e);
    void ApplyKeyboard();
    void SetDeviceAxis(std::string_view name, float value);
    void SetButtonLayer(std::string_view name, bool isVirtual, bool down);
    void TouchDown(Source source, int64_t key, Vector2 pos, int fingerId);
    void TouchMove(Source source, int64_t key, Vector2 pos);
    void TouchUp(Source source, int64_t key, Vector2 pos);
    TouchSlot* FindTouch(Source source, int64_t key);
    void AgeTouches();
    void ApplyVirtualAxis(std::string_view name, float value);
    void RecordAxis(std::string_view name);
    void Record(InputEvent e, bool clickStamp = false);

    std::map<std::string, float, std::less<>> deviceAxes_;
    std::map<std::string, float, std::less<>> virtualAxes_;
    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::set<int> keysHeld_;
    std::vector<TouchSlot> touches_;
    std::vector<Touch> touchView_;
    bool touchViewDirty_ = true;
    std::vector<LiveEvent> liveQueue_;
    // Last value per axis name; the queues and their scratch copies are
    // swapped each frame so that they keep their storage.
    std::vector<std::pair<std::string, float>> virtualAxisQueue_, virtualAxisScratch_;
    std::vector<std::pair<std::string, bool>> virtualButtonQueue_, virtualButtonScratch_;
    int64_t lateFrame_ = -1;  // frame whose systems' Update has run
    std::function<bool(const std::string&)> clickHandler_;
    bool inClick_ = false;
    Replay replay_;
    Recording record_;
    SdlPlatform* hooked_ = nullptr;
    int listenerId_ = 0;
    bool installed_ = false;
};

}  // namespace engine
