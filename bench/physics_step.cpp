// One physics step of a battle-sized world: 150 bodies (20 ground pieces, 80
// walking units, 50 drops) and 200 trigger projectiles moved by their
// transforms, as shots are, through the units.
//
// BM_PhysicsStep runs, in the same iterations, the engine's step
// (PhysicsSystem::FixedStep: transform sync, b2World::Step, pose write-back,
// contact dispatch to components) and a plain b2World cloned from the
// engine's (same bodies, shapes and layer filter, no listener) stepped the
// way a bare Box2D program would: shots moved with b2Body::SetTransform, then
// b2World::Step. Counters: engine_us and raw_us per step, box2d_in_engine_us
// (Box2D's own Step inside the engine's, from its profile), and the ratios.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr float kHalfWidth = 100.0f;

class HitCounter : public Component {
public:
    int hits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++hits; }
};

float Wrap(float x) {
    if (x > kHalfWidth) return x - 2 * kHalfWidth;
    if (x < -kHalfWidth) return x + 2 * kHalfWidth;
    return x;
}

struct Scene {
    std::vector<Rigidbody2D*> units;
    std::vector<float> unitSpeed;
    std::vector<Transform*> shots;
    std::vector<float> shotSpeed;
    std::vector<HitCounter*> counters;

    void Build() {
        EngineOptions o;
        o.headless = true;
        Engine::Init(o);
        SceneManager::Register("Bench", [] {});
        SceneManager::LoadNow("Bench");
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> across(-kHalfWidth + 2, kHalfWidth - 2), unit01(0, 1);
        int ground = Layers::NameToLayer("Ground"), body = Layers::NameToLayer("Body Enemy");
        int item = Layers::NameToLayer("Item"), bullet = Layers::NameToLayer("Bullet Dudod");
        for (int i = 0; i < 20; ++i) {  // ground pieces
            auto* g = GameObject::Create("Ground");
            g->SetLayer(ground);
            g->transform()->SetPosition({-kHalfWidth + 5 + 10.0f * i, 0, 0});
            g->AddComponent<BoxCollider2D>()->SetSize({10, 1});
        }
        for (int i = 0; i < 80; ++i) {  // units
            auto* u = GameObject::Create("Unit");
            u->SetLayer(body);
            u->SetTag("Enemy");
            u->transform()->SetPosition({-kHalfWidth + 2 + 2.4f * i, 1.3f, 0});
            u->AddComponent<BoxCollider2D>()->SetSize({0.8f, 1.6f});
            auto* rb = u->AddComponent<Rigidbody2D>();
            rb->SetFreezeRotation(true);
            units.push_back(rb);
            unitSpeed.push_back(unit01(rng) < 0.5f ? -2.0f : 2.0f);
            counters.push_back(u->AddComponent<HitCounter>());
        }
        for (int i = 0; i < 50; ++i) {  // drops
            auto* d = GameObject::Create("Drop");
            d->SetLayer(item);
            d->transform()->SetPosition({across(rng), 3 + 3 * unit01(rng), 0});
            auto* c = d->AddComponent<CircleCollider2D>();
            c->SetRadius(0.25f);
            c->SetBounciness(0.2f);
            d->AddComponent<Rigidbody2D>();
        }
        for (int i = 0; i < 200; ++i) {  // projectiles
            auto* p = GameObject::Create("Shot");
            p->SetLayer(bullet);
            p->SetTag("Bullet Dudod");
            p->transform()->SetPosition({across(rng), 0.8f + 1.2f * unit01(rng), 0});
            auto* c = p->AddComponent<CircleCollider2D>();
            c->SetRadius(0.1f);
            c->SetIsTrigger(true);
            p->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            shots.push_back(p->transform());
            shotSpeed.push_back((unit01(rng) < 0.5f ? -1.0f : 1.0f) * (10 + 10 * unit01(rng)));
        }
        Physics2D::SyncTransforms();  // shapes built
    }

    // The game's side of a step: units walk and turn at the ends, shots fly.
    void MoveUnits() {
        for (size_t i = 0; i < units.size(); ++i) {
            float x = units[i]->position().x;
            if (x > kHalfWidth - 2) unitSpeed[i] = -2;
            if (x < -kHalfWidth + 2) unitSpeed[i] = 2;
            units[i]->SetVelocity({unitSpeed[i], units[i]->velocity().y});
        }
    }
    void MoveShots() {
        for (size_t i = 0; i < shots.size(); ++i) {
            Vector3 p = shots[i]->position();
            shots[i]->SetPosition({Wrap(p.x + shotSpeed[i] * kStep), p.y, 0});
        }
    }
    int Hits() const {
        int n = 0;
        for (auto* c : counters) n += c->hits;
        return n;
    }
};

