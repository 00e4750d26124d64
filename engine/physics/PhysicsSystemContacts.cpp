/*
 * Turns Box2D's contact callbacks into enter, stay and exit calls on components. BeginContact and
 * EndContact call no component: they group contacts by collider pair and queue an event when a
 * pair gains its first contact or loses its last. Dispatch later drains that queue through
 * ProcessEvents and, after a step, also settles the provisional ends and sends the stays. The pair
 * map, event queue, provisional list and stay order are shared by all of these, so a pair must
 * leave the stay order before it leaves the map.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/FrameProfiler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody2D.h"

// PhysicsSystem: Box2D's contact listener and filter, and delivering enters,
// stays and exits to the components.

namespace engine {

using namespace physics_internal;

namespace {

// Orders the two ids first, so a pair has one key whichever way round Box2D reports it: ids 7 and
// 3 give 3 in the high half and 7 in the low half both times.
uint64_t PairKey(const Collider2D* a, const Collider2D* b) {
    uint32_t ia = static_cast<uint32_t>(a->GetInstanceID()), ib = static_cast<uint32_t>(b->GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

enum class Phase { Enter, Stay, Exit };

b2Vec2 BodyVelocity(const Rigidbody2D* rb) {
    return rb && rb->IsAlive() && rb->isSimulating() ? ToB2(rb->velocity()) : b2Vec2(0, 0);
}

}  // namespace

// Copies what the callbacks will need at the moment of the event, because by delivery the contact
// may have changed or be gone. With a null contact (an end) or a trigger pair only the bodies and
// velocities are filled and count stays 0, so readers must check count before using normal or
// points.
void PhysicsSystem::State::Snap(Snapshot& s, b2Contact* contact, const Pair& p) {
    Collider2D* a = p.a.get();
    Collider2D* b = p.b.get();
    s.rbA = a ? a->attached_ : nullptr;
    s.rbB = b ? b->attached_ : nullptr;
    s.velA = BodyVelocity(s.rbA);
    s.velB = BodyVelocity(s.rbB);
    s.count = 0;
    if (!contact || p.trigger) return;
    const b2Manifold* m = contact->GetManifold();
    // Box2D leaves the world manifold unfilled when there are no points, so it must not be read
    // then.
    if (m->pointCount <= 0) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B, but the pair's a is chosen by id.
    // Flipping when they disagree makes the stored normal point from a to b in every snapshot that
    // has points.
    bool flip = ColliderOf(contact->GetFixtureA()) != a;
    s.normal = flip ? -wm.normal : wm.normal;
    s.count = std::min(m->pointCount, static_cast<int32>(b2_maxManifoldPoints));
    for (int i = 0; i < s.count; ++i) {
        s.points[i] = wm.points[i];
        s.separations[i] = wm.separations[i];
    }
}

void PhysicsSystem::State::BeginContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    uint64_t key = PairKey(ca, cb);
    // Finds or creates the pair. One whose end is still pending is found again with its delivered
    // flag intact, which is what stops a second enter when contacts are rebuilt.
    Pair& p = pairs[key];
    if (!p.a || !p.b) {
        bool aFirst = ca->GetInstanceID() < cb->GetInstanceID();
        p.a = Ref<Collider2D>(aFirst ? ca : cb);
        p.b = Ref<Collider2D>(aFirst ? cb : ca);
    }
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    p.touching.push_back(contact);
    // Colliders may own several fixtures, so one pair can have many contacts. Only the first
    // queues an enter; if three fixtures touch, the other two just lengthen the list.
    if (p.touching.size() == 1) {
        Event e;
        e.key = key;
        e.begin = true;
        Snap(e.snap, contact, p);
        events.push_back(std::move(e));
    }
}

void PhysicsSystem::State::EndContact(b2Contact* contact) {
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
    // While keepContacts is above zero a lost contact is not yet an end. The pair is noted with
    // the current step number, and Dispatch or EndProvisional decides later.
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

bool PhysicsSystem::State::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    if (!ca || !cb) return false;
    // Colliders of one body never touch each other.
    if (ca->attached_ && ca->attached_ == cb->attached_) return false;
    // Takes the mask of one layer and tests the bit of the other: for layers 3 and 5, bit 5 of
    // layer 3's mask.
    return (Physics2D::GetLayerCollisionMask(ca->layer_) >> cb->layer_) & 1u;
}

// Leaves out pairs whose enter is still queued and pairs that have lost their contacts but still
// await their exit.
size_t PhysicsSystem::touchingPairCount() const {
    size_t n = 0;
    for (const auto& [key, p] : s_->pairs)
        if (p.delivered && !p.touching.empty()) ++n;
    return n;
}

// ---------------------------------------------------------------------------
// Delivery

namespace {

// Describes the contact as self sees it: collider, rigidbody and gameObject belong to the other
// side, and the "other" fields to self.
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
    // The other's velocity minus self's. If a moves at (3, 0) and b rests, a is told (-3, 0) and b
    // is told (3, 0).
    b2Vec2 rel = selfIsA ? s.velB - s.velA : s.velA - s.velB;
    col.relativeVelocity = FromB2(rel);
    col.contactCount = s.count;
    for (int i = 0; i < s.count; ++i) {
        col.contacts[i].point = FromB2(s.points[i]);
        // The snapshot's normal runs from a to b, so it is negated for a; either side gets a
        // normal pointing from the other collider towards itself.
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

uint16_t HookOf(Phase phase, bool trigger) {
    switch (phase) {
        case Phase::Enter: return trigger ? Component::kTriggerEnterHook : Component::kCollisionEnterHook;
        case Phase::Stay: return trigger ? Component::kTriggerStayHook : Component::kCollisionStayHook;
        default: return trigger ? Component::kTriggerExitHook : Component::kCollisionExitHook;
    }
}

// Whether some component of the object has the hook (only those are called).
bool Listens(const GameObject* go, uint16_t hook) { return go && (go->componentHooks() & hook); }

// The other object of a side that hears its collider's contacts: its body's,
// when that is another one.
GameObject* BodyObject(const Rigidbody2D* body, const GameObject* own) {
    // Null when the body sits on the collider's own object, so that object is not notified twice
    // for one side.
    if (!body || !body->IsAlive()) return nullptr;
    GameObject* go = body->gameObject();
    return go != own ? go : nullptr;
}

void NotifyObject(GameObject* go, Phase phase, bool trigger, Collider2D* other, const Collision2D& col) {
    const uint16_t hook = HookOf(phase, trigger);
    if (!Listens(go, hook) || !Hears(go)) return;
    // Disabled components hear contacts too (they may wake up on one).
    for (size_t i = 0; i < go->components().size(); ++i) {
        // Indexed afresh on each pass, with the size read again, because a hook may change the
        // component list.
        Component* c = go->components()[i].get();
        if (!(c->ownHooks() & hook) || c->destroyed()) continue;
        // The earlier profiler phase is kept and restored after the call, so only the hook's own
        // time counts as ContactHooks.
        const FramePhase was = FrameProfiler::Mark(FramePhase::ContactHooks);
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
        FrameProfiler::Mark(was);
        // The hook just called may have deactivated or destroyed this object, or destroyed the
        // other collider; the remaining components then hear nothing.
        if (!Hears(go) || !other->IsAlive()) return;
    }
}

// Whether any object on either side of a pair has a component that hears
// this phase: when none does, the pair's contact is not even read.
bool AnyListens(Phase phase, bool trigger, const Collider2D* a, const Collider2D* b, const Rigidbody2D* rbA,
                const Rigidbody2D* rbB) {
    const uint16_t hook = HookOf(phase, trigger);
    const GameObject* ga = a->gameObject();
    const GameObject* gb = b->gameObject();
    return Listens(ga, hook) || Listens(gb, hook) || Listens(BodyObject(rbA, ga), hook) ||
           Listens(BodyObject(rbB, gb), hook);
}

// Both sides of a pair: the lower id first; on each side the collider's own
// object, then its body's object when that is another one.
void Deliver(Phase phase, Collider2D* a, Collider2D* b, bool trigger, const Snapshot& s) {
    const uint16_t hook = HookOf(phase, trigger);
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = side == 0 ? a : b;
        Collider2D* other = side == 0 ? b : a;
        // Checked again for the second side, since the first side's callbacks may have destroyed
        // either collider.
        if (!self->IsAlive() || !other->IsAlive()) return;
        Rigidbody2D* body = side == 0 ? s.rbA : s.rbB;
        GameObject* own = self->gameObject();
        GameObject* bodyObject = BodyObject(body, own);
        // Skips building a Collision2D that no component on this side would receive.
        if (!Listens(own, hook) && !Listens(bodyObject, hook)) continue;
        Collision2D col;
        if (!trigger) col = MakeCollision(self, other, s, side == 0);
        NotifyObject(own, phase, trigger, other, col);
        // The own object's hooks ran just before and may have destroyed the body or a collider.
        if (bodyObject && body->IsAlive() && self->IsAlive() && other->IsAlive())
            NotifyObject(bodyObject, phase, trigger, other, col);
    }
}

}  // namespace

void PhysicsSystem::ProcessEvents() {
    auto& s = *s_;
    // Callbacks may add events (a collider disabled in a callback): index loop.
    for (size_t i = 0; i < s.events.size(); ++i) {
        // Copied, not referenced: a callback can append to the list and move its storage.
        State::Event e = s.events[i];
        auto it = s.pairs.find(e.key);
        if (it == s.pairs.end()) continue;
        State::Pair& p = it->second;
        if (e.begin) {
            // The pair's present state decides, not the event alone. Begin then end before
            // delivery gives neither enter nor exit, as touching is empty here and delivered is
            // still false below. Begin, end, begin gives a single enter.
            if (p.touching.empty() || p.delivered || !p.a || !p.b) continue;
            p.delivered = true;
            p.enteredStep = s.steps;
            // Remembers the slot so that the exit can find it without searching the list.
            p.stayIndex = s.stayOrder.size();
            s.stayOrder.push_back(&p);
            Deliver(Phase::Enter, p.a.get(), p.b.get(), p.trigger, e.snap);
        } else {
            if (!p.touching.empty()) continue;  // touching again: nothing ended
            bool deliver = p.delivered;
            bool trigger = p.trigger;
            // Copied out because erasing the pair destroys p, and the exit is delivered only after
            // that.
            Ref<Collider2D> a = p.a, b = p.b;
            // The slot is nulled, not removed, so the stayIndex of other pairs stays right;
            // Dispatch closes the gaps. The comparison with the pair's own address protects other
            // slots when this pair never entered the list.
            if (p.stayIndex < s.stayOrder.size() && s.stayOrder[p.stayIndex] == &p) s.stayOrder[p.stayIndex] = nullptr;
            s.pairs.erase(it);
            if (deliver && a && b) Deliver(Phase::Exit, a.get(), b.get(), trigger, e.snap);
        }
    }
    s.events.clear();
}

// Queues exits for the waiting pairs that involve collider c or a collider attached to rb; either
// argument may be null. Nothing is delivered here: the events wait for ProcessEvents.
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
        // Pairs of other colliders, and those touching again, stay in the list, packed towards the
        // front in place.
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
    // A callback that leads back here returns at once. Whatever it queued is picked up by the
    // outer call, which is still draining the list.
    if (s.dispatching || !s.world) return;
    s.dispatching = true;
    ProcessEvents();
    if (afterStep) {
        // Contacts of rebuilt shapes that did not come back end now.
        size_t keep = 0;
        for (size_t i = 0; i < s.provisional.size(); ++i) {
            State::Provisional pr = s.provisional[i];
            // Noted since the latest step, so its contacts have had no chance to return. An entry
            // noted at step 10 is kept while steps is 10 and judged once it is 11.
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
        // Delivers these exits before the stays, so a pair that has just ended gets no stay after
        // its exit.
        ProcessEvents();

        // Stays, in the order the pairs entered. Callbacks cannot end pairs
        // here (ends wait in the event list), so the list is compacted as it goes.
        size_t w = 0;
        for (size_t i = 0; i < s.stayOrder.size(); ++i) {
            State::Pair* p = s.stayOrder[i];
            if (!p) continue;
            // The pair may move forward over nulled slots, and its index must follow or its exit
            // would miss the slot.
            p->stayIndex = w;
            s.stayOrder[w++] = p;
            // Such pairs keep their place but get no stay now: either their end is pending, or
            // they entered in this step. A pair entered at step 12 gets its first stay when steps
            // is 13.
            if (p->touching.empty() || p->enteredStep >= s.steps) continue;
            Collider2D* a = p->a.get();
            Collider2D* b = p->b.get();
            if (!a || !b || !AnyListens(Phase::Stay, p->trigger, a, b, a->attached_, b->attached_)) continue;
            // One contact stands for the whole pair. For collisions the first with manifold points
            // is preferred, so the callback has points to read when any contact has them.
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
        // Delivers what the stay callbacks queued, such as exits of colliders they disabled.
        ProcessEvents();
    }
    s.dispatching = false;
}

}  // namespace engine
