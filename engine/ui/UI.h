#pragma once
// Driving and reading screens without a window (tests, input scripts): find
// elements by name or path, tap and drag them through the same routing real
// touches take (so an overlay in front still swallows the tap), and read
// their state.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class UI {
public:
    // An active element by name or path ("Canvas/Menu/ButtonPlay"), as
    // GameObject::Find.
    static GameObject* Find(std::string_view nameOrPath);
    template <class T>
    static T* Find(std::string_view nameOrPath) {
        GameObject* go = Find(nameOrPath);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // "Root/Child/Grandchild".
    static std::string PathOf(const GameObject* go);

    // Taps the element's centre. True when the click reached that element
    // (or the control it is part of); false, with a log line naming what was
    // in the way, when it did not.
    static bool Click(std::string_view nameOrPath);
    // Taps a screen point (pixels, origin bottom-left); the element that took
    // the click, or nullptr.
    static GameObject* ClickAt(Vector2 screen);
    // Presses the element's centre, moves by `delta` screen pixels in `steps`
    // moves, and releases. False when there is no such element.
    static bool Drag(std::string_view nameOrPath, Vector2 delta, int steps = 8);
    static void DragAt(Vector2 from, Vector2 delta, int steps = 8);
    // Holds a press on the element (a fire button, the joystick) until Release.
    static bool Press(std::string_view nameOrPath, int pointerId = 9000);
    static void Release(int pointerId = 9000);

    // The topmost element under a screen point, or nullptr.
    static GameObject* Raycast(Vector2 screen);
    // Found and shown.
    static bool IsShown(std::string_view nameOrPath);
    // The Text on the element ("" when none).
    static std::string GetText(std::string_view nameOrPath);
    // Centre of the element on the screen (origin when not found).
    static Vector2 ScreenCenter(std::string_view nameOrPath);
    // Lays every canvas out now (done before every tap and every frame drawn).
    static void UpdateLayout();
};

}  // namespace engine
