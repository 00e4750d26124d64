#pragma once
// Runs the Box2D world. Added to the engine the first time physics is used.
//
// Each physics step (FixedStep, after the components' FixedUpdate):
//   1. colliders enabled or reshaped since the last step get their shapes;
//   2. bodies and static colliders whose transform changed are moved to it
//      (kinematic and static ones follow their transform this way);
//   3. b2World::Step;
//   4. dynamic and kinematic bodies write their pose into their transform;
//   5. bodies whose removal came while the world was locked are destroyed;
//   6. contacts are delivered: enters and exits in the order Box2D found
//      them, then stays (a pair's stays start the step after its enter).
// Disabling or destroying a collider or body delivers its exits at once,
// outside the step. Nothing is ever destroyed inside b2World::Step.
//
// Box2D lets only dynamic bodies touch. So that trigger colliders on a
// kinematic body see static colliders and other kinematic bodies (as triggers
// do everywhere else), a kinematic body with trigger shapes only is a
// weightless dynamic body to Box2D; one with solid shapes too is kinematic,
// and its trigger shapes ride a weightless dynamic companion that copies its
// motion.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
struct RaycastHit2D;

class PhysicsSystem final : public EngineSystem {
public:
    // Creates the world and adds the system to the engine when needed.
    static PhysicsSystem& Get();
    // The running system, or null when physics has not been used since the
    // last shutdown (never creates it).
    static PhysicsSystem* Instance();

    void FixedStep(float dt) override;
    void OnShutdown() override;
    int Order() const override { return -100; }

    // Steps run since the world was made.
    int64_t stepCount() const;
    // Collider pairs whose enter has been delivered and that still touch.
    size_t touchingPairCount() const;
    // For the benchmark and tests that look under the hood.
    b2World* world() const;

    // Shapes, bodies and static colliders brought up to date with the transforms.
    void SyncTransforms();

    // Queries (Physics2D forwards here). CastAll writes the nearest hits into
    // `out` and, when given, every hit into `all`; it returns how many it wrote.
    RaycastHit2D CastFirst(Vector2 start, Vector2 end, uint32_t mask);
    // Whether CastFirst would hit anything, found without looking for the nearest.
    bool CastAny(Vector2 start, Vector2 end, uint32_t mask);
    int CastAll(Vector2 start, Vector2 end, uint32_t mask, std::span<RaycastHit2D> out, std::vector<RaycastHit2D>* all);
    int OverlapCircle(Vector2 center, float radius, uint32_t mask, std::span<Collider2D*> out);
    int OverlapBox(Vector2 center, Vector2 size, float angleDegrees, uint32_t mask, std::span<Collider2D*> out);
    int OverlapPoint(Vector2 point, uint32_t mask, std::span<Collider2D*> out);

    // The collision matrix changed: existing contacts are filtered again.
    void RefilterAll();
    void SetGravity(Vector2 g);

    ~PhysicsSystem() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct State;

    PhysicsSystem();
    void CreateWorld();
    void DestroyWorld();
    void PreStep();
    void WriteBack();

    // Colliders.
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c, bool notify);
    void MarkDirty(Collider2D* c);
    void FlushDirty();
    void Rebuild(Collider2D* c);
    void DetachFixtures(Collider2D* c, bool keepContacts);
    void TriggerChanged(Collider2D* c);
    static Rigidbody2D* ResolveBody(const Collider2D* c);

    // Bodies.
    b2Body* EnsureBody(Rigidbody2D* rb);
    void EnableBody(Rigidbody2D* rb);
    void DisableBody(Rigidbody2D* rb);
    void DestroyBody(Rigidbody2D* rb, bool notify);
    void ApplySimulated(Rigidbody2D* rb);
    void ApplyType(Rigidbody2D* rb);
    void ApplyMass(Rigidbody2D* rb);
    void ApplyConstraints(Rigidbody2D* rb);
    void SyncBody(Rigidbody2D* rb, bool force);
    b2Body* HostFor(Rigidbody2D* rb, bool trigger);
    void MoveTriggers(Rigidbody2D* rb);
    void DropCarrierIfUnused(Rigidbody2D* rb);
    void FreeBody(b2Body* b);

    // Contacts.
    void Dispatch(bool afterStep);
    void EndProvisional(const Collider2D* c, const Rigidbody2D* rb);
    void ProcessEvents();
    void WakeAround(Collider2D* c);

    std::unique_ptr<State> s_;
};

}  // namespace engine
