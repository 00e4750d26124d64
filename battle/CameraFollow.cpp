/*
 * Each LateUpdate either slides the camera sideways to a new zone or eases it toward the target
 * within the margins, with any shake applied on top. Awake fills in the missing camera, slow
 * motion and markers, hands the edge markers to the GameController and listens for zone moves.
 * SetCameraSize derives the half-extents from the screen's shape, and InitMargin then places the
 * markers from them. Clamp and the spawn checks depend on those values, so a size has to be set
 * before either gives a meaningful answer; Start does this if nobody has.
 */
#include "battle/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "battle/GameController.h"
#include "battle/SlowMotion.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcherExtension.h"
#include "core/TextFormat.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

REGISTER_COMPONENT(CameraFollow)

void CameraFollow::DeclareFields(engine::Fields<CameraFollow>& f) {
    f.Add("paddingHorizontal", &CameraFollow::paddingHorizontal)
        .Add("paddingVertical", &CameraFollow::paddingVertical)
        .Add("left", &CameraFollow::left)
        .Add("right", &CameraFollow::right)
        .Add("top", &CameraFollow::top)
        .Add("bottom", &CameraFollow::bottom)
        .Add("followSpeed", &CameraFollow::followSpeed)
        .Add("slowMotion", &CameraFollow::slowMotion)
        .Add("pointAirSpawnLeft", &CameraFollow::pointAirSpawnLeft)
        .Add("pointAirSpawnRight", &CameraFollow::pointAirSpawnRight)
        .Add("patrolPoints", &CameraFollow::patrolPoints)
        .Add("layerCheckSpawnGroundEnemy", &CameraFollow::layerCheckSpawnGroundEnemy)
        .Add("_camera", &CameraFollow::_camera)
        .Add("marginLeft", &CameraFollow::marginLeft)
        .Add("marginRight", &CameraFollow::marginRight)
        .Add("marginTop", &CameraFollow::marginTop)
        .Add("marginBottom", &CameraFollow::marginBottom);
}

CameraFollow* CameraFollow::Find() {
    // The registered singleton wins; the cached search below serves a camera that has not been
    // registered as one.
    if (Exists()) return Instance();
    // Every bullet asks every frame: the world is searched again only when
    // the camera last found is no longer the one a search would find (it is
    // gone, off, or not the only camera).
    static engine::Ref<CameraFollow> found;
    // live_ counts disabled cameras too, so while two exist this shortcut is skipped and every
    // call searches again.
    if (CameraFollow* c = found.get(); c && live_ == 1 && !c->destroyed() && c->enabled() &&
                                       !c->gameObject()->destroyRequested() && c->gameObject()->activeInHierarchy())
        return c;
    found = engine::World::Get().FindObjectOfType<CameraFollow>();
    return found.get();
}

engine::Transform* CameraFollow::PlayerTransform() const {
    // Never creates a battle root: a camera outside a battle has no player.
    GameController* gc =
        GameController::Exists() ? GameController::Instance() : engine::World::Get().FindObjectOfType<GameController>();
    BaseUnit* p = gc ? gc->Player() : nullptr;
    return p ? p->transform() : nullptr;
}

// With no player this gives the camera's own x, so a zone move requested then has no distance to
// cover and ends on the next LateUpdate, still posting ClearZone.
float CameraFollow::PlayerX() const {
    engine::Transform* p = PlayerTransform();
    return p ? p->position().x : transform()->position().x;
}

// Creates a child of the camera only when the slot is empty, so markers assigned by the scene are
// kept. InitMargin goes through here as well and can therefore run before Awake.
engine::Transform* CameraFollow::Marker(engine::Ref<engine::Transform>& slot, const char* name) {
    if (!slot) slot = engine::GameObject::Create(name, transform())->transform();
    return slot.get();
}

