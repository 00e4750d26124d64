/*
 * Computes and caches the world poses of a tree of 2D transforms. Setters store local values,
 * first turning a world value into the parent's space, then call MarkDirty, which flags the whole
 * subtree. localToWorld recomputes a flagged pose on the next read, parents first. This relies on
 * a dirty parent having dirty children, so a change of parent_ needs a MarkDirty too. MarkDirty
 * also queues the followers on g_changed, one list shared by all transforms, until TakeChanged
 * empties it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// Scale (2, 4) at (6, 8) has det 8 and the inverse scale (0.5, 0.25) at (-3, -2), which takes (8,
// 12) back to (1, 1). A matrix flattened to almost no area, as by a zero scale, has no inverse and
// yields the identity.
Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Affine2D r;
    r.a = d * id;
    r.b = -b * id;
    r.c = -c * id;
    r.d = a * id;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

namespace {
std::vector<TransformFollower*> g_changed;
}  // namespace

// Followers may outlive the transform. One that is already queued stays on g_changed.
Transform::~Transform() {
    for (TransformFollower* f = followers_; f; f = f->next) f->followed = nullptr;
}

void Transform::Follow(TransformFollower* f) {
    // Following the same transform again keeps the place in its list and the queued flag.
    if (f->followed == this) return;
    Unfollow(f);
    f->followed = this;
    f->next = followers_;
    followers_ = f;
}

void Transform::Unfollow(TransformFollower* f) {
    if (Transform* t = f->followed) {
        // Walks the links rather than the nodes, so the head is unlinked the same way as a middle
        // node.
        for (TransformFollower** at = &t->followers_; *at; at = &(*at)->next)
            if (*at == f) {
                *at = f->next;
                break;
            }
    }
    f->followed = nullptr;
    f->next = nullptr;
    if (f->queued) {
        // Blanked, not erased, to keep the order of the others. Entries already handed out by
        // TakeChanged are not queued any more and are not blanked here.
        std::replace(g_changed.begin(), g_changed.end(), f, static_cast<TransformFollower*>(nullptr));
        f->queued = false;
    }
}

void Transform::NotifyFollowers() {
    for (TransformFollower* f = followers_; f; f = f->next)
        if (!f->queued) {
            f->queued = true;
            g_changed.push_back(f);
        }
}

void Transform::TakeChanged(std::vector<TransformFollower*>& out) {
    out.clear();
    std::swap(out, g_changed);
    for (TransformFollower* f : out)
        if (f) f->queued = false;
}

void Transform::MarkDirty() {
    // Children's world poses depend on ours.
    dirty_ = true;
    // Counted even if the pose was already dirty, so two changes without a read between them give
    // two versions.
    ++version_;
    if (followers_) NotifyFollowers();
    for (Transform* c : children_) c->MarkDirty();
}

const Affine2D& Transform::localToWorld() const {
    if (dirty_) {
        float rad = localEuler_.z * Mathf::Deg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        float sx = localScale_.x, sy = localScale_.y;
        // A turn about y scales the x axis by its cosine: 60 degrees halves it, 180 mirrors it.
        if (localEuler_.y != 0) sx *= std::cos(localEuler_.y * Mathf::Deg2Rad);
        if (localEuler_.x != 0) sy *= std::cos(localEuler_.x * Mathf::Deg2Rad);
        Affine2D local{cs * sx, sn * sx, -sn * sy, cs * sy, localPosition_.x, localPosition_.y};
        if (parent_) {
            world_ = parent_->localToWorld() * local;
            worldZ_ = parent_->position().z + localPosition_.z;
            // A mirrored parent turns its children the other way.
            const Affine2D& pw = parent_->localToWorld();
            float flip = (pw.a * pw.d - pw.b * pw.c) < 0 ? -1.0f : 1.0f;
            // Under a mirrored parent at 10 degrees, a local 30 gives 10 - 30 = -20.
            worldRot_ = parent_->rotation() + flip * localEuler_.z;
        } else {
            world_ = local;
            worldZ_ = localPosition_.z;
            worldRot_ = localEuler_.z;
        }
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    // Must come before worldZ_ is read, since it refreshes that too.
    const Affine2D& w = localToWorld();
    return {w.tx, w.ty, worldZ_};
}

void Transform::SetPosition(Vector3 p) {
    if (parent_) {
        Vector2 local = parent_->localToWorld().Inverse().Apply({p.x, p.y});
        // z is outside the matrix: it is a plain sum along the parents, so the local value is a
        // difference.
        localPosition_ = {local.x, local.y, p.z - parent_->position().z};
    } else {
        localPosition_ = p;
    }
    MarkDirty();
}

float Transform::rotation() const {
    localToWorld();
    return worldRot_;
}

void Transform::SetRotation(float degrees) {
    // Under a mirrored parent at 10 degrees, a wanted -20 is stored as -1 * (-20 - 10) = 30.
    float parentRot = 0.0f, flip = 1.0f;
    if (parent_) {
        parentRot = parent_->rotation();
        const Affine2D& pw = parent_->localToWorld();
        flip = (pw.a * pw.d - pw.b * pw.c) < 0 ? -1.0f : 1.0f;
    }
    // The inverse of rotation(): a mirrored parent turns its children the other way.
    localEuler_.z = flip * (degrees - parentRot);
    MarkDirty();
}

// x and y add up along the parents; z comes from rotation(), which accounts for mirroring.
Vector3 Transform::eulerAngles() const {
    Vector3 p = parent_ ? parent_->eulerAngles() : Vector3{};
    return {p.x + localEuler_.x, p.y + localEuler_.y, rotation()};
}

void Transform::SetEulerAngles(Vector3 e) {
    Vector3 p = parent_ ? parent_->eulerAngles() : Vector3{};
    localEuler_ = {e.x - p.x, e.y - p.y, e.z - p.z};
    MarkDirty();
}

// A product per axis that ignores rotations between the levels, so below a rotated, unevenly
// scaled parent it can differ from the scale in localToWorld.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    if (parent_) {
        Vector3 p = parent_->lossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalEulerAngles(Vector3 e) {
    localEuler_ = e;
    MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
    localEuler_.z = degrees;
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

namespace {
// A half turn about y (or x) mirrors the x (or y) axis of the directions.
Vector2 AxisFlips(Vector3 euler) {
    return {std::cos(euler.y * Mathf::Deg2Rad) < 0 ? -1.0f : 1.0f,
            std::cos(euler.x * Mathf::Deg2Rad) < 0 ? -1.0f : 1.0f};
}
}  // namespace

Vector2 Transform::right() const {
    float r = rotation() * Mathf::Deg2Rad;
    Vector2 f = AxisFlips(eulerAngles());
    return {f.x * std::cos(r), f.y * std::sin(r)};
}
Vector2 Transform::up() const {
    float r = rotation() * Mathf::Deg2Rad;
    Vector2 f = AxisFlips(eulerAngles());
    return {-f.x * std::sin(r), f.y * std::cos(r)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 p = localToWorld().Apply({local.x, local.y});
    return {p.x, p.y, position().z + local.z};
}
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 p = localToWorld().Inverse().Apply({world.x, world.y});
    return {p.x, p.y, world.z - position().z};
}
// Scale and position are left out, so the vector keeps its length.
Vector2 Transform::TransformDirection(Vector2 local) const {
    float r = rotation() * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}
void Transform::Translate(Vector3 delta) { SetPosition(position() + delta); }

// Leaves the cached pose as it is; SetParent marks it dirty afterwards.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // no cycles
    // Read before the detach, while the old parent still defines the world pose.
    Vector3 wp = position();
    float wr = rotation();
    Vector3 ws = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // World scale 2 under a parent of scale 4 becomes 0.5. Where the parent's scale is 0
            // nothing can be divided, and the world value is stored as the local one.
            localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                           ps.z != 0 ? ws.z / ps.z : ws.z};
        } else {
            localScale_ = ws;
        }
        MarkDirty();
        SetRotation(wr);
        SetPosition(wp);
    } else {
        // The local values stay, so the world pose moves into the new parent's space.
        MarkDirty();
    }
    if (gameObject()) gameObject()->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// Takes the first child that matches each segment and does not go back: with two children named A,
// "A/B" fails if only the second has a B. An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject() && c->gameObject()->name == seg) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// The index counts without this transform: moving a to 1 in a, b, c gives b, a, c. Out-of-range
// values are clamped.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself; a null other gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
