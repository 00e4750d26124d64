// One physics step of a battle-sized world: 150 bodies (20 ground pieces, 80
// walking units, 50 drops) and 200 trigger projectiles moved by their
// transforms, as shots are, through the units.
//
// BM_PhysicsStep runs, in the same iterations, the engine's step
// (PhysicsSystem::FixedStep: transform sync, b2World::Step, pose write-back,
// contact dispatch to components) and a plain b2World cloned from the
// engine's (same bodies, shapes and layer filter, no listener) stepped the
// way a bare Box2D program would: shots moved with b2Body::SetTransform, then
// b2World::Step. The bare units are steered by the same rule as the
// engine's (each keeps its walking direction and turns only at the ends), so
// both worlds carry the same contacts. Counters: engine_us and raw_us per
// step, box2d_in_engine_us (Box2D's own Step inside the engine's, from its
// profile), and the ratios. A second identical bare world (twin_us) shows how
// far two equal worlds drift apart in timing: twin_per_raw is the noise
// floor. The benchmark repeats, and the aggregates (median, stddev, cv) give
// the spread of engine_per_raw across the runs.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "bench/support/BareWorld.h"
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
    struct Bare {
        std::unique_ptr<BareWorld> bare;
        b2World* world = nullptr;
        std::vector<b2Body*> units, shots;
        std::vector<float> speed;  // each unit's walking direction, as the scene's
    };
    auto makeBare = [&] {
        Bare b;
        std::map<const b2Body*, b2Body*> map;
        b.bare = std::make_unique<BareWorld>(physics.world(), &map);
        b.world = b.bare->world();
        for (auto* rb : scene.units) b.units.push_back(map.at(BodyAt(physics.world(), rb->position(), false)));
        for (auto* t : scene.shots) b.shots.push_back(map.at(BodyAt(physics.world(), t->position(), true)));
        b.speed = scene.unitSpeed;
        return b;
    };
    Bare bare = makeBare(), twin = makeBare();

    auto moveBare = [&](Bare& b) {
        for (size_t i = 0; i < b.shots.size(); ++i) {
            b2Vec2 p = b.shots[i]->GetPosition();
            b.shots[i]->SetTransform({Wrap(p.x + scene.shotSpeed[i] * kStep), p.y}, 0);
        }
    };
    // Scene::MoveUnits' rule on the bare bodies.
    auto steerBare = [&](Bare& b) {
        for (size_t i = 0; i < b.units.size(); ++i) {
            float x = b.units[i]->GetPosition().x;
            if (x > kHalfWidth - 2) b.speed[i] = -2;
            if (x < -kHalfWidth + 2) b.speed[i] = 2;
            b.units[i]->SetLinearVelocity({b.speed[i], b.units[i]->GetLinearVelocity().y});
        }
    };
    for (int i = 0; i < 100; ++i) {  // drops land, contacts settle
        scene.MoveUnits();
        scene.MoveShots();
        physics.FixedStep(kStep);
        for (Bare* b : {&bare, &twin}) {
            steerBare(*b);
            moveBare(*b);
            b->bare->Step(kStep);
        }
    }

    int hitsBefore = scene.Hits();
    double engineUs = 0, rawUs = 0, twinUs = 0, box2dMs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        scene.MoveUnits();
        scene.MoveShots();
        steerBare(bare);
        steerBare(twin);
        state.ResumeTiming();
        auto t0 = Clock::now();
        physics.FixedStep(kStep);
        auto t1 = Clock::now();
        moveBare(bare);  // the bare program moves its shots itself
        bare.bare->Step(kStep);
        auto t2 = Clock::now();
        moveBare(twin);
        twin.bare->Step(kStep);
        auto t3 = Clock::now();
        engineUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        rawUs += std::chrono::duration<double, std::micro>(t2 - t1).count();
        twinUs += std::chrono::duration<double, std::micro>(t3 - t2).count();
        box2dMs += physics.world()->GetProfile().step;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineUs / n;
    state.counters["raw_us"] = rawUs / n;
    state.counters["twin_us"] = twinUs / n;
    state.counters["box2d_in_engine_us"] = box2dMs * 1000.0 / n;
    state.counters["engine_per_raw"] = engineUs / rawUs;
    state.counters["overhead_per_raw"] = (engineUs - rawUs) / rawUs;
    state.counters["twin_per_raw"] = twinUs / rawUs;
    state.counters["contacts"] = physics.world()->GetContactCount();
    state.counters["raw_contacts"] = bare.world->GetContactCount();
    state.counters["enters_per_step"] = (scene.Hits() - hitsBefore) / n;
    state.counters["bodies"] = physics.world()->GetBodyCount();
    bare.bare.reset();
    twin.bare.reset();
    Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