void CameraFollow::Awake() {
    // A camera made without its scene settings still has everything it hands out.
    if (!_camera) _camera = GetComponent<engine::Camera>();
    if (!_camera) _camera = gameObject()->AddComponent<engine::Camera>();
    if (!slowMotion) slowMotion = GetComponent<SlowMotion>();
    if (!slowMotion) slowMotion = gameObject()->AddComponent<SlowMotion>();
    Marker(left, "Left");
    Marker(right, "Right");
    Marker(top, "Top");
    Marker(bottom, "Bottom");
    Marker(pointAirSpawnLeft, "Air Spawn Left");
    Marker(pointAirSpawnRight, "Air Spawn Right");
    // The air points ride with the camera, like the edge markers.
    for (auto* p : {pointAirSpawnLeft.get(), pointAirSpawnRight.get()})
        if (p->parent() != transform()) p->SetParent(transform(), true);
    // Everything that asks what is on screen reads these markers.
    GameController* gc =
        GameController::Exists() ? GameController::Instance() : engine::World::Get().FindObjectOfType<GameController>();
    if (gc) gc->SetViewEdges(left.get(), right.get(), top.get(), bottom.get());
    // The destination is the player's x at the moment of the event; the player walking on during
    // the slide does not move it.
    EventDispatcherExtension::RegisterListener<int>(this, EventID::MoveCameraToNewZone,
                                                    [this](engine::Component*, int& zoneId) {
                                                        flagMoveToNewZone = true;
                                                        tmpZoneId = zoneId;
                                                        nextZoneX = PlayerX();
                                                    });
}

void CameraFollow::Start() {
    // Zero extents mean no size has been set yet. A size chosen before Start is kept, together
    // with the markers already placed for it.
    if (horzExtent == 0 && vertExtent == 0) SetCameraSize(GetCameraSize());
}

// Size is half the view's height in world units. At 1920 by 1080 a size of 4 gives vertExtent 4
// and horzExtent 4 * 1920 / 1080, about 7.11. A screen height of zero falls back to a square view
// instead of dividing by it.
void CameraFollow::SetCameraSize(float size) {
    if (_camera) _camera->orthographicSize = size;
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    horzExtent = h > 0 ? size * w / h : size;
    vertExtent = size;
    // Comes last because InitMargin reads both the camera's new size and horzExtent.
    InitMargin();
}

float CameraFollow::GetCameraSize() const { return _camera ? _camera->orthographicSize : 0.0f; }

void CameraFollow::SetInitialPoint(engine::Transform* point) {
    if (!point) {
        DebugCustom::Log("Initial point map NULL");
        return;
    }
    engine::Vector3 p = point->position();
    transform()->SetPosition({p.x, p.y, kCameraZ});
}

// A new shake replaces the one in progress, even a stronger one. AddShake(0.5, 0.3) fades at about
// 1.67 units per second and so ends after 0.3 seconds; with a duration of zero or less the fade
// takes one second.
void CameraFollow::AddShake(float amount, float duration) {
    shakeAmount = amount;
    shakeDelta = duration > 0 ? amount / duration : amount;
}

void CameraFollow::ResetCameraToPlayer() {
    flagSlowMotion = false;
    // Without a player the previous target stays in place.
    if (engine::Transform* p = PlayerTransform()) target = p;
    if (_camera) _camera->orthographicSize = 4;
}

// Positions are local to the camera, so this is needed after a size change but not after a move.
void CameraFollow::InitMargin() {
    DebugCustom::Log(TextFormat::Format("INIT MARGIN CAMERA {0} * {1} * {2} * {3}", marginTop, marginBottom, marginLeft,
                                        marginRight));
    const float size = GetCameraSize();
    Marker(top, "Top")->SetLocalPosition({0, size, 0});
    Marker(bottom, "Bottom")->SetLocalPosition({0, -size, 0});
    Marker(right, "Right")->SetLocalPosition({horzExtent, 0, 0});
    Marker(left, "Left")->SetLocalPosition({-horzExtent, 0, 0});
    // Both air points sit 2 units outside the view's upper corners, mirrored
    // about the camera's centre so they follow the view wherever it is.
    const float ax = -horzExtent - 2;
    // With size 4 and horzExtent 7 the left air point is at (-9, 2) and the right one at (9, 2),
    // relative to the camera.
    const float ay = size - 2;
    Marker(pointAirSpawnLeft, "Air Spawn Left")->SetLocalPosition({ax, ay, 0});
    Marker(pointAirSpawnRight, "Air Spawn Right")->SetLocalPosition({-ax, ay, 0});
}

