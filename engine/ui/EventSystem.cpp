/*
 * Turns touches into presses, moves and releases, and passes them to the handler components of the
 * UI objects under them. PointerDown fixes the pressed object and the draggable one for the life
 * of the pointer; PointerMove may start a drag, which can call the press off; PointerUp decides on
 * the click and ends the drag. The state sits in pointers_ by id, and moves or releases for an
 * unknown id do nothing. Handlers can change the tree at any step, so objects are held through
 * Refs and layouts are brought up to date before each raycast.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UI.h"

namespace engine {
namespace {
// The nearest object from `go` up whose enabled components include a handler
// of kind I.
template <class I>
GameObject* FindHandlerObject(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        for (const auto& c : o->components())
            if (!c->destroyed() && c->enabled() && dynamic_cast<I*>(c.get())) return o;
    }
    return nullptr;
}

// Stops at the nearest object that takes either a press or a click, so pressing a label inside a
// Button gives the Button. An object with just a down handler therefore keeps the press from a
// clickable parent.
GameObject* FindPressObject(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        for (const auto& c : o->components())
            if (!c->destroyed() && c->enabled() &&
                (dynamic_cast<IPointerDownHandler*>(c.get()) || dynamic_cast<IPointerClickHandler*>(c.get())))
                return o;
    }
    return nullptr;
}

// Runs `fn` on each enabled handler of kind I on the object (over a snapshot,
// as a handler may add or remove components).
template <class I, class F>
void Each(GameObject* o, F fn) {
    if (!o || !o->activeInHierarchy()) return;
    std::vector<Ref<Component>> snap;
    for (const auto& c : o->components())
        if (dynamic_cast<I*>(c.get())) snap.emplace_back(c.get());
    // An earlier handler may have destroyed or disabled a later one, so each is checked again
    // right before its call.
    for (auto& r : snap)
        if (Component* c = r.get(); c && !c->destroyed() && c->enabled()) fn(*dynamic_cast<I*>(c));
}
}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem s;
    return s;
}

void EventSystem::Install() {
    auto& s = Get();
    if (s.installed_) return;
    s.installed_ = true;
    Engine::AddSystem(&s);
    // Input scripts and tests click widgets by path through the UI.
    Input::SetClickHandler([](const std::string& path) { return UI::Click(path); });
}

bool EventSystem::installed() { return Get().installed_; }

void EventSystem::FeedTouches() {
    float h = static_cast<float>(Screen::height);
    // Input's positions run from the top-left corner.
    for (const Touch& t : Input::touches()) {
        // Flips y to run upwards as the UI does: on a screen 720 high, a touch at y 100 becomes
        // 620.
        Vector2 p{t.position.x, h - t.position.y};
        int id = t.fingerId;
        switch (t.phase) {
            case TouchPhase::Began:
                PointerDown(id, p);
                // Marks the id as begun here. Later phases of an unmarked touch are skipped, as
                // happens to a finger still down after CancelAll.
                fromTouches_[id] = true;
                break;
            case TouchPhase::Moved:
                if (fromTouches_.count(id)) PointerMove(id, p);
                break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended:
                if (fromTouches_.count(id)) {
                    // The last stretch of movement is handled first, so it can still start a drag
                    // and cancel the click before the release.
                    PointerMove(id, p);
                    PointerUp(id, p);
                    fromTouches_.erase(id);
                }
                break;
        }
    }
}

void EventSystem::BeginFrame() {
    const FramePhase previous = FrameProfiler::Mark(FramePhase::UIEvents);
    FeedTouches();
    FrameProfiler::Mark(previous);
}

void EventSystem::OnShutdown() {
    pointers_.clear();
    fromTouches_.clear();
    installed_ = false;
    Engine::RemoveSystem(this);
}

// Forgets the pointers without calling OnPointerUp or OnEndDrag on their handlers.
void EventSystem::CancelAll() {
    pointers_.clear();
    fromTouches_.clear();
}

Vector2 EventSystem::PointerPosition(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? Vector2{} : it->second.position;
}

bool EventSystem::IsPointerOverUI(Vector2 position) {
    Canvas::UpdateAllLayouts();
    return Canvas::Raycast(position) != nullptr;
}

int EventSystem::AddClickListener(std::function<void(GameObject*)> fn) {
    int id = nextClickListener_++;
    clickListeners_.emplace_back(id, std::move(fn));
    return id;
}

void EventSystem::RemoveClickListener(int id) {
    clickListeners_.erase(
        std::remove_if(clickListeners_.begin(), clickListeners_.end(), [id](auto& p) { return p.first == id; }),
        clickListeners_.end());
}

void EventSystem::PointerDown(int id, Vector2 pos) {
    // A second press with an id still held first finishes the old one, so its handlers get their
    // release.
    if (pointers_.count(id)) PointerUp(id, pos);
    Canvas::UpdateAllLayouts();
    Pointer p;
    p.pressPosition = p.position = pos;
    GameObject* hit = Canvas::Raycast(pos);
    p.hit = hit;
    p.press = FindPressObject(hit);
    // Looked up apart from the press object, so a button inside a draggable area can take the
    // press while the area takes the drag.
    p.drag = FindHandlerObject<IDragHandler>(hit);
    pointers_[id] = p;
    PointerEventData e{id, pos, pos, {}, hit, false};
    Each<IPointerDownHandler>(p.press.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    // The delta needs the previous position, so the event is built before p.position is
    // overwritten.
    PointerEventData e{id, pos, p.pressPosition, pos - p.position, p.hit.get(), p.dragging};
    p.position = pos;
    if (!p.dragging && p.drag) {
        float threshold = 10;
        // The smallest threshold among the handlers wins, with 10 as the upper limit: 4 and 25
        // give 4, and 25 alone gives 10. Distance is measured from the press point, so slow
        // movement adds up.
        Each<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { threshold = std::min(threshold, h.DragThreshold()); });
        if (Vector2::Distance(pos, p.pressPosition) >= threshold) {
            p.dragging = e.dragging = true;
            Each<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnBeginDrag(e); });
            // An object that is both pressed and dragged keeps its press, and can still be clicked
            // after the drag.
            if (p.press && p.press != p.drag) {
                // Dragging something else calls the press off: no click.
                Each<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                p.pressCancelled = true;
            }
        }
    }
    // Also runs in the move that started the drag, right after OnBeginDrag.
    if (p.dragging) Each<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    // Erased before any handler runs, so a handler that calls back in finds the pointer already
    // released; the rest works on the copy.
    pointers_.erase(it);
    PointerEventData e{id, pos, p.pressPosition, pos - p.position, p.hit.get(), p.dragging};
    if (!p.pressCancelled && p.press) {
        Ref<GameObject> press = p.press;
        Each<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        if (press) {
            Canvas::UpdateAllLayouts();
            GameObject* under = FindHandlerObject<IPointerClickHandler>(Canvas::Raycast(pos));
            // A click needs the release to resolve to the pressed object itself; letting go over
            // another of its children still counts.
            if (under && under == press.get()) {
                std::string path = UI::PathOf(under);  // before the handlers can rename or move it
                Each<IPointerClickHandler>(under, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
                Input::NotifyClick(path);
                // Iterates over a copy because a listener may add or remove listeners. `press` is
                // tested on each round, as a handler may have destroyed the object.
                auto listeners = clickListeners_;
                for (auto& [lid, fn] : listeners)
                    if (press && fn) fn(press.get());
            }
        }
    }
    if (p.dragging && p.drag) Each<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace engine
