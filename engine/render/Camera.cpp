/*
 * Converts between world units and screen pixels for an orthographic view, and keeps the list of
 * live cameras from which the main one is picked. The constructor puts a camera on that list and
 * the destructor takes it off, so its raw pointers stay valid. The conversions read just the
 * transform's position, so rotating the camera does not turn the view.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
// Never destroyed: objects still alive at exit (no Engine::Shutdown) are
// destroyed among the statics and take themselves off this list then.
std::vector<Camera*>& Cameras() {
    static auto* v = new std::vector<Camera*>;
    return *v;
}
}  // namespace

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras()) {
        // Cameras are listed from their constructor, so one may be met here before it has a game
        // object.
        if (!c->gameObject() || c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() {
    return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 16.0f / 9.0f;
}

float Camera::pixelsPerUnit() const {
    // The floor keeps the scale finite for a zero or negative size. A size of 5 on a screen 720
    // high gives 72 pixels per unit.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return static_cast<float>(Screen::height) / (2.0f * size);
}

Rect Camera::viewRect() const {
    Vector3 p = transform()->position();
    float hw = halfWidth(), hh = halfHeight();
    return {p.x - hw, p.y - hh, 2 * hw, 2 * hh};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 p = transform()->position();
    float ppu = pixelsPerUnit();
    return {(world.x - p.x) * ppu + Screen::width * 0.5f, (world.y - p.y) * ppu + Screen::height * 0.5f};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 p = transform()->position();
    float ppu = pixelsPerUnit();
    return {(screen.x - Screen::width * 0.5f) / ppu + p.x, (screen.y - Screen::height * 0.5f) / ppu + p.y,
            p.z + screen.z};
}

Vector2 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector2 s = WorldToScreenPoint(world);
    return {s.x / std::max(1, Screen::width), s.y / std::max(1, Screen::height)};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return ScreenToWorldPoint({v.x * Screen::width, v.y * Screen::height, v.z});
}

// Cameras list themselves for their whole life; lookups skip the inactive ones.
Camera::Camera() {
    Cameras().push_back(this);
    RenderSystem::Install();
}

Camera::~Camera() {
    auto& v = Cameras();
    // Erasing keeps the others in creation order, which decides the fallback in main().
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

}  // namespace engine
