#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRefineRayLength = 1000.0f;

PhysicsSystem* g_instance = nullptr;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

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
    const b2Transform& xf = b->GetTransform();
    float c = xf.q.c, s = xf.q.s;
    return {c, -s, s, c, -(c * xf.p.x + s * xf.p.y), s * xf.p.x - c * xf.p.y};
}

bool NearlySame(const Affine2D& x, const Affine2D& y) {
    constexpr float e = 1e-5f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

uint64_t PairKey(const Collider2D* a, const Collider2D* b) {
    uint32_t ia = static_cast<uint32_t>(a->GetInstanceID()), ib = static_cast<uint32_t>(b->GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

// `slot` reads and writes an item's index in the list (the items' own field).
template <class T, class Slot>
void SwapRemove(std::vector<T*>& v, T* item, Slot&& slot) {
    size_t i = slot(item);
    if (i >= v.size() || v[i] != item) return;
    v[i] = v.back();
    slot(v[i]) = i;
    v.pop_back();
    slot(item) = static_cast<size_t>(-1);
}

enum class Phase { Enter, Stay, Exit };

// Contact data kept from the moment Box2D reported it.
// Raw pointers are safe here: nothing is freed while contacts are delivered
// (destruction waits for the end of the frame).
struct Snapshot {
    Rigidbody2D* rbA = nullptr;  // the colliders' bodies then
    Rigidbody2D* rbB = nullptr;
    int count = 0;
    b2Vec2 points[b2_maxManifoldPoints];
    float separations[b2_maxManifoldPoints] = {};
    b2Vec2 normal{0, 0};  // from pair.a towards pair.b
    b2Vec2 velA{0, 0}, velB{0, 0};
};

b2Vec2 BodyVelocity(const Rigidbody2D* rb) {
    return rb && rb->IsAlive() && rb->isSimulating() ? ToB2(rb->velocity()) : b2Vec2(0, 0);
}

}  // namespace

struct PhysicsSystem::State final : public b2ContactListener, public b2ContactFilter {
    struct Pair {
        Ref<Collider2D> a, b;  // a has the lower instance id
        std::vector<b2Contact*> touching;
        bool delivered = false;  // the enter went out, the exit has not
        bool trigger = false;
        int64_t enteredStep = -1;
        size_t stayIndex = static_cast<size_t>(-1);  // place in stayOrder
    };
    struct Event {
        uint64_t key = 0;
        bool begin = false;
        Snapshot snap;
    };
    struct Provisional {
        uint64_t key;
        int64_t step;  // judged after the first step that follows
    };
    struct RawHit {
        Collider2D* c;
        b2Vec2 point, normal;
        float fraction;
    };

    std::unique_ptr<b2World> world;
    b2Body* anchor = nullptr;  // static body the position constraints hold on to
    bool registered = false;
    int64_t steps = 0;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Ref<Collider2D>> dirty;
    std::vector<b2Body*> pendingFree;

    std::unordered_map<uint64_t, Pair> pairs;
    std::vector<Event> events;
    std::vector<Provisional> provisional;
    std::vector<Pair*> stayOrder;  // entered pairs in the order they entered; null = gone
    bool dispatching = false;
    int keepContacts = 0;  // > 0: ends are provisional (shapes being rebuilt)
    bool refiltered = false;

    std::vector<RawHit> rawHits;
    std::vector<Collider2D*> scratchColliders;

    void Snap(Snapshot& s, b2Contact* contact, const Pair& p) {
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        s.rbA = a ? a->attached_ : nullptr;
        s.rbB = b ? b->attached_ : nullptr;
        s.velA = BodyVelocity(s.rbA);
        s.velB = BodyVelocity(s.rbB);
        s.count = 0;
        if (!contact || p.trigger) return;
        const b2Manifold* m = contact->GetManifold();
        if (m->pointCount <= 0) return;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        bool flip = ColliderOf(contact->GetFixtureA()) != a;
        s.normal = flip ? -wm.normal : wm.normal;
        s.count = std::min(m->pointCount, static_cast<int32>(b2_maxManifoldPoints));
        for (int i = 0; i < s.count; ++i) {
            s.points[i] = wm.points[i];
            s.separations[i] = wm.separations[i];
        }
    }

    void BeginContact(b2Contact* contact) override {
        Collider2D* ca = ColliderOf(contact->GetFixtureA());
        Collider2D* cb = ColliderOf(contact->GetFixtureB());
        if (!ca || !cb || ca == cb) return;
        uint64_t key = PairKey(ca, cb);
        Pair& p = pairs[key];
        if (!p.a || !p.b) {
            bool aFirst = ca->GetInstanceID() < cb->GetInstanceID();
            p.a = Ref<Collider2D>(aFirst ? ca : cb);
            p.b = Ref<Collider2D>(aFirst ? cb : ca);
        }
        p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        p.touching.push_back(contact);
        if (p.touching.size() == 1) {
            Event e;
            e.key = key;
            e.begin = true;
            Snap(e.snap, contact, p);
            events.push_back(std::move(e));
        }
    }

    void EndContact(b2Contact* contact) override {
        Collider2D* ca = ColliderOf(contact->GetFixtureA());
        Collider2D* cb = ColliderOf(contact->GetFixtureB());
        if (!ca || !cb || ca == cb) return;
        uint64_t key = PairKey(ca, cb);
        auto it = pairs.find(key);
        if (it == pairs.end()) return;
        auto& v = it->second.touching;
        auto at = std::find(v.begin(), v.end(), contact);
        if (at == v.end()) return;
        v.erase(at);
        if (!v.empty()) return;
        if (keepContacts > 0) {
            provisional.push_back({key, steps});
            return;
        }
        Event e;
        e.key = key;
        e.begin = false;
        Snap(e.snap, nullptr, it->second);
        events.push_back(std::move(e));
    }

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb) return false;
        // Colliders of one body never touch each other.
        if (ca->attached_ && ca->attached_ == cb->attached_) return false;
        return (Physics2D::GetLayerCollisionMask(ca->layer_) >> cb->layer_) & 1u;
    }
};

