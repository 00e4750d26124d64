/*
 * Owns the lifetime of the Box2D world and runs one fixed step of it. Get() makes the world and
 * registers with the engine on demand, while Instance() just looks. A step brings the transforms'
 * changes in, solves, writes poses back, frees queued bodies and then delivers contacts, in that
 * order, because each stage reads what the one before it left. Components keep raw pointers into
 * the world, so tearing it down first clears those pointers and the lists in State.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/FrameProfiler.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsAllocator.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody2D.h"

// The system's other facets: PhysicsSystemBodies.cpp (colliders, bodies and
// their sync with the transforms), PhysicsSystemContacts.cpp (contact
// listener and delivery), PhysicsSystemQueries.cpp (casts and overlaps).

namespace engine {

using namespace physics_internal;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Set by the constructor and cleared by the destructor, so Instance() can look for the system
// without constructing the static inside Get().
PhysicsSystem* g_instance = nullptr;

}  // namespace

// ---------------------------------------------------------------------------
// Lifetime

PhysicsSystem::PhysicsSystem() : s_(std::make_unique<State>()) { g_instance = this; }

PhysicsSystem::~PhysicsSystem() {
    DestroyWorld();
    g_instance = nullptr;
}

PhysicsSystem& PhysicsSystem::Get() {
    static PhysicsSystem sys;
    // The static object outlives a shutdown but its world does not, so the first use afterwards
    // lands here again, reloads the settings and makes a new world.
    if (!sys.s_->world) {
        Physics2D::LoadSettings();
        sys.CreateWorld();
    }
    if (!sys.s_->registered) {
        sys.s_->registered = true;
        Engine::AddSystem(&sys);
    }
    return sys;
}

PhysicsSystem* PhysicsSystem::Instance() { return g_instance && g_instance->s_->world ? g_instance : nullptr; }

void PhysicsSystem::CreateWorld() {
    auto& s = *s_;
    PhysicsAllocator::Link();
    s.world = std::make_unique<b2World>(ToB2(Physics2D::gravity()));
    s.world->SetContactListener(&s);
    s.world->SetContactFilter(&s);
    s.world->SetAllowSleeping(true);
    b2BodyDef d;
    d.type = b2_staticBody;
    s.anchor = s.world->CreateBody(&d);
    s.steps = 0;
}

// Can run twice, from OnShutdown and again from the destructor; the second pass finds empty lists
// and no world.
void PhysicsSystem::DestroyWorld() {
    auto& s = *s_;
    // Components outlive the world here (they are destroyed after the
    // systems shut down): they must forget their Box2D objects.
    for (Collider2D* c : s.colliders) {
        Transform::Unfollow(&c->follower_);
        c->fixtures_.clear();
        c->host_ = c->staticBody_ = nullptr;
        c->attached_ = nullptr;
        c->registered_ = c->dirty_ = false;
        c->slot_ = static_cast<size_t>(-1);
    }
    for (Rigidbody2D* rb : s.bodies) {
        Transform::Unfollow(&rb->follower_);
        rb->body_ = rb->carrier_ = nullptr;
        rb->standIn_ = false;
        rb->joint_ = nullptr;
        rb->colliders_.clear();
        rb->registered_ = false;
        rb->slot_ = static_cast<size_t>(-1);
    }
    s.colliders.clear();
    s.bodies.clear();
    s.dirty.clear();
    // Queued bodies need no DestroyBody of their own: the world frees its bodies when it is reset
    // below.
    s.pendingFree.clear();
    s.carried.clear();
    s.pairs.clear();
    s.events.clear();
    s.provisional.clear();
    s.stayOrder.clear();
    s.dispatching = false;
    s.keepContacts = 0;
    s.anchor = nullptr;
    s.world.reset();
    s.steps = 0;
}

void PhysicsSystem::OnShutdown() {
    DestroyWorld();
    if (s_->registered) {
        s_->registered = false;
        Engine::RemoveSystem(this);
    }
    Physics2D::ResetSettings();
}

int64_t PhysicsSystem::stepCount() const { return s_->steps; }
b2World* PhysicsSystem::world() const { return s_->world.get(); }

void PhysicsSystem::SetGravity(Vector2 g) {
    if (s_->world) s_->world->SetGravity(ToB2(g));
    // Box2D does not wake sleepers when gravity changes, so a resting body would otherwise ignore
    // the new value.
    for (Rigidbody2D* rb : s_->bodies)
        if (rb->body_) rb->body_->SetAwake(true);
}

void PhysicsSystem::RefilterAll() {
    for (Collider2D* c : s_->colliders)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
    s_->refiltered = true;
}

// ---------------------------------------------------------------------------
// The step

void PhysicsSystem::FixedStep(float dt) {
    auto& s = *s_;
    // Written as !(dt > 0) so that NaN is refused along with zero and negative steps.
    if (!s.world || !(dt > 0) || !std::isfinite(dt)) return;
    PreStep();
    ++s.steps;
    const FramePhase phase = FrameProfiler::Mark(FramePhase::PhysicsBox2D);
    s.world->Step(dt, kVelocityIterations, kPositionIterations);
    FrameProfiler::Mark(phase);
    WriteBack();
    // The world is unlocked again here. Destroying a body ends its contacts, so this comes before
    // Dispatch.
    for (b2Body* b : s.pendingFree) s.world->DestroyBody(b);
    s.pendingFree.clear();
    FrameProfiler::Mark(FramePhase::Contacts);
    Dispatch(true);
    FrameProfiler::Mark(phase);
}

}  // namespace engine
