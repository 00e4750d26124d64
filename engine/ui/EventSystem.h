#pragma once
// Routes touches and the mouse to the UI. A press goes to the topmost element
// under the pointer (children over parents, later siblings over earlier ones,
// higher canvases over lower ones); the element, or the nearest parent with a
// handler, gets the press, the release and, when released over it without
// dragging away, the click. A drag that begins goes to the nearest element
// that drags (a scroll list, a slider, a joystick); if that is not the pressed
// element, the press is called off. Every finger is routed on its own.
//
// Each frame the fingers come from Input's touches (the window's fingers and
// mouse, or a replayed script). Tests and code can also feed pointers through
// PointerDown / PointerMove / PointerUp, which act at once. Clicks by widget
// path (Input::Click, input scripts) come through UI::Click, and clicks made
// with a real pointer are reported to Input so that recordings hold them.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;

class EventSystem final : public EngineSystem {
public:
    static EventSystem& Get();
    static void Install();
    static bool installed();

    void BeginFrame() override;
    void OnShutdown() override;
    int Order() const override { return -100; }

    // Screen pixels, origin bottom-left.
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // Drops every pointer held (no releases are sent).
    void CancelAll();
    bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) > 0; }
    // Where a held pointer is now (origin when it is not held).
    Vector2 PointerPosition(int pointerId) const;
    // Whether a UI element that takes pointers is under the screen point.
    static bool IsPointerOverUI(Vector2 position);

    // Called with the element that took each click (input recording reads it).
    int AddClickListener(std::function<void(GameObject*)> fn);
    void RemoveClickListener(int id);

private:
    struct Pointer {
        Vector2 pressPosition;
        Vector2 position;
        Ref<GameObject> hit;
        Ref<GameObject> press;  // element whose handlers got the press
        Ref<GameObject> drag;   // element that drags
        bool dragging = false;
        bool pressCancelled = false;
    };
    void FeedTouches();

    std::map<int, Pointer> pointers_;
    std::map<int, bool> fromTouches_;  // pointers that came from Input's touches
    std::vector<std::pair<int, std::function<void(GameObject*)>>> clickListeners_;
    int nextClickListener_ = 1;
    bool installed_ = false;
};

}  // namespace engine
