#pragma once
// Drives the skeletons once per frame, in the engine's systems phase after the
// components' Update: every enabled SkeletonAnimation advances by the frame's
// game time and poses its bones, then the BoneDrivers move their bones, then
// the BoneFollowers move their objects (a follower whose skeleton itself rides
// a bone goes after the one it depends on). Adds itself to the engine on first use.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class SkeletonAnimation;
class BoneFollower;
class BoneDriver;
class GameObject;

class SkeletonSystem final : public EngineSystem {
public:
    static SkeletonSystem& Get();

    void Add(SkeletonAnimation* s);
    void Remove(SkeletonAnimation* s);
    void Add(BoneFollower* f);
    void Remove(BoneFollower* f);
    void Add(BoneDriver* d);
    void Remove(BoneDriver* d);

    void Update() override;
    void OnShutdown() override;
    int Order() const override { return 20; }  // after the tweens have moved things

    size_t skeletonCount() const { return skeletons_.size(); }

private:
    void UpdateFollower(BoneFollower* f);
    template <class T>
    static void Sweep(std::vector<Ref<T>>& v);

    std::vector<Ref<SkeletonAnimation>> skeletons_;
    std::vector<Ref<BoneFollower>> followers_;
    std::vector<Ref<BoneDriver>> drivers_;
    uint64_t pass_ = 0;
    // This pass's objects that carry an enabled follower, sorted: only those
    // can hold a follower another one has to wait for.
    std::vector<const GameObject*> followerHosts_;
};

}  // namespace engine
