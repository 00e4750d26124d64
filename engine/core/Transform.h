#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
// Rotation is 2D (degrees about z); x and y Euler angles only squash the
// picture (a coin spinning about its vertical axis).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

// Something kept in step with a transform (physics' bodies and colliders):
// each change of the transform's world pose, or of its object's layer, puts
// it once on the changed list, which its owner takes (Transform::TakeChanged)
// instead of looking at every transform it follows.
struct TransformFollower {
    void* owner = nullptr;
    int kind = 0;  // the owner's to tell its followers apart
    bool queued = false;
    Transform* followed = nullptr;
    TransformFollower* next = nullptr;  // the followed transform's next one
};

// 2D affine matrix [a c tx; b d ty].
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2D Inverse() const;
};

class Transform final : public Component {
public:
    const char* TypeName() const override { return "Transform"; }

    // World space.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;  // degrees about z
    void SetRotation(float degrees);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e);
    Vector3 lossyScale() const;
    const Affine2D& localToWorld() const;

    // Local space.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e);
    float localRotation() const { return localEuler_.z; }
    void SetLocalRotation(float degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // Directions in world space.
    Vector2 right() const;
    Vector2 up() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 local) const;
    void Translate(Vector3 delta);  // in world space

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays (the default).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Child by name, or by path "a/b/c" below this transform.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;
    const std::vector<Transform*>& children() const { return children_; }

    // Bumped on every change of this transform's world pose (physics reads it).
    uint64_t version() const { return version_; }

    // Followers: one follows a single transform at a time.
    void Follow(TransformFollower* f);
    static void Unfollow(TransformFollower* f);
    // Puts its followers on the changed list (its object's layer changed).
    void NotifyFollowers();
    // The followers changed since the last call, in the order they changed
    // (null: one that stopped following since); `out` is swapped in, so the
    // two lists keep their room. Their `queued` flags are cleared.
    static void TakeChanged(std::vector<TransformFollower*>& out);

    ~Transform() override;

private:
    friend class GameObject;
    friend class World;
    friend struct TemplateBuilder;
    void MarkDirty();
    void DetachFromParent();

    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine2D world_{};
    mutable float worldZ_ = 0;
    mutable float worldRot_ = 0;
    mutable bool dirty_ = true;
    uint64_t version_ = 0;
    TransformFollower* followers_ = nullptr;
};

}  // namespace engine
