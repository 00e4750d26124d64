/*
 * Builds a second Box2D world from an existing one and keeps it supplied with the changes made to
 * the first from outside its steps. The constructor copies bodies and fixtures and fills links_,
 * the sorted table through which source bodies later find their copies. Per step, the caller
 * records the source after one step and again before the next; Feed compares the two lists and
 * queues the differences in changes_, and Apply carries them out before the copy steps. A
 * fixture's user data holds a collider pointer in the source world but a plain layer number in the
 * copy, so code that reads it must know which world it has.
 */
#include "bench/support/BareWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

// Takes the collision mask of a's layer and tests the bit for b's layer: with layers 3 and 5, it
// reads bit 5 of layer 3's mask. Only that one row is consulted, so the answer relies on the
// matrix being symmetric. This replaces Box2D's default filter, so the category, mask and group
// bits copied with the fixtures play no part.
bool BareWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->GetBody() == b->GetBody()) return false;
    const auto la = static_cast<int>(a->GetUserData().pointer), lb = static_cast<int>(b->GetUserData().pointer);
    return (engine::Physics2D::GetLayerCollisionMask(la) >> lb) & 1u;
}

namespace {

// For source bodies only, since a copy's user data is a layer number and not a pointer. Gives 0
// for a body without fixtures or whose first fixture has no collider. Box2D puts new fixtures at
// the head of the list, so adding one to a body can change its id.
int64_t IdOf(b2Body* b) {
    b2Fixture* f = b->GetFixtureList();
    auto* c = f ? reinterpret_cast<const engine::Collider2D*>(f->GetUserData().pointer) : nullptr;
    return c ? c->GetInstanceID() : 0;
}

}  // namespace

void BareWorld::Record(const b2World* world, std::vector<BodyState>& out, bool engine) {
    out.clear();
    for (b2Body* b = const_cast<b2World*>(world)->GetBodyList(); b; b = b->GetNext()) {
        BodyState s;
        s.body = b;
        s.id = engine ? IdOf(b) : 0;
        s.position = b->GetPosition();
        s.angle = b->GetAngle();
        s.velocity = b->GetLinearVelocity();
        s.angularVelocity = b->GetAngularVelocity();
        s.awake = b->IsAwake();
        s.enabled = b->IsEnabled();
        s.moves = b->GetType() != b2_staticBody;
        out.push_back(s);
    }
    // Address order lets Feed walk two recordings side by side in one pass.
    std::sort(out.begin(), out.end(), [](const BodyState& x, const BodyState& y) { return x.body < y.body; });
}

b2Body* BareWorld::CopyOf(const BodyState& s) const {
    auto it = std::lower_bound(links_.begin(), links_.end(), s.body,
                               [](const Link& l, const b2Body* b) { return l.from < b; });
    // lower_bound may stop at a later body, so the address is checked again. The id must match
    // too, because Box2D can reuse a destroyed body's memory for a new one. Bodies created after
    // the copy was made find nothing here.
    return it != links_.end() && it->from == s.body && it->id == s.id ? it->copy : nullptr;
}

// Both lists must be sorted by body, as Record leaves them. The older one is `after`, the newer
// `before`. With bodies 10, 20, 30 in the older and 10, 30 in the newer, the walk skips 20 as
// destroyed and compares the other two. Changes still queued from an earlier call are dropped.
BareWorld::Fed BareWorld::Feed(const std::vector<BodyState>& before, const std::vector<BodyState>& after) {
    Fed fed;
    changes_.clear();
    auto a = after.begin();
    for (const BodyState& now : before) {
        while (a != after.end() && a->body < now.body) ++a;
        if (a == after.end() || a->body != now.body || a->id != now.id) continue;  // new since
        b2Body* c = CopyOf(now);
        if (!c) continue;
        const BodyState& was = *a;
        Change ch{c, now, false, false, false, false};
        // The copy may have reached this state by itself, in which case no call is queued and
        // nothing is counted.
        if (now.enabled != was.enabled && c->IsEnabled() != now.enabled) {
            ch.enable = true;
            ++(now.enabled ? fed.enabled : fed.disabled);
        }
        // Exact comparison is intended: nothing but an outside write alters these values between
        // steps, so even the smallest difference is a real change.
        if (now.position != was.position || now.angle != was.angle) {
            ch.move = true;
            ++fed.moved;
        }
        if (now.velocity != was.velocity || now.angularVelocity != was.angularVelocity) {
            ch.velocity = true;
            ++fed.velocities;
        }
        if (now.awake != was.awake && c->IsAwake() != now.awake) {
            ch.wake = true;
            ++(now.awake ? fed.woken : fed.slept);
        }
        if (ch.enable || ch.move || ch.velocity || ch.wake) changes_.push_back(ch);
    }
    return fed;
}

