#pragma once
// A plain Box2D world copied from the engine's: the same bodies (type, pose,
// motion, damping, mass), fixtures (shape, density, friction, bounciness,
// sensor) and world settings, filtered by the engine's layer matrix and
// stepped with the engine's iterations, but with no listener and no
// components: what a bare Box2D program would step for the same scene.
#include <box2d/box2d.h>

#include <map>
#include <memory>

class BareWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // `bodies` (optional) takes each engine body to its copy.
    explicit BareWorld(b2World* from, std::map<const b2Body*, b2Body*>* bodies = nullptr);
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    b2World* world() { return world_.get(); }
    void Step(float dt) { world_->Step(dt, kVelocityIterations, kPositionIterations); }

private:
    // The engine's filter: one body's fixtures never touch, then the layer
    // matrix. Each fixture carries its layer.
    class LayerFilter final : public b2ContactFilter {
    public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    LayerFilter filter_;
    std::unique_ptr<b2World> world_;
};
