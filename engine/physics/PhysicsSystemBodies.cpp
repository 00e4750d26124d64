/*
 * Mirrors colliders and rigidbodies into Box2D and carries poses both ways. Colliders that need
 * new shapes are queued by MarkDirty and built by Rebuild when FlushDirty runs, which picks the
 * host body, measures the collider in that body's frame and creates the fixtures. PreStep pushes
 * changed transforms into Box2D, and WriteBack pulls solved poses out. Both sides record transform
 * versions, so a pose written here is not mistaken for a move made by game code. Box2D recomputes
 * mass by its own rules when fixtures or body types change, so the paths that change them end in
 * ApplyMass.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody2D.h"

// PhysicsSystem: colliders and bodies, their Box2D bodies and fixtures, and
// keeping them in step with the transforms.

namespace engine {

using namespace physics_internal;

namespace {

struct Pose {
    Vector2 p;
    float angle = 0;  // radians
};

// Position and rotation of a transform (its scale goes into the shapes).
bool PoseOf(const Transform* t, Pose& out) {
    Vector3 p = t->position();
    float a = t->rotation() * Mathf::Deg2Rad;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(a)) return false;
    out = {{p.x, p.y}, a};
    return true;
}

// World -> body frame of a body, from its transform (no trigonometry).
Affine2D ToFrame(const b2Body* b) {
    // The inverse of the body's transform: turn back by the angle, after taking off the position.
    // For a body at (2, 0) turned 90 degrees, c = 0 and s = 1, so the offset is (0, 2) and the
    // world point (2, 3) becomes (3, 0), three units along the body's own x axis.
    const b2Transform& xf = b->GetTransform();
    float c = xf.q.c, s = xf.q.s;
    return {c, -s, s, c, -(c * xf.p.x + s * xf.p.y), s * xf.p.x - c * xf.p.y};
}

// Absolute tolerance per entry, wide enough to absorb the rounding of recomputing the product
// after a body moved. A NaN entry compares false, so it counts as changed.
bool NearlySame(const Affine2D& x, const Affine2D& y) {
    constexpr float e = 1e-5f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

// `slot` reads and writes an item's index in the list (the items' own field).
template <class T, class Slot>
void SwapRemove(std::vector<T*>& v, T* item, Slot&& slot) {
    // The last item fills the gap, so removal takes constant time but changes the order: taking B
    // out of [A, B, C, D] leaves [A, D, C] with D's slot at 1. The item's own slot is reset last,
    // which also gives the right result when the item was the last one. An item not in the list
    // has slot -1, which fails the range check.
    size_t i = slot(item);
    if (i >= v.size() || v[i] != item) return;
    v[i] = v.back();
    slot(v[i]) = i;
    v.pop_back();
    slot(item) = static_cast<size_t>(-1);
}

// Turns a collider's shapes into fixtures on its host body.
class FixtureSink final : public ColliderShapeSink {
public:
    FixtureSink(Collider2D* c, b2Body* body, std::vector<b2Fixture*>& out, float density, float friction,
                float bounciness, bool sensor)
        : body_(body), out_(out) {
        // Bad material values fall to 0 here, in the fixture definition; the collider's own fields
        // keep what was set.
        def_.density = std::isfinite(density) && density >= 0 ? density : 0;
        def_.friction = std::isfinite(friction) && friction >= 0 ? friction : 0;
        def_.restitution = std::isfinite(bounciness) && bounciness >= 0 ? bounciness : 0;
        def_.isSensor = sensor;
        // ColliderOf reads this pointer back from a fixture.
        def_.userData.pointer = reinterpret_cast<uintptr_t>(c);
    }
    int offered = 0;
    int dropped = 0;

    void Polygon(const Vector2* pts, int n) override {
        ++offered;
        // This check has to come before the copy, since v holds b2_maxPolygonVertices points and
        // no more.
        if (n < 3 || n > b2_maxPolygonVertices) return Drop();
        b2Vec2 v[b2_maxPolygonVertices];
        for (int i = 0; i < n; ++i) {
            if (!Finite(pts[i])) return Drop();
            v[i] = ToB2(pts[i]);
        }
        // Box2D welds corners closer than half a slop and refuses slivers.
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (b2DistanceSquared(v[i], v[j]) < b2_linearSlop * b2_linearSlop) return Drop();
        // The cross products add up to twice the signed area: a unit square gives 0 + 1 + 1 + 0 =
        // 2, halved to 1. The absolute value accepts either winding, as Set builds its own
        // counter-clockwise hull.
        float area = 0;
        for (int i = 0; i < n; ++i) area += b2Cross(v[i], v[(i + 1) % n]);
        if (std::fabs(area) * 0.5f < 1e-6f) return Drop();
        b2PolygonShape s;
        s.Set(v, n);
        Create(s);
    }
    void Circle(Vector2 center, float radius) override {
        ++offered;
        if (!Finite(center) || !std::isfinite(radius) || radius <= b2_linearSlop * 0.5f) return Drop();
        b2CircleShape s;
        s.m_p = ToB2(center);
        s.m_radius = radius;
        Create(s);
    }
    void Segment(Vector2 a, Vector2 b) override {
        ++offered;
        if (!Finite(a) || !Finite(b) || (b - a).Magnitude() < b2_linearSlop) return Drop();
        b2EdgeShape s;
        s.SetTwoSided(ToB2(a), ToB2(b));
        Create(s);
    }

private:
    void Drop() { ++dropped; }
    void Create(const b2Shape& s) {
        // The shape lives on the caller's stack. CreateFixture clones it, so the pointer in def_
        // matters just for the length of this call.
        def_.shape = &s;
        if (b2Fixture* f = body_->CreateFixture(&def_)) out_.push_back(f);
    }
    b2Body* body_;
    std::vector<b2Fixture*>& out_;
    b2FixtureDef def_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Sync with the transforms

void PhysicsSystem::SyncTransforms() {
    if (s_->world) PreStep();
}

void PhysicsSystem::PreStep() {
    auto& s = *s_;
    // New and reshaped colliders go first: the loop over changed colliders skips those without a
    // host, and Rebuild records the transform version, so a collider built here is not examined a
    // second time for the same change.
    FlushDirty();
    // Only what changed is looked at, in the order of the system's lists (as
    // a scan of them would meet it: Box2D finds contacts in the order bodies
    // are moved).
    Transform::TakeChanged(s.changed);
    s.changedBodies.clear();
    s.changedColliders.clear();
    for (TransformFollower* f : s.changed) {
        if (!f) continue;
        if (f->kind == kBodyFollower)
            s.changedBodies.push_back(static_cast<Rigidbody2D*>(f->owner));
        else if (f->kind == kColliderFollower)
            s.changedColliders.push_back(static_cast<Collider2D*>(f->owner));
    }
    s.changed.clear();
    std::sort(s.changedBodies.begin(), s.changedBodies.end(),
              [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->slot_ < y->slot_; });
    std::sort(s.changedColliders.begin(), s.changedColliders.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->slot_ < y->slot_; });
    // Bodies move before their colliders are looked at. The colliders are measured against the
    // body's frame, and with the body still at its old pose each one it carries would seem to have
    // shifted and be rebuilt.
    for (Rigidbody2D* rb : s.changedBodies) SyncBody(rb, false);
    bool refiltered = false;
    for (Collider2D* c : s.changedColliders) {
        if (!c->registered_ || !c->host_) continue;
        int layer = c->gameObject()->layer();
        // Tested ahead of the version check, so a layer change is picked up even when the
        // transform itself did not move.
        if (layer != c->layer_) {
            c->layer_ = layer;
            for (b2Fixture* f : c->fixtures_) f->Refilter();
            refiltered = true;
        }
        Transform* t = c->transform();
        if (t->version() == c->syncedVersion_) continue;
        c->syncedVersion_ = t->version();
        if (t->parent() != c->parent_) {  // re-parented: maybe onto another body
            Rebuild(c);
            continue;
        }
        b2Body* frameBody = nullptr;
        if (c->staticBody_) {
            Pose pose;
            if (!PoseOf(t, pose)) continue;
            b2Body* b = c->staticBody_;
            // The comparison is exact: a static body is left alone, and its neighbours asleep,
            // unless its pose really differs.
            if (b->GetPosition() != ToB2(pose.p) || b->GetAngle() != pose.angle) {
                // What rested on it must notice it left; what it lands in, that it came.
                for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) e->other->SetAwake(true);
                b->SetTransform(ToB2(pose.p), pose.angle);
                WakeAround(c);
            }
            frameBody = b;
        } else if (c->attached_ && c->attached_->body_) {
            frameBody = c->attached_->body_;
        } else {
            continue;
        }
        // Scale changes and colliders moved on their body reshape.
        Affine2D toBody = ToFrame(frameBody) * t->localToWorld();
        if (!NearlySame(toBody, c->toBody_)) Rebuild(c);
    }
    FlushDirty();  // shapes that a rebuild above sent to another body
    // Pairs a refilter allows are looked for at the start of this step, not
    // at its end (moving a body, even the empty anchor, asks Box2D for that).
    if (refiltered || s.refiltered) s.anchor->SetTransform(s.anchor->GetPosition(), 0);
    s.refiltered = false;
    // Kinematic bodies' trigger carriers copy their motion.
    if (s.carried.size() > 1)
        std::sort(s.carried.begin(), s.carried.end(),
                  [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->slot_ < y->slot_; });
    // Runs after all body moves and rebuilds, so the carrier takes the final pose. It is dynamic
    // to Box2D, and the copied velocities make it travel alongside its body during the step.
    for (Rigidbody2D* rb : s.carried) {
        b2Body* carrier = rb->carrier_;
        if (!carrier) continue;
        b2Body* b = rb->body_;
        if (carrier->IsEnabled() != b->IsEnabled()) carrier->SetEnabled(b->IsEnabled());
        if (carrier->GetPosition() != b->GetPosition() || carrier->GetAngle() != b->GetAngle())
            carrier->SetTransform(b->GetPosition(), b->GetAngle());
        carrier->SetLinearVelocity(b->GetLinearVelocity());
        carrier->SetAngularVelocity(b->GetAngularVelocity());
    }
}

// Copies solved poses into the transforms. A body whose pose equals the last one written is
// skipped, so sleeping bodies cause no transform changes.
void PhysicsSystem::WriteBack() {
    auto& s = *s_;
    for (Rigidbody2D* rb : s.bodies) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        b2Vec2 p = b->GetPosition();
        float a = b->GetAngle();
        if (p.x == rb->writtenPosition_.x && p.y == rb->writtenPosition_.y && a == rb->writtenAngle_) continue;
        Transform* t = rb->transform();
        // Box2D has no depth, so the transform keeps its own z.
        t->SetPosition({p.x, p.y, t->position().z});
        // An unchanged angle is not written, which spares the rotation a needless trip through
        // radians and back.
        if (a != rb->writtenAngle_) t->SetRotation(a * Mathf::Rad2Deg);
        rb->writtenPosition_ = FromB2(p);
        rb->writtenAngle_ = a;
        // Taken after the writes above, so the next PreStep sees a matching version and does not
        // push this pose back into Box2D.
        rb->syncedVersion_ = t->version();
        // The body carried its colliders along: their shapes still fit.
        for (Collider2D* c : rb->colliders_) c->syncedVersion_ = c->transform()->version();
    }
}

// ---------------------------------------------------------------------------
// Colliders

Rigidbody2D* PhysicsSystem::ResolveBody(const Collider2D* c) {
    // The search starts at the collider's own object and goes up, so the nearest Rigidbody2D wins.
    // It need not be enabled: Rebuild makes its Box2D body, disabled if it is not simulating.
    for (Transform* t = c->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

void PhysicsSystem::AddCollider(Collider2D* c) {
    // Registers and queues the collider; no fixture exists until the next FlushDirty.
    if (c->registered_) return;
    c->registered_ = true;
    c->slot_ = s_->colliders.size();
    s_->colliders.push_back(c);
    ++s_->colliderSetVersion;
    c->follower_.owner = c;
    c->follower_.kind = kColliderFollower;
    c->transform()->Follow(&c->follower_);
    MarkDirty(c);
}

void PhysicsSystem::RemoveCollider(Collider2D* c, bool notify) {
    if (!c->registered_) return;
    // Contacts are ended while the collider still has its fixtures and its attached body; the
    // detach below clears both. With notify false the exits are not delivered from here.
    EndProvisional(c, nullptr);
    DetachFixtures(c, false);
    if (c->staticBody_) {
        FreeBody(c->staticBody_);
        c->staticBody_ = nullptr;
    }
    SwapRemove(s_->colliders, c, [](Collider2D* x) -> size_t& { return x->slot_; });
    ++s_->colliderSetVersion;
    Transform::Unfollow(&c->follower_);
    c->registered_ = false;
    c->dirty_ = false;
    if (notify) Dispatch(false);
}

void PhysicsSystem::MarkDirty(Collider2D* c) {
    // The flag keeps a collider from being queued twice, however many of its properties change
    // before the flush.
    if (!c->registered_ || c->dirty_) return;
    c->dirty_ = true;
    s_->dirty.emplace_back(c);
}

void PhysicsSystem::FlushDirty() {
    auto& s = *s_;
    if (s.dirty.empty()) return;
    // Walks by index because Rebuild can append to this same list, when a first solid shape sends
    // a body's triggers to its carrier. Appending may reallocate the vector, which would break
    // iterators. Those late entries are handled in this same pass.
    for (size_t i = 0; i < s.dirty.size(); ++i) {
        Collider2D* c = s.dirty[i].get();
        if (!c || !c->dirty_) continue;
        // Cleared before the rebuild, so the collider can be queued again from inside it.
        c->dirty_ = false;
        if (c->registered_) Rebuild(c);
    }
    s.dirty.clear();
}

// Takes the collider's fixtures off their body and unhooks it from its Rigidbody2D. With
// keepContacts the ends Box2D reports meanwhile are provisional, so a pair that touches again
// after a reshape need not see an exit and a new enter.
void PhysicsSystem::DetachFixtures(Collider2D* c, bool keepContacts) {
    auto& s = *s_;
    if (keepContacts) ++s.keepContacts;
    for (b2Fixture* f : c->fixtures_) f->GetBody()->DestroyFixture(f);
    if (keepContacts) --s.keepContacts;
    c->fixtures_.clear();
    c->host_ = nullptr;
    if (Rigidbody2D* old = c->attached_) {
        auto& list = old->colliders_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        c->attached_ = nullptr;
        // Destroying a fixture with density makes Box2D recompute the body's mass from its own
        // fixtures, so the wanted mass is set again afterwards.
        ApplyMass(old);
        DropCarrierIfUnused(old);
    }
}

// Builds the collider's fixtures from nothing: detach, find the host, measure, create. The
// transform state it was built from is recorded on the collider, and PreStep compares against that
// record to decide whether the next change needs another rebuild.
void PhysicsSystem::Rebuild(Collider2D* c) {
    auto& s = *s_;
    DetachFixtures(c, true);
    Rigidbody2D* rb = ResolveBody(c);
    b2Body* host = nullptr;
    Affine2D frame;  // world -> the body's frame
    if (rb) {
        EnsureBody(rb);
        // The body must stand at its transform's current pose before the frame is read, or the
        // shapes would be baked in with the wrong offset.
        SyncBody(rb, false);
        host = HostFor(rb, c->isTrigger_);
        // Taken from the main body even when the host is the carrier, because the two share one
        // pose.
        frame = ToFrame(rb->body_);
        if (c->staticBody_) {
            FreeBody(c->staticBody_);
            c->staticBody_ = nullptr;
        }
        c->attached_ = rb;
        rb->colliders_.push_back(c);
    } else {
        Pose pose;
        if (!PoseOf(c->transform(), pose)) {
            Log::Warning("[Physics2D] Collider on '" + c->name() + "' has no valid position; left out");
            // Falls back to the origin with no rotation, so that the static body still gets finite
            // coordinates.
            pose = {};
        }
        if (!c->staticBody_) {
            b2BodyDef d;
            d.type = b2_staticBody;
            d.position = ToB2(pose.p);
            d.angle = pose.angle;
            c->staticBody_ = s.world->CreateBody(&d);
        } else if (c->staticBody_->GetPosition() != ToB2(pose.p) || c->staticBody_->GetAngle() != pose.angle) {
            c->staticBody_->SetTransform(ToB2(pose.p), pose.angle);
        }
        host = c->staticBody_;
        frame = ToFrame(host);
    }
    c->host_ = host;
    c->parent_ = c->transform()->parent();
    c->toBody_ = frame * c->transform()->localToWorld();
    c->syncedVersion_ = c->transform()->version();
    c->layer_ = c->gameObject()->layer();
    FixtureSink sink(c, host, c->fixtures_, c->density_, c->friction_, c->bounciness_, c->isTrigger_);
    c->BuildShapes(c->toBody_, sink);
    if (sink.dropped > 0)
        Log::Warning("[Physics2D] " + std::string(c->TypeName()) + " on '" + c->name() +
                     "': " + std::to_string(sink.dropped) + " of " + std::to_string(sink.offered) +
                     " shapes too small or invalid, left out");
    if (rb) {
        // Comes after the shapes exist, since mass is summed from fixtures. If each shape was
        // dropped, a carrier just made for this collider is empty and goes again.
        ApplyMass(rb);
        DropCarrierIfUnused(rb);
    }
    WakeAround(c);
}

void PhysicsSystem::TriggerChanged(Collider2D* c) {
    if (!c->registered_) return;
    // Contacts change kind: the old ones end now, the new ones start next step.
    EndProvisional(c, nullptr);
    // The contacts were ended for good above, so the detach does not keep them as provisional.
    DetachFixtures(c, false);
    MarkDirty(c);
    Dispatch(false);
}

// Wakes the bodies near the collider's shapes, so sleepers respond to something that appeared or
// moved. The query works on the broad phase's enlarged boxes and may also wake a close neighbour
// that does not overlap.
void PhysicsSystem::WakeAround(Collider2D* c) {
    if (c->fixtures_.empty() || !c->host_ || !c->host_->IsEnabled()) return;
    b2AABB box;
    for (size_t i = 0; i < c->fixtures_.size(); ++i) {
        b2Fixture* f = c->fixtures_[i];
        b2AABB one;
        f->GetShape()->ComputeAABB(&one, f->GetBody()->GetTransform(), 0);
        // A b2AABB starts uninitialised, so the first shape's box seeds the union instead of being
        // combined into it.
        if (i == 0)
            box = one;
        else
            box.Combine(one);
    }
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    s_->world->QueryAABB(&waker, box);
    if (c->host_ && c->host_->GetType() != b2_staticBody) c->host_->SetAwake(true);
}

// ---------------------------------------------------------------------------
// Bodies

b2Body* PhysicsSystem::EnsureBody(Rigidbody2D* rb) {
    if (rb->body_) return rb->body_;
    auto& s = *s_;
    auto sane = [&](float v, float fallback, bool nonNegative, const char* what) {
        if (std::isfinite(v) && (!nonNegative || v >= 0)) return v;
        Log::Warning(std::string("[Rigidbody2D] Invalid ") + what + " on '" + rb->name() + "'; using " +
                     std::to_string(fallback));
        return fallback;
    };
    rb->drag_ = sane(rb->drag_, 0, true, "drag");
    rb->angularDrag_ = sane(rb->angularDrag_, 0.05f, true, "angularDrag");
    rb->gravityScale_ = sane(rb->gravityScale_, 1, false, "gravityScale");
    // Mass must be above zero, but sane accepts zero when nonNegative is set. Passing -1 makes it
    // fail on purpose, so it logs the warning and returns 1.
    if (!(rb->mass_ > 0) || !std::isfinite(rb->mass_)) rb->mass_ = sane(-1, 1, true, "mass");
    if (!Finite(rb->velocity_)) rb->velocity_ = {};
    if (!std::isfinite(rb->angularVelocity_)) rb->angularVelocity_ = 0;

    Pose pose;
    if (!PoseOf(rb->transform(), pose)) pose = {};
    bool dynamic = rb->bodyType_ == RigidbodyType2D::Dynamic;
    bool kinematic = rb->bodyType_ == RigidbodyType2D::Kinematic;
    // A kinematic body starts out dynamic to Box2D, and HostFor turns it kinematic when the first
    // solid collider arrives.
    rb->standIn_ = kinematic;  // no solid shape yet
    b2BodyDef d;
    d.type = rb->standIn_ ? b2_dynamicBody : ToB2(rb->bodyType_);
    d.position = ToB2(pose.p);
    d.angle = pose.angle;
    if (rb->bodyType_ != RigidbodyType2D::Static) {
        d.linearVelocity = ToB2(rb->velocity_);
        if (!(dynamic && rb->freezeRotation())) d.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
    }
    d.linearDamping = dynamic ? rb->drag_ : 0;
    d.angularDamping = dynamic ? rb->angularDrag_ : 0;
    d.gravityScale = dynamic ? rb->gravityScale_ : 0;
    d.fixedRotation = dynamic && rb->freezeRotation();
    d.allowSleep = !kinematic;
    d.enabled = rb->isSimulating();
    rb->body_ = s.world->CreateBody(&d);
    rb->syncedVersion_ = rb->transform()->version();
    // Recorded as already written, so WriteBack leaves the transform alone until the body has
    // moved.
    rb->writtenPosition_ = pose.p;
    rb->writtenAngle_ = pose.angle;
    rb->slot_ = s.bodies.size();
    s.bodies.push_back(rb);
    rb->follower_.owner = rb;
    rb->follower_.kind = kBodyFollower;
    rb->transform()->Follow(&rb->follower_);
    ApplyConstraints(rb);
    return rb->body_;
}

void PhysicsSystem::EnableBody(Rigidbody2D* rb) {
    if (rb->registered_) return;
    rb->registered_ = true;
    EnsureBody(rb);
    // The body may have been made earlier and moved since, so the pose is pushed regardless of the
    // version.
    SyncBody(rb, true);
    ApplySimulated(rb);
    // Colliders below that were static or on another body join this one.
    auto& found = s_->scratchColliders;
    found.clear();
    rb->gameObject()->GetComponentsInChildren<Collider2D>(found);
    // A collider with a nearer Rigidbody2D in between resolves to that one and stays where it is.
    for (Collider2D* c : found)
        if (c->registered_ && c->attached_ != rb && ResolveBody(c) == rb) MarkDirty(c);
}

// Switches the body off but keeps it, its fixtures and its colliders, so enabling it again needs
// no rebuild. Contacts are ended before SetEnabled(false) removes them from Box2D, and the exits
// go out at the end.
void PhysicsSystem::DisableBody(Rigidbody2D* rb) {
    if (!rb->registered_) return;
    rb->registered_ = false;
    EndProvisional(nullptr, rb);
    if (b2Body* b = rb->body_) {
        b->SetEnabled(false);
        if (rb->carrier_) rb->carrier_->SetEnabled(false);
        // Put away: it comes back at rest.
        b->SetLinearVelocity({0, 0});
        b->SetAngularVelocity(0);
    }
    rb->velocity_ = {};
    rb->angularVelocity_ = 0;
    Dispatch(false);
}

void PhysicsSystem::DestroyBody(Rigidbody2D* rb, bool notify) {
    auto& s = *s_;
    if (rb->registered_) {
        if (notify) DisableBody(rb);
        rb->registered_ = false;
    }
    if (!rb->body_) return;
    // Colliders still on it become static or join another body.
    std::vector<Collider2D*> left = rb->colliders_;
    for (Collider2D* c : left) {
        DetachFixtures(c, true);
        MarkDirty(c);
    }
    rb->colliders_.clear();
    // Destroying a body also destroys its joints, which would leave joint_ dangling, so the joint
    // goes first.
    if (rb->joint_) {
        s.world->DestroyJoint(rb->joint_);
        rb->joint_ = nullptr;
    }
    // Detaching the last trigger above may already have dropped the carrier.
    if (rb->carrier_) {
        FreeBody(rb->carrier_);
        std::erase(s.carried, rb);
    }
    FreeBody(rb->body_);
    rb->carrier_ = rb->body_ = nullptr;
    SwapRemove(s.bodies, rb, [](Rigidbody2D* x) -> size_t& { return x->slot_; });
    Transform::Unfollow(&rb->follower_);
    if (notify) Dispatch(false);
}

// Box2D does not allow a body to be destroyed while the world is locked, so it waits in
// pendingFree until FixedStep empties the list. Callers clear their own pointer at once in either
// case.
void PhysicsSystem::FreeBody(b2Body* b) {
    if (!b) return;
    if (s_->world->IsLocked()) {
        s_->pendingFree.push_back(b);
        return;
    }
    s_->world->DestroyBody(b);
}

void PhysicsSystem::ApplySimulated(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    if (!b) return;
    bool on = rb->isSimulating();
    if (b->IsEnabled() == on) return;
    if (on) {
        // The pose is set while the body is still disabled, so enabling it enters its shapes in
        // the broad phase at the right place.
        SyncBody(rb, true);
        b->SetEnabled(true);
        if (rb->carrier_) rb->carrier_->SetEnabled(true);
        b->SetAwake(true);
    } else {
        EndProvisional(nullptr, rb);
        b->SetEnabled(false);
        if (rb->carrier_) rb->carrier_->SetEnabled(false);
        Dispatch(false);
    }
}

void PhysicsSystem::ApplyType(Rigidbody2D* rb) {
    auto& s = *s_;
    b2Body* b = rb->body_;
    if (!b) return;
    bool dynamic = rb->bodyType_ == RigidbodyType2D::Dynamic;
    bool kinematic = rb->bodyType_ == RigidbodyType2D::Kinematic;
    bool solid =
        std::any_of(rb->colliders_.begin(), rb->colliders_.end(), [](const Collider2D* c) { return !c->isTrigger_; });
    rb->standIn_ = kinematic && !solid;
    b2BodyType t = rb->standIn_ ? b2_dynamicBody : ToB2(rb->bodyType_);
    if (b->GetType() != t) {
        ++s.keepContacts;  // contacts of the new kind are judged next step
        b->SetType(t);
        --s.keepContacts;
    }
    b->SetSleepingAllowed(!kinematic);
    b->SetGravityScale(dynamic ? rb->gravityScale_ : 0);
    b->SetLinearDamping(dynamic ? rb->drag_ : 0);
    b->SetAngularDamping(dynamic ? rb->angularDrag_ : 0);
    if (rb->bodyType_ == RigidbodyType2D::Static) {
        b->SetLinearVelocity({0, 0});
        b->SetAngularVelocity(0);
        rb->velocity_ = {};
        rb->angularVelocity_ = 0;
    }
    // Triggers may now belong on the other body. ApplyConstraints follows and finishes with
    // ApplyMass, which restores the mass that SetType recomputed.
    MoveTriggers(rb);
    ApplyConstraints(rb);
}

void PhysicsSystem::MoveTriggers(Rigidbody2D* rb) {
    // Trigger shapes ride the carrier exactly when the body is truly kinematic.
    bool onCarrier = rb->bodyType_ == RigidbodyType2D::Kinematic && !rb->standIn_;
    // A copy again, since detaching edits the body's own list.
    std::vector<Collider2D*> list = rb->colliders_;
    for (Collider2D* c : list) {
        if (!c->isTrigger_ || c->fixtures_.empty()) continue;
        bool isOnCarrier = rb->carrier_ && c->fixtures_[0]->GetBody() == rb->carrier_;
        if (isOnCarrier == onCarrier) continue;
        // Just detached and queued here; when FlushDirty rebuilds the collider, HostFor picks its
        // new body.
        DetachFixtures(c, true);
        MarkDirty(c);
    }
    DropCarrierIfUnused(rb);
}

void PhysicsSystem::ApplyMass(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    if (!b) return;
    if (rb->carrier_) {
        b2MassData md;
        md.mass = 1;
        md.center.SetZero();
        md.I = 1;
        rb->carrier_->SetMassData(&md);
    }
    if (rb->standIn_) {
        b2MassData md;
        md.mass = 1;
        md.center.SetZero();
        md.I = 1;
        b->SetMassData(&md);
        return;
    }
    if (rb->bodyType_ != RigidbodyType2D::Dynamic) return;
    double m = 0, cx = 0, cy = 0, inertia = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        // Box2D gives a fixture's inertia about the body's origin, so the values can be added
        // directly.
        f->GetMassData(&md);
        m += md.mass;
        cx += md.mass * md.center.x;
        cy += md.mass * md.center.y;
        inertia += md.I;
    }
    b2MassData out;
    if (m > 1e-9) {
        cx /= m;
        cy /= m;
        // Scales the shapes' mass to the wanted one and keeps its distribution. Two unit boxes of
        // density 1 at x = 0 and x = 2 give m = 2, centre 1 and inertia 4.33 about the origin,
        // 2.33 about the centre. With mass_ at 10, k is 5, so the body gets mass 10 and inertia
        // 21.67.
        double k = rb->useAutoMass_ ? 1.0 : rb->mass_ / m;
        // Moves the inertia to the centre of mass and keeps it above zero, as rounding in the
        // subtraction could otherwise take it to zero or below.
        double ic = std::max(inertia - m * (cx * cx + cy * cy), 1e-6 * m);
        out.mass = static_cast<float>(m * k);
        out.center.Set(static_cast<float>(cx), static_cast<float>(cy));
        out.I = static_cast<float>(k * (ic + m * (cx * cx + cy * cy)));
    } else {
        // No solid area (edges or triggers only).
        out.mass = rb->useAutoMass_ ? 1.0f : rb->mass_;
        out.center.SetZero();
        out.I = out.mass * 0.1f;
    }
    if (!(out.mass > 0)) out.mass = 1;
    // Box2D takes the inertia about the origin and asserts that the part about
    // the centre stays positive in its own arithmetic.
    float cc = b2Dot(out.center, out.center);
    // Floats lose the difference far from the origin. With mass 1 and the centre at x = 10000,
    // mass * cc is 1e8, where neighbouring floats are 8 apart, so a small central inertia vanishes
    // and the test reads 0. One pass raises out.I by about 10000, which is enough. The added 1e-6
    // helps when out.I is near zero.
    for (int i = 0; i < 64 && !(out.I - out.mass * cc > 0.0f); ++i)
        out.I = std::max(std::nextafter(out.I, INFINITY), out.I * 1.0001f + 1e-6f);
    b->SetMassData(&out);
}

// Frozen positions are held by a joint to the static anchor. The joint is rebuilt from scratch at
// the body's current position each time, so calling this after a move re-pins the body there.
void PhysicsSystem::ApplyConstraints(Rigidbody2D* rb) {
    auto& s = *s_;
    b2Body* b = rb->body_;
    if (!b) return;
    bool dynamic = rb->bodyType_ == RigidbodyType2D::Dynamic;
    bool freezeRot = dynamic && rb->freezeRotation();
    if (b->IsFixedRotation() != freezeRot) b->SetFixedRotation(freezeRot);
    if (rb->joint_) {
        s.world->DestroyJoint(rb->joint_);
        rb->joint_ = nullptr;
    }
    bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (dynamic && (fx || fy)) {
        b2Vec2 at = b->GetPosition();
        if (fx && fy) {
            // A revolute joint pins the point and leaves rotation to the fixed-rotation flag.
            b2RevoluteJointDef d;
            d.Initialize(s.anchor, b, at);
            rb->joint_ = s.world->CreateJoint(&d);
        } else {
            // Free along the other axis only.
            b2Vec2 axis = fx ? b2Vec2(0, 1) : b2Vec2(1, 0);
            // Both joints allow sliding along the free axis. The prismatic one also locks the
            // angle; the wheel joint leaves it free, and zero stiffness and damping remove its
            // spring.
            if (freezeRot) {
                b2PrismaticJointDef d;
                d.Initialize(s.anchor, b, at, axis);
                rb->joint_ = s.world->CreateJoint(&d);
            } else {
                b2WheelJointDef d;
                d.Initialize(s.anchor, b, at, axis);
                d.stiffness = 0;
                d.damping = 0;
                rb->joint_ = s.world->CreateJoint(&d);
            }
        }
    }
    // Last, because SetFixedRotation makes Box2D recompute the mass.
    ApplyMass(rb);
}

void PhysicsSystem::SyncBody(Rigidbody2D* rb, bool force) {
    b2Body* b = rb->body_;
    if (!b) return;
    Transform* t = rb->transform();
    if (!force && t->version() == rb->syncedVersion_) return;
    // Recorded before the pose is checked, so a transform with a non-finite pose is not tried
    // again until it changes; the body stays where it was.
    rb->syncedVersion_ = t->version();
    Pose pose;
    if (!PoseOf(t, pose)) return;
    if (b->GetPosition() == ToB2(pose.p) && b->GetAngle() == pose.angle) return;
    b->SetTransform(ToB2(pose.p), pose.angle);
    // The transform already holds this pose, so WriteBack has nothing to write unless the step
    // moves the body.
    rb->writtenPosition_ = pose.p;
    rb->writtenAngle_ = pose.angle;
    if (rb->carrier_) rb->carrier_->SetTransform(ToB2(pose.p), pose.angle);
    if (rb->joint_) ApplyConstraints(rb);  // the constraint holds the new place
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
}

b2Body* PhysicsSystem::HostFor(Rigidbody2D* rb, bool trigger) {
    if (rb->bodyType_ != RigidbodyType2D::Kinematic) return rb->body_;
    if (!trigger) {
        if (rb->standIn_) {
            // A solid shape: the body must now be kinematic to Box2D.
            rb->standIn_ = false;
            ++s_->keepContacts;
            rb->body_->SetType(b2_kinematicBody);
            --s_->keepContacts;
            rb->body_->SetSleepingAllowed(false);
            MoveTriggers(rb);
        }
        return rb->body_;
    }
    if (rb->standIn_) return rb->body_;
    // Created once and shared by the body's triggers. It starts with the body's pose and motion,
    // and PreStep keeps copying them while the body is in s.carried.
    if (!rb->carrier_) {
        b2Body* b = rb->body_;
        b2BodyDef d;
        d.type = b2_dynamicBody;
        d.position = b->GetPosition();
        d.angle = b->GetAngle();
        d.linearVelocity = b->GetLinearVelocity();
        d.angularVelocity = b->GetAngularVelocity();
        d.gravityScale = 0;
        d.allowSleep = false;
        d.enabled = b->IsEnabled();
        rb->carrier_ = s_->world->CreateBody(&d);
        s_->carried.push_back(rb);
    }
    return rb->carrier_;
}

void PhysicsSystem::DropCarrierIfUnused(Rigidbody2D* rb) {
    // A carrier exists just to hold trigger fixtures, so it goes when the last one leaves. Rebuild
    // therefore calls this after creating the shapes, not straight after HostFor, when a new
    // carrier is still empty.
    if (!rb->carrier_ || rb->carrier_->GetFixtureList()) return;
    FreeBody(rb->carrier_);
    rb->carrier_ = nullptr;
    std::erase(s_->carried, rb);
}

}  // namespace engine
