/*
 * Sends made-up presses, moves and releases through the EventSystem and reports what they reached.
 * Click, Drag and Press look an object up, bring the layout up to date and aim at its screen
 * centre; ClickAt and DragAt then perform the whole gesture with one fixed pointer id. Press and
 * Release split a gesture in two, so both need the same id.
 */
#include "engine/ui/UI.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Differs from the default id of Press and Release, so a tap or drag does not reuse a pointer held
// under that id.
constexpr int kTapPointer = 9100;

// Accepts an ancestor in either direction: a click aimed at a label may be taken by the button
// around it, or the other way round. Siblings do not count.
bool Related(const GameObject* a, const GameObject* b) {
    return a == b || a->transform()->IsChildOf(b->transform()) || b->transform()->IsChildOf(a->transform());
}
}  // namespace

GameObject* UI::Find(std::string_view nameOrPath) { return GameObject::Find(nameOrPath); }

std::string UI::PathOf(const GameObject* go) {
    if (!go) return {};
    std::vector<const std::string*> names;
    // Names are gathered from the object up to the root, then joined backwards: Play, Menu, Canvas
    // becomes "Canvas/Menu/Play".
    for (Transform* t = go->transform(); t; t = t->parent()) names.push_back(&t->gameObject()->name);
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += **it;
    }
    return out;
}

// Asked for by name: laid out anew, whatever was written directly since.
void UI::UpdateLayout() {
    Canvas::MarkLayoutChanged();
    Canvas::UpdateAllLayouts();
}

GameObject* UI::Raycast(Vector2 screen) {
    UpdateLayout();
    return Canvas::Raycast(screen);
}

GameObject* UI::ClickAt(Vector2 screen) {
    EventSystem& es = EventSystem::Get();
    EventSystem::Install();
    Ref<GameObject> took;
    // The listener writes to the local `took` by reference, so it must be removed before this
    // function returns. If it runs more than once, the last object stays.
    int id = es.AddClickListener([&](GameObject* go) { took = go; });
    es.PointerDown(kTapPointer, screen);
    es.PointerUp(kTapPointer, screen);
    es.RemoveClickListener(id);
    return took.get();
}

Vector2 UI::ScreenCenter(std::string_view nameOrPath) {
    GameObject* go = Find(nameOrPath);
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return {};
    UpdateLayout();
    return rt->screenCenter();
}

bool UI::Click(std::string_view nameOrPath) {
    std::string name(nameOrPath);
    GameObject* go = Find(nameOrPath);
    if (!go) {
        Log::Warning("[UI] Click found no shown element=" + name);
        return false;
    }
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) {
        Log::Warning("[UI] Click on an object that is not a UI element=" + name);
        return false;
    }
    UpdateLayout();
    Ref<GameObject> target(go);
    Vector2 at = rt->screenCenter();
    GameObject* top = Canvas::Raycast(at);
    // The path is built before the tap because click handlers may rename, move or destroy the
    // object, and `top` is a plain pointer.
    std::string topPath = top ? PathOf(top) : std::string("nothing");
    GameObject* took = ClickAt(at);
    if (took && target && Related(took, target.get())) return true;
    if (took)
        Log::Warning("[UI] Click on " + name + " went to " + PathOf(took));
    else
        Log::Warning("[UI] Click on " + name + " did not reach it (under the pointer: " + topPath + ")");
    return false;
}

void UI::DragAt(Vector2 from, Vector2 delta, int steps) {
    EventSystem& es = EventSystem::Get();
    EventSystem::Install();
    // At least one step, which avoids dividing by zero and ensures a move between press and
    // release.
    steps = steps < 1 ? 1 : steps;
    es.PointerDown(kTapPointer, from);
    // Each position is worked out from the start point, so rounding does not add up: a delta of 80
    // in 8 steps visits 10, 20 and so on up to 80.
    for (int i = 1; i <= steps; ++i) es.PointerMove(kTapPointer, from + delta * (static_cast<float>(i) / steps));
    es.PointerUp(kTapPointer, from + delta);
}

bool UI::Drag(std::string_view nameOrPath, Vector2 delta, int steps) {
    GameObject* go = Find(nameOrPath);
    if (!go || !go->GetComponent<RectTransform>()) {
        Log::Warning("[UI] Drag found no shown element=" + std::string(nameOrPath));
        return false;
    }
    DragAt(ScreenCenter(nameOrPath), delta, steps);
    return true;
}

bool UI::Press(std::string_view nameOrPath, int pointerId) {
    GameObject* go = Find(nameOrPath);
    if (!go || !go->GetComponent<RectTransform>()) {
        Log::Warning("[UI] Press found no shown element=" + std::string(nameOrPath));
        return false;
    }
    EventSystem::Install();
    EventSystem::Get().PointerDown(pointerId, ScreenCenter(nameOrPath));
    return true;
}

void UI::Release(int pointerId) {
    EventSystem& es = EventSystem::Get();
    // Releases at the position the EventSystem gives for this pointer instead of aiming at the
    // pressed element again.
    es.PointerUp(pointerId, es.PointerPosition(pointerId));
}

bool UI::IsShown(std::string_view nameOrPath) { return Find(nameOrPath) != nullptr; }

std::string UI::GetText(std::string_view nameOrPath) {
    auto* t = Find<Text>(nameOrPath);
    // An empty result can mean no object, no Text on it, or a Text with no content.
    return t ? t->text : std::string();
}

}  // namespace engine
