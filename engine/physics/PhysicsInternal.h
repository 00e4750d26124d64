#pragma once
// What PhysicsSystem's source files share: the system's state (which is also
// Box2D's contact listener and filter) and the small Box2D conversions.
// Private to engine/physics.
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace physics_internal {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// TransformFollower::kind of the system's followers.
constexpr int kBodyFollower = 1;
constexpr int kColliderFollower = 2;

inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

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

}  // namespace physics_internal

struct PhysicsSystem::State final : public b2ContactListener, public b2ContactFilter {
    struct Pair {
        Ref<Collider2D> a, b;  // a has the lower instance id
        std::vector<b2Contact*, BlockAllocator<b2Contact*>> touching;
        bool delivered = false;  // the enter went out, the exit has not
        bool trigger = false;
        int64_t enteredStep = -1;
        size_t stayIndex = static_cast<size_t>(-1);  // place in stayOrder
    };
    struct Event {
        uint64_t key = 0;
        bool begin = false;
        physics_internal::Snapshot snap;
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
    // Bodies and colliders whose transform (or layer) changed since the last
    // step, from the transforms' changed list; bodies with a trigger carrier.
    std::vector<TransformFollower*> changed;
    std::vector<Rigidbody2D*> changedBodies, carried;
    std::vector<Collider2D*> changedColliders;

    // Pairs come and go with every shot that lands: their nodes and contact
    // lists live in the block pool.
    std::unordered_map<uint64_t, Pair, std::hash<uint64_t>, std::equal_to<uint64_t>,
                       BlockAllocator<std::pair<const uint64_t, Pair>>>
        pairs;
    std::vector<Event> events;
    std::vector<Provisional> provisional;
    std::vector<Pair*> stayOrder;  // entered pairs in the order they entered; null = gone
    bool dispatching = false;
    int keepContacts = 0;  // > 0: ends are provisional (shapes being rebuilt)
    bool refiltered = false;

    // The colliders by their object's layer, for the line tests whose few
    // layers would otherwise walk every unit of a crowd in the broad phase.
    // Rebuilt when a collider joins or leaves, or any object changes layer.
    struct LayerIndex {
        // Layer L's colliders are order[start[L]] up to order[start[L + 1]].
        std::vector<Collider2D*> order;
        std::array<uint32_t, 33> start{};
        uint64_t colliderSet = ~0ull, layerChanges = ~0ull;
        size_t colliders = ~size_t{0};
    };
    uint64_t colliderSetVersion = 0;  // bumped when a collider joins or leaves
    LayerIndex layerIndex;

    std::vector<RawHit> rawHits;
    std::vector<Collider2D*> scratchColliders;

    void Snap(physics_internal::Snapshot& s, b2Contact* contact, const Pair& p);
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;
};

}  // namespace engine
