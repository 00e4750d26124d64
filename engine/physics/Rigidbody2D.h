#pragma once
// A 2D rigid body over Box2D. Dynamic bodies are moved by the physics and move
// their transform after each step; kinematic and static bodies follow their
// transform (setting the transform teleports any body). Kinematic bodies also
// move by their velocity. The colliders on the object and below it (down to
// another body) make up its shape.
//
// Defaults: dynamic, simulated, mass 1 (not automatic), drag 0, angular drag
// 0.05, gravity scale 1, no constraints. Angular velocity is in degrees per
// second. Disabling the component or its object takes the body out of the
// world: its contacts end with exit notices and its motion is cleared.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"  // before ComponentRegistry.h, whose templates use it
#include "engine/core/Math.h"

class b2Body;
class b2Joint;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Bit set: freeze the x position, the y position, the rotation.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a) & 7);
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    // Template settings: "bodyType" (0/1/2 or "Dynamic"/"Kinematic"/"Static"),
    // "simulated", "mass", "useAutoMass", "drag", "angularDrag", "gravityScale",
    // "constraints" (number or list of "FreezePositionX", "FreezePositionY",
    // "FreezeRotation"), "freezeRotation", "velocity", "angularVelocity".
    static void DeclareFields(Fields<Rigidbody2D>& f);
    const char* TypeName() const override { return "Rigidbody2D"; }

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

    // A body that is not simulated keeps its settings but takes no part in the world.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    // With automatic mass the mass comes from the solid colliders' areas and densities.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool on);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool on);

    // World pose of the body (its transform's until it is in the world).
    Vector2 position() const;
    float rotation() const;  // degrees

    // Dynamic bodies only; a force acts over the next step, an impulse at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    void WakeUp();
    // In the world: enabled, active and simulated.
    bool isSimulating() const { return registered_ && simulated_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    friend class Collider2D;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    Vector2 velocity_{};         // kept while the body is not in the world
    float angularVelocity_ = 0;  // degrees per second, likewise

    TransformFollower follower_;  // while it has a Box2D body
    b2Body* body_ = nullptr;
    // A kinematic body with trigger shapes only is a weightless dynamic body
    // to Box2D (so that they see static colliders); once it has a solid shape
    // it is kinematic and its trigger shapes ride `carrier_`, a weightless
    // dynamic body that copies its motion.
    bool standIn_ = false;
    b2Body* carrier_ = nullptr;
    b2Joint* joint_ = nullptr;  // position constraints
    std::vector<Collider2D*> colliders_;
    uint64_t syncedVersion_ = 0;
    Vector2 writtenPosition_{};
    float writtenAngle_ = 0;  // radians
    size_t slot_ = static_cast<size_t>(-1);
    bool registered_ = false;
};

}  // namespace engine