namespace {

// Turns a collider's shapes into fixtures on its host body.
class FixtureSink final : public ColliderShapeSink {
public:
    FixtureSink(Collider2D* c, b2Body* body, std::vector<b2Fixture*>& out, float density, float friction,
                float bounciness, bool sensor)
        : c_(c), body_(body), out_(out) {
        def_.density = std::isfinite(density) && density >= 0 ? density : 0;
        def_.friction = std::isfinite(friction) && friction >= 0 ? friction : 0;
        def_.restitution = std::isfinite(bounciness) && bounciness >= 0 ? bounciness : 0;
        def_.isSensor = sensor;
        def_.userData.pointer = reinterpret_cast<uintptr_t>(c);
    }
    int offered = 0;
    int dropped = 0;

    void Polygon(const Vector2* pts, int n) override {
        ++offered;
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
        def_.shape = &s;
        if (b2Fixture* f = body_->CreateFixture(&def_)) out_.push_back(f);
    }
    Collider2D* c_;
    b2Body* body_;
    std::vector<b2Fixture*>& out_;
    b2FixtureDef def_;
};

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
    s.world = std::make_unique<b2World>(ToB2(Physics2D::gravity()));
    s.world->SetContactListener(&s);
    s.world->SetContactFilter(&s);
    s.world->SetAllowSleeping(true);
    b2BodyDef d;
    d.type = b2_staticBody;
    s.anchor = s.world->CreateBody(&d);
    s.steps = 0;
}

