#include "bench/support/BareWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

bool BareWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->GetBody() == b->GetBody()) return false;
    const auto la = static_cast<int>(a->GetUserData().pointer), lb = static_cast<int>(b->GetUserData().pointer);
    return (engine::Physics2D::GetLayerCollisionMask(la) >> lb) & 1u;
}

BareWorld::BareWorld(b2World* from, std::map<const b2Body*, b2Body*>* bodies)
    : world_(std::make_unique<b2World>(from->GetGravity())) {
    world_->SetAllowSleeping(from->GetAllowSleeping());
    world_->SetWarmStarting(from->GetWarmStarting());
    world_->SetContinuousPhysics(from->GetContinuousPhysics());
    world_->SetSubStepping(from->GetSubStepping());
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
            if (!owner) continue;
            b2FixtureDef fd;
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.userData.pointer = static_cast<uintptr_t>(owner->gameObject()->layer());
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
                    chain.CreateChain(src->m_vertices, src->m_count, src->m_prevVertex, src->m_nextVertex);
                    fd.shape = &chain;
                    break;
                }
                default: continue;
            }
            c->CreateFixture(&fd);
        }
        if (d.type == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            c->SetMassData(&md);
        }
        if (bodies) (*bodies)[b] = c;
    }
}