// The order matters. A nonzero velocity wakes a Box2D body, and putting a body to sleep zeroes its
// velocities, so the awake state has to be set last to hold.
void BareWorld::Apply() {
    for (const Change& ch : changes_) {
        b2Body* c = ch.copy;
        if (ch.enable) c->SetEnabled(ch.to.enabled);
        if (ch.move) c->SetTransform(ch.to.position, ch.to.angle);
        if (ch.velocity) {
            c->SetLinearVelocity(ch.to.velocity);
            c->SetAngularVelocity(ch.to.angularVelocity);
        }
        if (ch.wake) c->SetAwake(ch.to.awake);
    }
    changes_.clear();
}

int BareWorld::AwakeBodies() const {
    int n = 0;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        n += b->GetType() != b2_staticBody && b->IsEnabled() && b->IsAwake();
    return n;
}

// Gives the same count as the member above, but from a recording, where `moves` stands in for the
// body type.
int BareWorld::AwakeBodies(const std::vector<BodyState>& states) {
    int n = 0;
    for (const BodyState& s : states) n += s.moves && s.enabled && s.awake;
    return n;
}

BareWorld::BareWorld(b2World* from, std::map<const b2Body*, b2Body*>* bodies)
    : world_(std::make_unique<b2World>(from->GetGravity())) {
    world_->SetAllowSleeping(from->GetAllowSleeping());
    world_->SetWarmStarting(from->GetWarmStarting());
    world_->SetContinuousPhysics(from->GetContinuousPhysics());
    world_->SetSubStepping(from->GetSubStepping());
    // Box2D keeps only this pointer. filter_ is declared before world_, so it is destroyed after
    // it and stays valid throughout the world's life.
    world_->SetContactFilter(&filter_);
    for (b2Body* b = from->GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef d;
        d.type = b->GetType();
        d.position = b->GetPosition();
        d.angle = b->GetAngle();
        d.linearVelocity = b->GetLinearVelocity();
        d.angularVelocity = b->GetAngularVelocity();
        d.linearDamping = b->GetLinearDamping();
        d.angularDamping = b->GetAngularDamping();
        d.gravityScale = b->GetGravityScale();
        d.fixedRotation = b->IsFixedRotation();
        d.allowSleep = b->IsSleepingAllowed();
        d.awake = b->IsAwake();
        d.enabled = b->IsEnabled();
        d.bullet = b->IsBullet();
        b2Body* c = world_->CreateBody(&d);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            auto* owner = reinterpret_cast<engine::Collider2D*>(f->GetUserData().pointer);
            // Without a collider there is no layer to filter by, so the fixture is left out of the
            // copy.
            if (!owner) continue;
            b2FixtureDef fd;
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            // The layer is read once, here; a later change of the object's layer does not reach
            // the copy.
            fd.userData.pointer = static_cast<uintptr_t>(owner->gameObject()->layer());
            // Declared outside the switch because fd.shape points at one of them until
            // CreateFixture, which clones the shape.
            b2CircleShape circle;
            b2PolygonShape polygon;
            b2EdgeShape edge;
            b2ChainShape chain;
            switch (f->GetType()) {
                case b2Shape::e_circle:
                    circle = *static_cast<b2CircleShape*>(f->GetShape());
                    fd.shape = &circle;
                    break;
                case b2Shape::e_polygon:
                    polygon = *static_cast<b2PolygonShape*>(f->GetShape());
                    fd.shape = &polygon;
                    break;
                case b2Shape::e_edge:
                    edge = *static_cast<b2EdgeShape*>(f->GetShape());
                    fd.shape = &edge;
                    break;
                case b2Shape::e_chain: {
                    auto* src = static_cast<b2ChainShape*>(f->GetShape());
                    // A chain owns its vertex array, so plain assignment would leave two shapes
                    // freeing the same memory. CreateChain makes its own array and keeps the ghost
                    // vertices at both ends.
                    chain.CreateChain(src->m_vertices, src->m_count, src->m_prevVertex, src->m_nextVertex);
                    fd.shape = &chain;
                    break;
                }
                default: continue;
            }
            c->CreateFixture(&fd);
        }
        // CreateFixture derives mass from density, so the source's actual mass, centre and inertia
        // are written over it once all fixtures are in place. Box2D ignores mass data on other
        // body types.
        if (d.type == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            c->SetMassData(&md);
        }
        links_.push_back({b, IdOf(b), c});
        if (bodies) (*bodies)[b] = c;
    }
    std::sort(links_.begin(), links_.end(), [](const Link& x, const Link& y) { return x.from < y.from; });
    // Feed queues at most one change per linked body, so it does not need to allocate while a
    // benchmark is running.
    changes_.reserve(links_.size() + 64);
}