void PhysicsSystem::DestroyWorld() {
    auto& s = *s_;
    // Components outlive the world here (they are destroyed after the
    // systems shut down): they must forget their Box2D objects.
    for (Collider2D* c : s.colliders) {
        c->fixtures_.clear();
        c->host_ = c->staticBody_ = nullptr;
        c->attached_ = nullptr;
        c->registered_ = c->dirty_ = false;
        c->slot_ = static_cast<size_t>(-1);
    }
    for (Rigidbody2D* rb : s.bodies) {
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
    s.pendingFree.clear();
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

size_t PhysicsSystem::touchingPairCount() const {
    size_t n = 0;
    for (const auto& [key, p] : s_->pairs)
        if (p.delivered && !p.touching.empty()) ++n;
    return n;
}

void PhysicsSystem::SetGravity(Vector2 g) {
    if (s_->world) s_->world->SetGravity(ToB2(g));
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
    if (!s.world || !(dt > 0) || !std::isfinite(dt)) return;
    PreStep();
    ++s.steps;
    s.world->Step(dt, kVelocityIterations, kPositionIterations);
    WriteBack();
    for (b2Body* b : s.pendingFree) s.world->DestroyBody(b);
    s.pendingFree.clear();
    Dispatch(true);
}

void PhysicsSystem::SyncTransforms() {
    if (s_->world) PreStep();
}

void PhysicsSystem::PreStep() {
    auto& s = *s_;
    FlushDirty();
    for (size_t i = 0; i < s.bodies.size(); ++i) SyncBody(s.bodies[i], false);
    bool refiltered = false;
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        Collider2D* c = s.colliders[i];
        if (!c->host_) continue;
        int layer = c->gameObject()->layer();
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
    for (Rigidbody2D* rb : s.bodies) {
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

void PhysicsSystem::WriteBack() {
    auto& s = *s_;
    for (Rigidbody2D* rb : s.bodies) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        b2Vec2 p = b->GetPosition();
        float a = b->GetAngle();
        if (p.x == rb->writtenPosition_.x && p.y == rb->writtenPosition_.y && a == rb->writtenAngle_) continue;
        Transform* t = rb->transform();
        t->SetPosition({p.x, p.y, t->position().z});
        if (a != rb->writtenAngle_) t->SetRotation(a * Mathf::Rad2Deg);
        rb->writtenPosition_ = FromB2(p);
        rb->writtenAngle_ = a;
        rb->syncedVersion_ = t->version();
        // The body carried its colliders along: their shapes still fit.
        for (Collider2D* c : rb->colliders_) c->syncedVersion_ = c->transform()->version();
    }
}

// ---------------------------------------------------------------------------
// Colliders

Rigidbody2D* PhysicsSystem::ResolveBody(const Collider2D* c) {
    for (Transform* t = c->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

void PhysicsSystem::AddCollider(Collider2D* c) {
    if (c->registered_) return;
    c->registered_ = true;
    c->slot_ = s_->colliders.size();
    s_->colliders.push_back(c);
    MarkDirty(c);
}

void PhysicsSystem::RemoveCollider(Collider2D* c, bool notify) {
    if (!c->registered_) return;
    EndProvisional(c, nullptr);
    DetachFixtures(c, false);
    if (c->staticBody_) {
        FreeBody(c->staticBody_);
        c->staticBody_ = nullptr;
    }
    SwapRemove(s_->colliders, c, [](Collider2D* x) -> size_t& { return x->slot_; });
    c->registered_ = false;
    c->dirty_ = false;
    if (notify) Dispatch(false);
}

void PhysicsSystem::MarkDirty(Collider2D* c) {
    if (!c->registered_ || c->dirty_) return;
    c->dirty_ = true;
    s_->dirty.emplace_back(c);
}

void PhysicsSystem::FlushDirty() {
    auto& s = *s_;
    if (s.dirty.empty()) return;
    for (size_t i = 0; i < s.dirty.size(); ++i) {
        Collider2D* c = s.dirty[i].get();
        if (!c || !c->dirty_) continue;
        c->dirty_ = false;
        if (c->registered_) Rebuild(c);
    }
    s.dirty.clear();
}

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
        ApplyMass(old);
        DropCarrierIfUnused(old);
    }
}

void PhysicsSystem::Rebuild(Collider2D* c) {
    auto& s = *s_;
    DetachFixtures(c, true);
    Rigidbody2D* rb = ResolveBody(c);
    b2Body* host = nullptr;
    Affine2D frame;  // world -> the body's frame
    if (rb) {
        EnsureBody(rb);
        SyncBody(rb, false);
        host = HostFor(rb, c->isTrigger_);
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
        Log::Warning("[Physics2D] " + std::string(c->TypeName()) + " on '" + c->name() + "': " +
                     std::to_string(sink.dropped) + " of " + std::to_string(sink.offered) +
                     " shapes too small or invalid, left out");
    if (rb) {
        ApplyMass(rb);
        DropCarrierIfUnused(rb);
    }
    WakeAround(c);
}

void PhysicsSystem::TriggerChanged(Collider2D* c) {
    if (!c->registered_) return;
    // Contacts change kind: the old ones end now, the new ones start next step.
    EndProvisional(c, nullptr);
    DetachFixtures(c, false);
    MarkDirty(c);
    Dispatch(false);
}

void PhysicsSystem::WakeAround(Collider2D* c) {
    if (c->fixtures_.empty() || !c->host_ || !c->host_->IsEnabled()) return;
    b2AABB box;
    for (size_t i = 0; i < c->fixtures_.size(); ++i) {
        b2Fixture* f = c->fixtures_[i];
        b2AABB one;
        f->GetShape()->ComputeAABB(&one, f->GetBody()->GetTransform(), 0);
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
    if (!(rb->mass_ > 0) || !std::isfinite(rb->mass_)) rb->mass_ = sane(-1, 1, true, "mass");
    if (!Finite(rb->velocity_)) rb->velocity_ = {};
    if (!std::isfinite(rb->angularVelocity_)) rb->angularVelocity_ = 0;

    Pose pose;
    if (!PoseOf(rb->transform(), pose)) pose = {};
    bool dynamic = rb->bodyType_ == RigidbodyType2D::Dynamic;
    bool kinematic = rb->bodyType_ == RigidbodyType2D::Kinematic;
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
    rb->writtenPosition_ = pose.p;
    rb->writtenAngle_ = pose.angle;
    rb->slot_ = s.bodies.size();
    s.bodies.push_back(rb);
    ApplyConstraints(rb);
    return rb->body_;
}

void PhysicsSystem::EnableBody(Rigidbody2D* rb) {
    if (rb->registered_) return;
    rb->registered_ = true;
    EnsureBody(rb);
    SyncBody(rb, true);
    ApplySimulated(rb);
    // Colliders below that were static or on another body join this one.
    auto& found = s_->scratchColliders;
    found.clear();
    rb->gameObject()->GetComponentsInChildren<Collider2D>(found);
    for (Collider2D* c : found)
        if (c->registered_ && c->attached_ != rb && ResolveBody(c) == rb) MarkDirty(c);
}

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
    if (rb->joint_) {
        s.world->DestroyJoint(rb->joint_);
        rb->joint_ = nullptr;
    }
    if (rb->carrier_) FreeBody(rb->carrier_);
    FreeBody(rb->body_);
    rb->carrier_ = rb->body_ = nullptr;
    SwapRemove(s.bodies, rb, [](Rigidbody2D* x) -> size_t& { return x->slot_; });
    if (notify) Dispatch(false);
}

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
    bool solid = std::any_of(rb->colliders_.begin(), rb->colliders_.end(),
                             [](const Collider2D* c) { return !c->isTrigger_; });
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
    MoveTriggers(rb);
    ApplyConstraints(rb);
}

void PhysicsSystem::MoveTriggers(Rigidbody2D* rb) {
    // Trigger shapes ride the carrier exactly when the body is truly kinematic.
    bool onCarrier = rb->bodyType_ == RigidbodyType2D::Kinematic && !rb->standIn_;
    std::vector<Collider2D*> list = rb->colliders_;
    for (Collider2D* c : list) {
        if (!c->isTrigger_ || c->fixtures_.empty()) continue;
        bool isOnCarrier = rb->carrier_ && c->fixtures_[0]->GetBody() == rb->carrier_;
        if (isOnCarrier == onCarrier) continue;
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
        double k = rb->useAutoMass_ ? 1.0 : rb->mass_ / m;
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
    for (int i = 0; i < 64 && !(out.I - out.mass * cc > 0.0f); ++i)
        out.I = std::max(std::nextafter(out.I, INFINITY), out.I * 1.0001f + 1e-6f);
    b->SetMassData(&out);
}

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
            b2RevoluteJointDef d;
            d.Initialize(s.anchor, b, at);
            rb->joint_ = s.world->CreateJoint(&d);
        } else {
            // Free along the other axis only.
            b2Vec2 axis = fx ? b2Vec2(0, 1) : b2Vec2(1, 0);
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
    ApplyMass(rb);
}

void PhysicsSystem::SyncBody(Rigidbody2D* rb, bool force) {
    b2Body* b = rb->body_;
    if (!b) return;
    Transform* t = rb->transform();
    if (!force && t->version() == rb->syncedVersion_) return;
    rb->syncedVersion_ = t->version();
    Pose pose;
    if (!PoseOf(t, pose)) return;
    if (b->GetPosition() == ToB2(pose.p) && b->GetAngle() == pose.angle) return;
    b->SetTransform(ToB2(pose.p), pose.angle);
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
    }
    return rb->carrier_;
}

void PhysicsSystem::DropCarrierIfUnused(Rigidbody2D* rb) {
    if (!rb->carrier_ || rb->carrier_->GetFixtureList()) return;
    FreeBody(rb->carrier_);
    rb->carrier_ = nullptr;
}

// ---------------------------------------------------------------------------
// Contacts

namespace {

Collision2D MakeCollision(Collider2D* self, Collider2D* other, const Snapshot& s, bool selfIsA) {
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = selfIsA ? s.rbB : s.rbA;
    col.otherRigidbody = selfIsA ? s.rbA : s.rbB;
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.root = col.transform ? col.transform->root()->gameObject() : nullptr;
    col.layer = col.gameObject ? col.gameObject->layer() : 0;
    b2Vec2 rel = selfIsA ? s.velB - s.velA : s.velA - s.velB;
    col.relativeVelocity = FromB2(rel);
    col.contactCount = s.count;
    for (int i = 0; i < s.count; ++i) {
        col.contacts[i].point = FromB2(s.points[i]);
        col.contacts[i].normal = FromB2(selfIsA ? -s.normal : s.normal);
        col.contacts[i].separation = s.separations[i];
    }
    return col;
}

// An object that is inactive, or going away (itself or an ancestor asked to
// be destroyed), hears no more contacts.
bool Hears(const GameObject* go) {
    if (!go->activeInHierarchy()) return false;
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject()->destroyRequested()) return false;
    return true;
}

void NotifyObject(GameObject* go, Phase phase, bool trigger, Collider2D* other, const Collision2D& col) {
    if (!go || !Hears(go)) return;
    // Disabled components hear contacts too (they may wake up on one).
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->destroyed()) continue;
        if (trigger) {
            switch (phase) {
                case Phase::Enter: c->OnTriggerEnter2D(other); break;
                case Phase::Stay: c->OnTriggerStay2D(other); break;
                case Phase::Exit: c->OnTriggerExit2D(other); break;
            }
        } else {
            switch (phase) {
                case Phase::Enter: c->OnCollisionEnter2D(col); break;
                case Phase::Stay: c->OnCollisionStay2D(col); break;
                case Phase::Exit: c->OnCollisionExit2D(col); break;
            }
        }
        if (!Hears(go) || !other->IsAlive()) return;
    }
}