// Limits the camera's centre so that the view's borders stay inside the margins: with marginLeft 0
// and horzExtent 7, an x of 3 becomes 7. If the margins are closer together than the view is wide
// or tall, the later test decides, so the right and bottom margins win.
engine::Vector3 CameraFollow::Clamp(float x, float y) const {
    if (x - horzExtent < marginLeft) x = marginLeft + horzExtent;
    if (x + horzExtent > marginRight) x = marginRight - horzExtent;
    if (y + vertExtent > marginTop) y = marginTop - vertExtent;
    if (y - vertExtent < marginBottom) y = marginBottom + vertExtent;
    return {x, y, kCameraZ};
}

void CameraFollow::LateUpdate() {
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime;
    // A zone slide takes over the whole frame: following, margins and shake all wait until it
    // ends, and a pending shake keeps its strength meanwhile.
    if (flagMoveToNewZone) {
        engine::Vector3 p = t->position();
        const float step = kZoneSlideSpeed * dt;
        // The last step lands exactly on nextZoneX, which is what makes the equality test below
        // reliable. At 10 units per second and a 0.02 second frame, anything within 0.2 units
        // snaps.
        if (std::fabs(nextZoneX - p.x) <= step)
            p.x = nextZoneX;
        else
            p.x += nextZoneX > p.x ? step : -step;
        t->SetPosition(p);
        if (p.x == nextZoneX) {
            // Cleared before posting, so a listener that asks for another zone move right away
            // does not have its request wiped.
            flagMoveToNewZone = false;
            EventDispatcherExtension::PostEvent(this, EventID::ClearZone, tmpZoneId);
        }
        return;
    }
    if (!target) return;
    const engine::Vector3 tp = target->position();
    const engine::Vector3 want = Clamp(tp.x + paddingHorizontal, tp.y + paddingVertical);
    const engine::Vector3 from = t->position();
    // The share of the remaining distance covered this frame. At speed 20 a 1/60 second frame
    // covers a third; from 0.05 seconds up the share is capped at 1, so a long frame cannot
    // overshoot.
    const float k = std::clamp(followSpeed * dt, 0.0f, 1.0f);
    t->SetPosition({from.x + (want.x - from.x) * k, from.y + (want.y - from.y) * k, kCameraZ});
    if (shakeAmount != 0) {
        // Fades before it is used and stops at zero, so the final shaking frame has no offset.
        shakeAmount = std::max(0.0f, shakeAmount - shakeDelta * dt);
        const float ox = engine::Random::Range(-shakeAmount, shakeAmount);
        const float oy = engine::Random::Range(-shakeAmount, shakeAmount);
        // Replaces the eased position set above: while shaking, the camera jitters around the
        // clamped target itself. The offset goes through Clamp too, so a shake cannot show what
        // lies beyond the margins.
        t->SetPosition(Clamp(tp.x + paddingHorizontal + ox, tp.y + paddingVertical + oy));
    }
}

bool CameraFollow::CanSpawnGround(engine::Transform* edge, float side, engine::Vector2& point) {
    const engine::Vector3 e = edge->position();
    point = {e.x + side * 2, e.y};
    const bool clear = !engine::Physics2D::Linecast(point, {e.x, e.y}, layerCheckSpawnGroundEnemy).collider;
    const bool ground = static_cast<bool>(
        engine::Physics2D::Linecast(point, {point.x, point.y - 3}, layerCheckSpawnGroundEnemy).collider);
    return clear && ground;
}

bool CameraFollow::IsCanSpawnGroundEnemyFromLeft() {
    return CanSpawnGround(Marker(left, "Left"), -1, pointGroundSpawnLeft);
}

bool CameraFollow::IsCanSpawnGroundEnemyFromRight() {
    return CanSpawnGround(Marker(right, "Right"), 1, pointGroundSpawnRight);
}

// Moves the index before reading, so a caller starting at -1 gets point 0, and with three points 2
// wraps to 0. With no points the index is left alone and the camera's position is returned.
engine::Vector2 CameraFollow::GetNextDestination(int& indexMove) const {
    if (patrolPoints.empty()) return {transform()->position().x, transform()->position().y};
    indexMove = indexMove + 1;
    if (indexMove < 0 || indexMove >= static_cast<int>(patrolPoints.size())) indexMove = 0;
    const auto& p = patrolPoints[static_cast<size_t>(indexMove)];
    // An empty slot also yields the camera's position, but the index has already advanced, so the
    // next call goes on to the following point.
    if (!p) return {transform()->position().x, transform()->position().y};
    const engine::Vector3 v = p->position();
    return {v.x, v.y};
}
