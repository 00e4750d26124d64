#pragma once
// A plain Box2D world copied from the engine's: the same bodies (type, pose,
// motion, damping, mass), fixtures (shape, density, friction, bounciness,
// sensor) and world settings, filtered by the engine's layer matrix and
// stepped with the engine's iterations, but with no listener and no
// components: what a bare Box2D program would step for the same scene.
//
// A bare program would also move its bodies between steps as the game does.
// So that the copy is a fair yardstick, it can be fed what the engine's
// world was given between two of its steps: the poses, velocities, awake
// and enabled states that changed in the engine's bodies since their
// previous step ended (the game moving a body by its transform, setting a
// velocity, putting a body away), applied to the copy's bodies before the
// copy's own step. What the copy's step produced by itself is left alone.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class BareWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // An engine body's state at one moment; `id` tells a body from a later
    // one at the same address (its first collider's instance id).
    struct BodyState {
        const b2Body* body = nullptr;
        int64_t id = 0;
        b2Vec2 position{0, 0}, velocity{0, 0};
        float angle = 0, angularVelocity = 0;
        bool awake = false, enabled = false, moves = false;  // moves: not static
    };
    // Every body of `world` into `out`, sorted by body (allocates only when
    // `out` has less room than there are bodies). `engine`: the engine's
    // world, whose fixtures carry their colliders (a copy's, their layers).
    static void Record(const b2World* world, std::vector<BodyState>& out, bool engine = true);

    // What feeding did to the copy before one step.
    struct Fed {
        int moved = 0, velocities = 0, woken = 0, slept = 0, enabled = 0, disabled = 0;
    };

    // `bodies` (optional) takes each engine body to its copy.
    explicit BareWorld(b2World* from, std::map<const b2Body*, b2Body*>* bodies = nullptr);
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    b2World* world() { return world_.get(); }
    void Step(float dt) { world_->Step(dt, kVelocityIterations, kPositionIterations); }
    // Finds what changed in the engine's bodies between `after` (the end of
    // their previous step) and `before` (the start of the next), for Apply.
    Fed Feed(const std::vector<BodyState>& before, const std::vector<BodyState>& after);
    // Gives the copy's bodies what Feed found: the Box2D calls a bare program
    // moving them would make before its step (time them with the step).
    void Apply();
    // Enabled, awake bodies that are not static.
    int AwakeBodies() const;
    static int AwakeBodies(const std::vector<BodyState>& states);

private:
    // The engine's filter: one body's fixtures never touch, then the layer
    // matrix. Each fixture carries its layer.
    class LayerFilter final : public b2ContactFilter {
    public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };
    struct Link {
        const b2Body* from;
        int64_t id;
        b2Body* copy;
    };
    b2Body* CopyOf(const BodyState& s) const;
    struct Change {
        b2Body* copy;
        BodyState to;
        bool enable, move, velocity, wake;
    };

    LayerFilter filter_;
    std::unique_ptr<b2World> world_;
    std::vector<Link> links_;  // sorted by `from`
    std::vector<Change> changes_;
};
