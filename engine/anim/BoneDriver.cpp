#include "engine/anim/BoneDriver.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// Registered in SkeletonAnimation.cpp with the other skeleton components.

void BoneDriver::DeclareFields(Fields<BoneDriver>& f) {
    f.Add("skeletonAnimation", &BoneDriver::skeletonAnimation).Add("boneName", &BoneDriver::boneName);
}

void BoneDriver::Apply() {
    SkeletonAnimation* s = skeletonAnimation.get();
    if (!s) return;
    if (resolvedName_ != boneName || resolvedData_ != s->data() || !resolvedData_) {
        boneIndex_ = s->FindBone(boneName);
        resolvedName_ = boneName;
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
    s->SetBoneWorldPosition(boneIndex_, transform()->position());
}

void BoneDriver::OnEnable() { SkeletonSystem::Get().Add(this); }
void BoneDriver::OnDisable() { SkeletonSystem::Get().Remove(this); }

}  // namespace engine