// Both sides of a pair: the lower id first; on each side the collider's own
// object, then its body's object when that is another one.
void Deliver(Phase phase, Collider2D* a, Collider2D* b, bool trigger, const Snapshot& s) {
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = side == 0 ? a : b;
        Collider2D* other = side == 0 ? b : a;
        if (!self->IsAlive() || !other->IsAlive()) return;
        Collision2D col;
        if (!trigger) col = MakeCollision(self, other, s, side == 0);
        Rigidbody2D* body = side == 0 ? s.rbA : s.rbB;
        GameObject* own = self->gameObject();
        NotifyObject(own, phase, trigger, other, col);
        if (body && body->IsAlive() && body->gameObject() != own && self->IsAlive() && other->IsAlive())
            NotifyObject(body->gameObject(), phase, trigger, other, col);
    }
}

}  // namespace

void PhysicsSystem::ProcessEvents() {
    auto& s = *s_;
    // Callbacks may add events (a collider disabled in a callback): index loop.
    for (size_t i = 0; i < s.events.size(); ++i) {
        State::Event e = s.events[i];
        auto it = s.pairs.find(e.key);
        if (it == s.pairs.end()) continue;
        State::Pair& p = it->second;
        if (e.begin) {
            if (p.touching.empty() || p.delivered || !p.a || !p.b) continue;
            p.delivered = true;
            p.enteredStep = s.steps;
            p.stayIndex = s.stayOrder.size();
            s.stayOrder.push_back(&p);
            Deliver(Phase::Enter, p.a.get(), p.b.get(), p.trigger, e.snap);
        } else {
            if (!p.touching.empty()) continue;  // touching again: nothing ended
            bool deliver = p.delivered;
            bool trigger = p.trigger;
            Ref<Collider2D> a = p.a, b = p.b;
            if (p.stayIndex < s.stayOrder.size() && s.stayOrder[p.stayIndex] == &p) s.stayOrder[p.stayIndex] = nullptr;
            s.pairs.erase(it);
            if (deliver && a && b) Deliver(Phase::Exit, a.get(), b.get(), trigger, e.snap);
        }
    }
    s.events.clear();
}

