#pragma once
// The tank boss's ballistic rocket: launched along a direction at the speed
// that carries it to the hero's spot, it steers toward that spot in flight.
// Every end of its flight posts whether it hit the hero, so the tank's cycle
// goes on also after a rocket that left the screen or flew too long.
#include "battle/BaseBullet.h"
#include "engine/audio/AudioClip.h"

class RocketBossMegatank : public BaseBullet {
public:
    static constexpr float kTurnRate = 4;
    static constexpr float kMaxFlight = 6;

    engine::AudioClipPtr soundExplode;
    bool isHitPlayer = false;
    engine::Vector3 destinationRocket;

    static void DeclareFields(engine::Fields<RocketBossMegatank>& f);
    const char* TypeName() const override { return "RocketBossMegatank"; }

    void Active(const AttackData& data, engine::Transform* startPoint, engine::Transform* endPoint,
                engine::Vector2 throwDirection);
    // Through the base: launched along the release point's right axis at
    // `moveSpeed`, toward the target when one is set (else straight on); its
    // flight reports a hit or a miss as above.
    void Active(const AttackData* attackData, engine::Transform* releasePoint, float moveSpeed,
                engine::Transform* parent) override;
    // The launch speed that carries a shot along `direction` over the level
    // distance from `from` to `to` (0 when none does).
    static float LaunchSpeed(engine::Vector3 from, engine::Vector3 to, engine::Vector2 direction);

    void Move() override;
    void TrackingDeactive() override;
    void SpawnHitEffect() override;
    void Deactive() override;

protected:
    void OnHit(engine::Collider2D* other) override;

private:
    void Report();
    // A speed below 0 asks for the one that carries the rocket to `destination`.
    void Launch(const AttackData* data, engine::Transform* startPoint, engine::Vector2 direction,
                engine::Vector3 destination, float speed, engine::Transform* parent);
    bool flying_ = false;
    float flight_ = 0;
};
