#pragma once
// What a solid contact hands to OnCollisionEnter2D / Stay / Exit. It is seen
// from the receiving side: `collider` is the other collider, `otherCollider`
// the receiver's own. Normals point from the other collider towards the
// receiver's (a box landing on the ground sees (0, 1)); relativeVelocity is the
// other body's velocity minus the receiver's (the ground "rises" at a falling
// box). An exit carries no contact points. The pointers are valid for the call.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0;  // negative when the shapes overlap
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // the receiver's collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body (none if static)
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body
    GameObject* gameObject = nullptr;       // the other collider's object
    Transform* transform = nullptr;         // its transform
    GameObject* root = nullptr;             // the top of its object tree
    int layer = 0;                          // its object's layer
    Vector2 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    // Tag of the other collider's object.
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const { return tag() == t; }
    // First contact's normal (zero when there is none).
    Vector2 normal() const { return contactCount > 0 ? contacts[0].normal : Vector2{}; }
    ContactPoint2D GetContact(int index) const {
        return index >= 0 && index < contactCount ? contacts[index] : ContactPoint2D{};
    }
};

}  // namespace engine