void PhysicsSystem::EndProvisional(const Collider2D* c, const Rigidbody2D* rb) {
    // Pairs of reshaped colliders wait for the next step to tell whether they
    // still touch; a collider or body leaving the world ends them now.
    auto& s = *s_;
    size_t keep = 0;
    for (size_t i = 0; i < s.provisional.size(); ++i) {
        State::Provisional pr = s.provisional[i];
        auto it = s.pairs.find(pr.key);
        if (it == s.pairs.end()) continue;
        State::Pair& p = it->second;
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        bool mine = (c && (a == c || b == c)) || (rb && ((a && a->attached_ == rb) || (b && b->attached_ == rb)));
        if (!mine || !p.touching.empty()) {
            s.provisional[keep++] = pr;
            continue;
        }
        State::Event e;
        e.key = pr.key;
        e.begin = false;
        s.Snap(e.snap, nullptr, p);
        s.events.push_back(std::move(e));
    }
    s.provisional.resize(keep);
}

void PhysicsSystem::Dispatch(bool afterStep) {
    auto& s = *s_;
    if (s.dispatching || !s.world) return;
    s.dispatching = true;
    ProcessEvents();
    if (afterStep) {
        // Contacts of rebuilt shapes that did not come back end now.
        size_t keep = 0;
        for (size_t i = 0; i < s.provisional.size(); ++i) {
            State::Provisional pr = s.provisional[i];
            if (pr.step >= s.steps) {
                s.provisional[keep++] = pr;
                continue;
            }
            auto it = s.pairs.find(pr.key);
            if (it == s.pairs.end() || !it->second.touching.empty()) continue;
            State::Event e;
            e.key = pr.key;
            e.begin = false;
            s.Snap(e.snap, nullptr, it->second);
            s.events.push_back(std::move(e));
        }
        s.provisional.resize(keep);
        ProcessEvents();

        // Stays, in the order the pairs entered. Callbacks cannot end pairs
        // here (ends wait in the event list), so the list is compacted as it goes.
        size_t w = 0;
        for (size_t i = 0; i < s.stayOrder.size(); ++i) {
            State::Pair* p = s.stayOrder[i];
            if (!p) continue;
            p->stayIndex = w;
            s.stayOrder[w++] = p;
            if (p->touching.empty() || p->enteredStep >= s.steps) continue;
            Collider2D* a = p->a.get();
            Collider2D* b = p->b.get();
            if (!a || !b) continue;
            b2Contact* contact = p->touching.front();
            if (!p->trigger)
                for (b2Contact* c : p->touching)
                    if (c->GetManifold()->pointCount > 0) {
                        contact = c;
                        break;
                    }
            Snapshot snap;
            s.Snap(snap, contact, *p);
            Deliver(Phase::Stay, a, b, p->trigger, snap);
        }
        s.stayOrder.resize(w);
        ProcessEvents();
    }
    s.dispatching = false;
}

