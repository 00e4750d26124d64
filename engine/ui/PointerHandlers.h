#pragma once
// What UI components implement to take touches and the mouse. A press goes to
// the topmost element under the pointer; the handlers are looked for on that
// element and then up its parents, the first one found takes the event (so a
// text on a button clicks the button, and an overlay without handlers
// swallows the press).
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;          // -1 = the mouse, else the finger
    Vector2 position;           // screen pixels, origin bottom-left
    Vector2 pressPosition;      // where the press began
    Vector2 delta;              // movement since the last event
    GameObject* hit = nullptr;  // topmost element under the pointer at the press
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

// A click: pressed and released over the same handler without dragging.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) {}
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData& e) {}
    // Screen pixels the pointer must move before the drag begins.
    virtual float DragThreshold() const { return 10; }
};

// A component that catches pointers over its rectangle without drawing
// anything (scroll lists, joysticks).
class IRaycastArea {
public:
    virtual ~IRaycastArea() = default;
    virtual bool CatchesPointers() const = 0;
};

// A component that clips its children to its rectangle (masks, scroll lists).
class IClipper {
public:
    virtual ~IClipper() = default;
    virtual bool ClipsChildren() const = 0;
    // Whether the object's own graphic is still drawn.
    virtual bool ShowsOwnGraphic() const { return true; }
};

}  // namespace engine
