#pragma once
// The submarine's steering rocket: it turns toward the point where the boat
// was when its launch began (not toward the boat itself) and flies on along
// its right axis; pooled.
#include "battle/BaseBullet.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "weapons/BulletFields.h"

class RocketBossSubmarine : public BaseBullet {
public:
    float turnSpeed = 4;
    engine::AudioClipPtr soundExplode, soundMoving;
    engine::Vector3 destination;

    static void DeclareFields(engine::Fields<RocketBossSubmarine>& f) {
        DeclareBulletFields(f);
        f.Add("turnSpeed", &RocketBossSubmarine::turnSpeed)
            .Add("soundExplode", &RocketBossSubmarine::soundExplode)
            .Add("soundMoving", &RocketBossSubmarine::soundMoving);
    }
    const char* TypeName() const override { return "RocketBossSubmarine"; }

    void Active(const AttackData& attackData, engine::Transform* releasePoint, engine::Vector3 destination,
                float moveSpeed, engine::Transform* parent);
    // Through the base: toward the target when one is set, else straight on
    // along the release point's right axis.
    void Active(const AttackData* attackData, engine::Transform* releasePoint, float moveSpeed,
                engine::Transform* parent) override;
    void Move() override;
    void SpawnHitEffect() override;
    void Deactive() override;

private:
    void Launch(const AttackData* data, engine::Transform* releasePoint, float speed, engine::Transform* parent);
};
