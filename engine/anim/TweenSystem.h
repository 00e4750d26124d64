#pragma once
// Runs every tween once per frame in the engine's systems phase (after the
// components' Update, before the skeletons so that bones and followers see
// where the tweens put things). Adds itself to the engine on first use.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Object;
struct TweenCore;

class TweenSystem final : public EngineSystem {
public:
    static TweenSystem& Get();

    void Add(std::shared_ptr<TweenCore> core);
    int Kill(const Object* obj, bool complete);
    void KillAll(bool complete);
    bool IsTweening(const Object* obj) const;
    int ActiveCount() const;

    void Update() override;
    void OnShutdown() override;
    int Order() const override { return 10; }

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