// The engine's layer filter, for the bare world: fixtures carry their layer.
class LayerFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->GetBody() == b->GetBody()) return false;
        int la = static_cast<int>(a->GetUserData().pointer), lb = static_cast<int>(b->GetUserData().pointer);
        return (Physics2D::GetLayerCollisionMask(la) >> lb) & 1u;
    }
};

// A bare copy of the engine's world; `map` takes each body to its copy.
std::unique_ptr<b2World> Clone(b2World* from, std::map<const b2Body*, b2Body*>& map) {
    auto to = std::make_unique<b2World>(from->GetGravity());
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
        b2Body* c = to->CreateBody(&d);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            auto* owner = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            fd.userData.pointer = static_cast<uintptr_t>(owner->gameObject()->layer());
            b2CircleShape circle;
            b2PolygonShape polygon;
            b2EdgeShape edge;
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
                default: continue;
            }
            c->CreateFixture(&fd);
        }
        b2MassData md;
        b->GetMassData(&md);
        if (d.type == b2_dynamicBody) c->SetMassData(&md);
        map[b] = c;
    }
    return to;
}

b2Body* BodyAt(b2World* w, Vector2 p, bool sensor) {
    for (b2Body* b = w->GetBodyList(); b; b = b->GetNext()) {
        b2Fixture* f = b->GetFixtureList();
        if (f && f->IsSensor() == sensor && std::fabs(b->GetPosition().x - p.x) < 1e-4f &&
            std::fabs(b->GetPosition().y - p.y) < 1e-4f)
            return b;
    }
    return nullptr;
}

void BM_PhysicsStep(benchmark::State& state) {
    Scene scene;
    scene.Build();
    PhysicsSystem& physics = PhysicsSystem::Get();
    std::map<const b2Body*, b2Body*> map;
    std::unique_ptr<b2World> bare = Clone(physics.world(), map);
    LayerFilter filter;
    bare->SetContactFilter(&filter);
    std::vector<b2Body*> bareUnits, bareShots;
    for (auto* rb : scene.units) bareUnits.push_back(map.at(BodyAt(physics.world(), rb->position(), false)));
    for (auto* t : scene.shots) bareShots.push_back(map.at(BodyAt(physics.world(), t->position(), true)));
    for (size_t i = 0; i < bareUnits.size(); ++i) bareUnits[i]->SetLinearVelocity({scene.unitSpeed[i], 0});

    auto moveBare = [&] {
        for (size_t i = 0; i < bareShots.size(); ++i) {
            b2Vec2 p = bareShots[i]->GetPosition();
            bareShots[i]->SetTransform({Wrap(p.x + scene.shotSpeed[i] * kStep), p.y}, 0);
        }
    };
    auto steerBare = [&] {
        for (size_t i = 0; i < bareUnits.size(); ++i) {
            float x = bareUnits[i]->GetPosition().x;
            float v = x > kHalfWidth - 2    ? -2.0f
                      : x < -kHalfWidth + 2 ? 2.0f
                                            : (bareUnits[i]->GetLinearVelocity().x < 0 ? -2.0f : 2.0f);
            bareUnits[i]->SetLinearVelocity({v, bareUnits[i]->GetLinearVelocity().y});
        }
    };
    for (int i = 0; i < 100; ++i) {  // drops land, contacts settle
        scene.MoveUnits();
        scene.MoveShots();
        physics.FixedStep(kStep);
        steerBare();
        moveBare();
        bare->Step(kStep, 8, 3);
    }

    int hitsBefore = scene.Hits();
    double engineUs = 0, rawUs = 0, box2dMs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        scene.MoveUnits();
        scene.MoveShots();
        steerBare();
        state.ResumeTiming();
        auto t0 = Clock::now();
        physics.FixedStep(kStep);
        auto t1 = Clock::now();
        moveBare();  // the bare program moves its shots itself
        bare->Step(kStep, 8, 3);
        auto t2 = Clock::now();
        engineUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        rawUs += std::chrono::duration<double, std::micro>(t2 - t1).count();
        box2dMs += physics.world()->GetProfile().step;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineUs / n;
    state.counters["raw_us"] = rawUs / n;
    state.counters["box2d_in_engine_us"] = box2dMs * 1000.0 / n;
    state.counters["engine_per_raw"] = engineUs / rawUs;
    state.counters["overhead_per_raw"] = (engineUs - rawUs) / rawUs;
    state.counters["contacts"] = physics.world()->GetContactCount();
    state.counters["raw_contacts"] = bare->GetContactCount();
    state.counters["enters_per_step"] = (scene.Hits() - hitsBefore) / n;
    state.counters["bodies"] = physics.world()->GetBodyCount();
    bare.reset();
    Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