// ---------------------------------------------------------------------------
// Queries

namespace {

bool Accepts(b2Fixture* f, uint32_t mask, bool triggers) {
    Collider2D* c = ColliderOf(f);
    if (!c || !c->gameObject()) return false;
    if (f->IsSensor() && !triggers) return false;
    int layer = c->gameObject()->layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// Colliders whose shapes contain a point.
template <class Fn>
void ForEachContaining(const b2World* world, b2Vec2 p, uint32_t mask, bool triggers, Fn&& fn) {
    struct Query final : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        bool triggers;
        Fn* fn;
        bool ReportFixture(b2Fixture* f) override {
            if (!Accepts(f, mask, triggers) || !f->TestPoint(p)) return true;
            return (*fn)(f);
        }
    } q;
    q.p = p;
    q.mask = mask;
    q.triggers = triggers;
    q.fn = &fn;
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world->QueryAABB(&q, box);
}

// A long ray's hit, cast again over a short ray so its point is exact.
void Refine(b2Fixture* f, b2Vec2 start, b2Vec2 dir, float& distance, b2Vec2& point, b2Vec2& normal) {
    b2RayCastInput in;
    in.p1 = start;
    in.p2 = start + (distance + 1.0f) * dir;
    in.maxFraction = 1;
    b2RayCastOutput out;
    if (f->RayCast(&out, in, 0)) {
        distance = out.fraction * (distance + 1.0f);
        point = start + distance * dir;
        normal = out.normal;
    }
}

RaycastHit2D MakeHit(Collider2D* c, b2Vec2 point, b2Vec2 normal, float distance, float length) {
    RaycastHit2D h;
    h.collider = Ref<Collider2D>(c);
    h.point = FromB2(point);
    h.normal = FromB2(normal);
    h.distance = distance;
    h.fraction = length > 0 ? distance / length : 0;
    return h;
}

}  // namespace

