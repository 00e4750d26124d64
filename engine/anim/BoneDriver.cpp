/*
 * Pushes an object's world position into a skeleton bone and can turn that bone away from a pivot.
 * SkeletonSystem holds the driver while it is enabled, and Apply does the work from cached bone
 * indices.
 */
#include "engine/anim/BoneDriver.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// Registered in SkeletonAnimation.cpp with the other skeleton components.

void BoneDriver::DeclareFields(Fields<BoneDriver>& f) {
    f.Add("skeletonAnimation", &BoneDriver::skeletonAnimation)
        .Add("boneName", &BoneDriver::boneName)
        .Add("pivotBoneName", &BoneDriver::pivotBoneName);
}

void BoneDriver::Apply() {
    SkeletonAnimation* s = skeletonAnimation.get();
    if (!s) return;
    // Names are looked up again only when a name or the skeleton data changes, or while no data
    // has been seen. This also re-arms the one-time error.
    if (resolvedName_ != boneName || resolvedPivot_ != pivotBoneName || resolvedData_ != s->data() || !resolvedData_) {
        boneIndex_ = s->FindBone(boneName);
        pivotIndex_ = pivotBoneName.empty() ? -1 : s->FindBone(pivotBoneName);
        resolvedName_ = boneName;
        resolvedPivot_ = pivotBoneName;
        resolvedData_ = s->data();
        warned_ = false;
    }
    if (boneIndex_ < 0) {
        if (!warned_ && s->valid()) {
            warned_ = true;
            Log::Error("[BoneDriver] Bone not found in " + s->skeletonDataPath + "=" + boneName + " (object " + name() +
                       ")");
        }
        return;
    }
    const Vector3 at = transform()->position();
    s->SetBoneWorldPosition(boneIndex_, at);
    if (pivotIndex_ < 0) {
        if (!pivotBoneName.empty() && !warned_ && s->valid()) {
            warned_ = true;
            Log::Error("[BoneDriver] Pivot bone not found in " + s->skeletonDataPath + "=" + pivotBoneName);
        }
        return;
    }
    // The pivot is read after the move, so a pivot below the moved bone would shift with it. Pivot
    // (1, 1) and target (4, 5) give direction (3, 4).
    SkeletonAnimation::BonePose pivot;
    if (s->TryGetBoneWorldPose(pivotIndex_, &pivot))
        s->SetBoneWorldDirection(boneIndex_, {at.x - pivot.position.x, at.y - pivot.position.y});
}

void BoneDriver::OnEnable() { SkeletonSystem::Get().Add(this); }
void BoneDriver::OnDisable() { SkeletonSystem::Get().Remove(this); }

}  // namespace engine
