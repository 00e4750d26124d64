/*
 * Moves an object onto a skeleton bone by turning the bone's world pose into local position,
 * rotation and scale under the object's parent. Set and SetBone resolve the bone and place the
 * object at once; while enabled, the follower is also held by SkeletonSystem. The bone index is
 * cached until the name or skeleton data changes.
 */
#include "engine/anim/BoneFollower.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// Registered in SkeletonAnimation.cpp with the other skeleton components.

void BoneFollower::DeclareFields(Fields<BoneFollower>& f) {
    f.Add("skeletonAnimation", &BoneFollower::skeletonAnimation)
        .Add("boneName", &BoneFollower::boneName)
        .Add("followXYPosition", &BoneFollower::followXYPosition)
        .Add("followZPosition", &BoneFollower::followZPosition)
        .Add("followBoneRotation", &BoneFollower::followBoneRotation)
        .Add("followSkeletonFlip", &BoneFollower::followSkeletonFlip)
        .Add("followLocalScale", &BoneFollower::followLocalScale);
}

int BoneFollower::ResolveBone() {
    SkeletonAnimation* s = skeletonAnimation.get();
    if (!s) return -1;
    if (resolvedName_ != boneName || resolvedData_ != s->data() || !resolvedData_) {
        boneIndex_ = s->FindBone(boneName);  // builds the skeleton if it is not yet
        resolvedName_ = boneName;
        resolvedData_ = s->data();
        warned_ = false;
    }
    // Logged once per lookup, and not while the skeleton is invalid.
    if (boneIndex_ < 0 && !warned_ && s->valid()) {
        warned_ = true;
        Log::Error("[BoneFollower] Bone not found in " + s->skeletonDataPath + "=" + boneName + " (object " + name() +
                   ")");
    }
    return boneIndex_;
}

bool BoneFollower::Set(SkeletonAnimation* skeleton, std::string_view bone) {
    skeletonAnimation = skeleton;
    return SetBone(bone);
}

bool BoneFollower::SetBone(std::string_view bone) {
    boneName = std::string(bone);
    if (ResolveBone() < 0) return false;
    UpdateNow();
    return true;
}

namespace {
// The tolerance is absolute up to 1 and relative above: near 1000, a difference of 0.005 still
// counts as equal.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a)); }
bool Near(Vector3 a, Vector3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
}  // namespace

void BoneFollower::UpdateNow() {
    SkeletonAnimation* s = skeletonAnimation.get();
    if (!s) return;
    int bone = ResolveBone();
    if (bone < 0) return;
    Transform* t = transform();
    // Moving this object would move the skeleton and its bone too, so the follower would chase
    // itself.
    if (s->transform() == t || s->transform()->IsChildOf(t)) {
        if (!warned_) {
            warned_ = true;
            Log::Error("[BoneFollower] " + name() + " cannot follow a skeleton it carries");
        }
        return;
    }
    SkeletonAnimation::BonePose p;
    if (!s->TryGetBoneWorldPose(bone, &p)) return;

    Transform* parent = t->parent();
    const Affine2D inv = parent ? parent->localToWorld().Inverse() : Affine2D{};
    Vector3 lp = t->localPosition();
    Vector3 want = lp;
    if (followXYPosition) {
        Vector2 l = inv.Apply(p.position);
        want.x = l.x;
        want.y = l.y;
    }
    // Affine2D carries no z, so z is a plain difference: skeleton at 5 and parent at 2 give 3.
    if (followZPosition) want.z = s->transform()->position().z - (parent ? parent->position().z : 0.0f);
    if (!Near(lp, want)) t->SetLocalPosition(want);

    if (!followBoneRotation && !followSkeletonFlip && !followLocalScale) return;
    // The world axes wanted, made local to the parent (which may itself be
    // mirrored or scaled).
    const Affine2D& cw = t->localToWorld();
    // The length of the x axis, then the signed area; area divided by x length gives the y size.
    // Scale (2, 3) gives 2, 6 and 3. A negative area means mirrored.
    float csx = std::sqrt(cw.a * cw.a + cw.b * cw.b);
    float cdet = cw.a * cw.d - cw.b * cw.c;
    float csy = csx > 1e-6f ? std::fabs(cdet) / csx : 0.0f;
    float dir = followBoneRotation ? p.rotation : std::atan2(cw.b, cw.a) * Mathf::Rad2Deg;
    bool mirrored = followSkeletonFlip ? p.mirrored : cdet < 0;
    float mx = followLocalScale ? p.scale.x : csx;
    float my = followLocalScale ? std::fabs(p.scale.y) : csy;
    // The y scale was made positive above, so this flag alone decides its sign.
    if (mirrored) my = -my;
    float rad = dir * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine2D w{cs * mx, sn * mx, -sn * my, cs * my, 0, 0};
    Affine2D l = inv * w;
    float lsx = std::sqrt(l.a * l.a + l.b * l.b);
    // An x axis of almost no length has no direction and would be a division by zero below.
    if (lsx < 1e-6f) return;
    // The sign is kept, so a mirrored result gets a negative y scale, while a mirror wanted under
    // a mirrored parent cancels out to a positive one.
    float lsy = (l.a * l.d - l.b * l.c) / lsx;
    Vector3 euler{0, 0, std::atan2(l.b, l.a) * Mathf::Rad2Deg};
    Vector3 e = t->localEulerAngles();
    // DeltaAngle compares across the wrap, so 360 and 0 cause no write.
    if (e.x != 0 || e.y != 0 || std::fabs(Mathf::DeltaAngle(e.z, euler.z)) > 1e-4f) t->SetLocalEulerAngles(euler);
    Vector3 sc = t->localScale();
    Vector3 scale{lsx, lsy, sc.z};
    if (!Near(sc, scale)) t->SetLocalScale(scale);
}

void BoneFollower::OnEnable() { SkeletonSystem::Get().Add(this); }
void BoneFollower::OnDisable() { SkeletonSystem::Get().Remove(this); }

}  // namespace engine