RaycastHit2D PhysicsSystem::CastFirst(Vector2 start, Vector2 end, uint32_t mask) {
    auto& s = *s_;
    RaycastHit2D none;
    if (!s.world || !Finite(start) || !Finite(end)) return none;
    FlushDirty();
    bool triggers = Physics2D::queriesHitTriggers();
    b2Vec2 p1 = ToB2(start), p2 = ToB2(end);
    b2Vec2 d = p2 - p1;
    float length = d.Length();
    b2Vec2 dir = length > 0 ? (1.0f / length) * d : b2Vec2(0, 0);
    if (Physics2D::queriesStartInColliders()) {
        Collider2D* inside = nullptr;
        ForEachContaining(s.world.get(), p1, mask, triggers, [&](b2Fixture* f) {
            inside = ColliderOf(f);
            return false;
        });
        if (inside) return MakeHit(inside, p1, -dir, 0, length);
    }
    if (length <= 0) return none;
    struct Closest final : b2RayCastCallback {
        uint32_t mask;
        bool triggers;
        b2Fixture* fixture = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            if (!Accepts(f, mask, triggers)) return -1;
            fixture = f;
            point = p;
            normal = n;
            fraction = fr;
            return fr;
        }
    } cb;
    cb.mask = mask;
    cb.triggers = triggers;
    s.world->RayCast(&cb, p1, p2);
    if (!cb.fixture) return none;
    float distance = cb.fraction * length;
    if (length > kRefineRayLength) Refine(cb.fixture, p1, dir, distance, cb.point, cb.normal);
    return MakeHit(ColliderOf(cb.fixture), cb.point, cb.normal, distance, length);
}

