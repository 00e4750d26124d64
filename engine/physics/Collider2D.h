#pragma once
// Base of the 2D colliders (box, circle, polygon, edge chain). A collider
// belongs to the nearest Rigidbody2D on its object or above it; without one
// it is static: it follows its transform but nothing moves it. Its shape
// follows the transform's scale (a negative scale mirrors it). A trigger
// reports overlaps (OnTrigger*2D) and never pushes; a solid collider collides
// (OnCollision*2D). Contacts go to the components of the collider's object and
// of its body's object when that is another one.
//
// Disabling a collider (or its object) ends its contacts at once with exit
// notices; enabling it again reports what it overlaps as enters at the next
// physics step. Changing its shape (size, radius, offset, points, scale)
// keeps its contacts going.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"  // before ComponentRegistry.h, whose templates use it
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// Receives a collider's shapes in its body's frame. Polygons are convex with 3
// to 8 corners; degenerate shapes are dropped by the receiver.
class ColliderShapeSink {
public:
    virtual ~ColliderShapeSink() = default;
    virtual void Polygon(const Vector2* points, int count) = 0;
    virtual void Circle(Vector2 center, float radius) = 0;
    virtual void Segment(Vector2 a, Vector2 b) = 0;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // Mass per unit area (used by bodies with automatic mass).
    float density() const { return density_; }
    void SetDensity(float density);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body the collider moves with; none when it is static.
    Rigidbody2D* attachedRigidbody() const;
    // True while the collider has shapes in the physics world.
    bool isInWorld() const { return !fixtures_.empty(); }
    // Whether the world point lies inside one of its shapes (edges contain nothing).
    bool OverlapPoint(Vector2 worldPoint) const;
    // World bounds of its shapes; empty when it has none.
    Rect bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The collider's shapes, given the map from its local space to its body's frame.
    virtual void BuildShapes(const Affine2D& toBody, ColliderShapeSink& sink) const = 0;

protected:
    // Settings shared by every collider kind, for the kinds' DeclareFields.
    template <class T>
    static void DeclareBase(Fields<T>& f) {
        f.Add("isTrigger", &Collider2D::isTrigger_)
            .Add("offset", &Collider2D::offset_)
            .Add("density", &Collider2D::density_)
            .Add("friction", &Collider2D::friction_)
            .Add("bounciness", &Collider2D::bounciness_);
    }
    // A kind calls this when a setting of its shape changes.
    void ShapeChanged();

    bool isTrigger_ = false;
    Vector2 offset_{};
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;

private:
    friend class PhysicsSystem;
    friend class Rigidbody2D;

    TransformFollower follower_;  // while registered: the system hears of its transform's changes
    std::vector<b2Fixture*> fixtures_;
    b2Body* host_ = nullptr;        // body carrying the fixtures
    b2Body* staticBody_ = nullptr;  // own body when there is no Rigidbody2D
    Rigidbody2D* attached_ = nullptr;
    Affine2D toBody_{};                      // local space -> body frame, as built
    Transform* parent_ = nullptr;            // parent when built (re-parenting re-attaches)
    uint64_t syncedVersion_ = 0;             // transform version the shapes match
    int layer_ = 0;                          // layer the contact filter last saw
    size_t slot_ = static_cast<size_t>(-1);  // index in the system's list
    bool registered_ = false;
    bool dirty_ = false;
};

}  // namespace engine
