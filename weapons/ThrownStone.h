#pragma once
// A stone thrown on a ballistic arc at a point (the hero's body centre at the
// throw): launched along a fixed direction with the speed that carries it
// over the horizontal distance as if launch and landing were level, turned
// toward its destination as it flies, and broken by its first contact (the
// hero takes the hit; anything else just stops it). The kinds add their
// pool, particles and shake.
#include "battle/BaseBullet.h"
#include "battle/EffectObjectName.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

class ThrownStone : public BaseBullet {
public:
    static constexpr float kTurnRate = 4;  // radians of turn per second at most

    engine::AudioClipPtr soundMoving;
    engine::Vector3 destination;

    // The launch speed for a throw from `start` to `end` along `direction`;
    // 0 when no arc at that angle reaches (logged by the maths helper).
    static float LaunchSpeed(engine::Vector2 start, engine::Vector2 end, engine::Vector2 direction, float gravity);

    void Launch(const AttackData& data, engine::Transform* startPoint, engine::Vector2 endPoint,
                engine::Vector2 throwDirection);
    void Move() override;
    void Deactive() override;

protected:
    void OnHit(engine::Collider2D* other) override;
    void SpawnHitEffect() override;
    virtual EffectObjectName HitParticles() const = 0;
    virtual float ShakeAmount() const = 0;
    virtual float ShakeDuration() const = 0;
    virtual void StoreInPool() = 0;
};