int PhysicsSystem::CastAll(Vector2 start, Vector2 end, uint32_t mask, std::span<RaycastHit2D> out,
                           std::vector<RaycastHit2D>* all) {
    auto& s = *s_;
    if (!s.world || !Finite(start) || !Finite(end)) return 0;
    FlushDirty();
    bool triggers = Physics2D::queriesHitTriggers();
    b2Vec2 p1 = ToB2(start), p2 = ToB2(end);
    b2Vec2 d = p2 - p1;
    float length = d.Length();
    b2Vec2 dir = length > 0 ? (1.0f / length) * d : b2Vec2(0, 0);
    auto& raw = s.rawHits;
    raw.clear();
    if (Physics2D::queriesStartInColliders()) {
        ForEachContaining(s.world.get(), p1, mask, triggers, [&](b2Fixture* f) {
            raw.push_back({ColliderOf(f), p1, -dir, 0});
            return true;
        });
    }
    struct Every final : b2RayCastCallback {
        uint32_t mask;
        bool triggers;
        std::vector<State::RawHit>* raw;
        b2Vec2 p1, dir;
        float length;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            if (!Accepts(f, mask, triggers)) return -1;
            b2Vec2 point = p, normal = n;
            float distance = fr * length;
            if (length > kRefineRayLength) Refine(f, p1, dir, distance, point, normal);
            raw->push_back({ColliderOf(f), point, normal, length > 0 ? distance / length : 0});
            return 1;
        }
    } cb;
    if (length > 0) {
        cb.mask = mask;
        cb.triggers = triggers;
        cb.raw = &raw;
        cb.p1 = p1;
        cb.dir = dir;
        cb.length = length;
        s.world->RayCast(&cb, p1, p2);
    }
    std::stable_sort(raw.begin(), raw.end(),
                     [](const State::RawHit& x, const State::RawHit& y) { return x.fraction < y.fraction; });
    // One hit per collider: its nearest.
    size_t unique = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < unique && !seen; ++j) seen = raw[j].c == raw[i].c;
        if (!seen) raw[unique++] = raw[i];
    }
    raw.resize(unique);
    int written = 0;
    for (const auto& h : raw) {
        if (written < static_cast<int>(out.size()))
            out[written++] = MakeHit(h.c, h.point, h.normal, h.fraction * length, length);
        else if (!all)
            break;
        if (all) all->push_back(MakeHit(h.c, h.point, h.normal, h.fraction * length, length));
    }
    return all ? static_cast<int>(all->size()) : written;
}

namespace {

int OverlapShape(const b2World* world, const b2Shape& shape, const b2Transform& xf, uint32_t mask,
                 std::span<Collider2D*> out) {
    if (out.empty()) return 0;
    struct Query final : b2QueryCallback {
        const b2Shape* shape;
        b2Transform xf;
        uint32_t mask;
        bool triggers;
        std::span<Collider2D*> out;
        int count = 0;
        bool ReportFixture(b2Fixture* f) override {
            if (!Accepts(f, mask, triggers)) return true;
            Collider2D* c = ColliderOf(f);
            for (int i = 0; i < count; ++i)
                if (out[i] == c) return true;
            if (!b2TestOverlap(shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return true;
            out[count++] = c;
            return count < static_cast<int>(out.size());
        }
    } q;
    q.shape = &shape;
    q.xf = xf;
    q.mask = mask;
    q.triggers = Physics2D::queriesHitTriggers();
    q.out = out;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    world->QueryAABB(&q, box);
    return q.count;
}

}  // namespace

int PhysicsSystem::OverlapCircle(Vector2 center, float radius, uint32_t mask, std::span<Collider2D*> out) {
    if (!s_->world || !Finite(center) || !std::isfinite(radius) || radius < 0) return 0;
    FlushDirty();
    b2CircleShape shape;
    shape.m_p.SetZero();
    shape.m_radius = radius;
    b2Transform xf(ToB2(center), b2Rot(0));
    return OverlapShape(s_->world.get(), shape, xf, mask, out);
}

int PhysicsSystem::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, uint32_t mask,
                              std::span<Collider2D*> out) {
    if (!s_->world || !Finite(center) || !Finite(size) || !std::isfinite(angleDegrees) || size.x < 0 || size.y < 0)
        return 0;
    FlushDirty();
    b2PolygonShape shape;
    shape.SetAsBox(std::max(size.x * 0.5f, 1e-4f), std::max(size.y * 0.5f, 1e-4f));
    b2Transform xf(ToB2(center), b2Rot(angleDegrees * Mathf::Deg2Rad));
    return OverlapShape(s_->world.get(), shape, xf, mask, out);
}

int PhysicsSystem::OverlapPoint(Vector2 point, uint32_t mask, std::span<Collider2D*> out) {
    if (!s_->world || !Finite(point) || out.empty()) return 0;
    FlushDirty();
    int count = 0;
    ForEachContaining(s_->world.get(), ToB2(point), mask, Physics2D::queriesHitTriggers(), [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        for (int i = 0; i < count; ++i)
            if (out[i] == c) return true;
        out[count++] = c;
        return count < static_cast<int>(out.size());
    });
    return count;
}

}  // namespace engine
