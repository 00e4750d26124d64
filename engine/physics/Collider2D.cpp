/*
 * Links a collider's settings to its Box2D fixtures through the physics system. Enabling registers
 * it, while disabling or destroying removes it. Changes to offset or density go through
 * ShapeChanged, which marks a registered collider dirty; friction and bounciness are written
 * straight to the live fixtures. Queries that read fixtures_ flush a dirty collider first.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Rejects negative values as well as NaN and infinity; the caller then keeps its old value.
bool FiniteOrLog(float v, const char* what, const Collider2D* c) {
    if (std::isfinite(v) && v >= 0) return true;
    Log::Error(std::string("[Collider2D] ") + what + " must be a number >= 0 on '" + c->name() + "'");
    return false;
}
}  // namespace

Collider2D::~Collider2D() {
    Transform::Unfollow(&follower_);
    // Normally gone already (OnDisable); this covers teardown without it.
    if (registered_ || staticBody_ || !fixtures_.empty())
        if (auto* sys = PhysicsSystem::Instance()) sys->RemoveCollider(this, false);
}

void Collider2D::OnEnable() { PhysicsSystem::Get().AddCollider(this); }

void Collider2D::OnDisable() {
    if (auto* sys = PhysicsSystem::Instance()) sys->RemoveCollider(this, true);
}

void Collider2D::OnDestroy() {
    if (auto* sys = PhysicsSystem::Instance()) sys->RemoveCollider(this, true);
}

// An unregistered collider needs no mark: its setters have already stored the new values.
void Collider2D::ShapeChanged() {
    if (!registered_) return;
    if (auto* sys = PhysicsSystem::Instance()) sys->MarkDirty(this);
}

void Collider2D::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    if (auto* sys = PhysicsSystem::Instance()) sys->TriggerChanged(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::Error("[Collider2D] SetOffset: invalid offset on '" + name() + "'");
        return;
    }
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    if (!FiniteOrLog(density, "density", this) || density == density_) return;
    density_ = density;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    if (!FiniteOrLog(friction, "friction", this) || friction == friction_) return;
    friction_ = friction;
    // Needs no rebuild, unlike density, which goes through ShapeChanged.
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    if (!FiniteOrLog(bounciness, "bounciness", this) || bounciness == bounciness_) return;
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

// attached_ is used only while registered and not dirty; otherwise the body is looked up afresh.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (registered_ && !dirty_) return attached_;
    return PhysicsSystem::ResolveBody(this);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!std::isfinite(worldPoint.x) || !std::isfinite(worldPoint.y)) return false;
    // Without this, a setter called earlier in the frame would be tested against the old fixtures.
    if (auto* sys = PhysicsSystem::Instance(); sys && dirty_) sys->FlushDirty();
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

// World-space box around all fixtures, or an empty Rect when there are none.
Rect Collider2D::bounds() const {
    if (auto* sys = PhysicsSystem::Instance(); sys && dirty_) sys->FlushDirty();
    if (fixtures_.empty()) return {};
    b2AABB box;
    // A default b2AABB is uninitialised, so the first box is copied rather than combined.
    bool first = true;
    for (b2Fixture* f : fixtures_) {
        b2AABB one;
        f->GetShape()->ComputeAABB(&one, f->GetBody()->GetTransform(), 0);
        if (first)
            box = one;
        else
            box.Combine(one);
        first = false;
    }
    // Corners to origin and extent: (1, 2) and (4, 3) become {1, 2, 3, 1}.
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

}  // namespace engine
