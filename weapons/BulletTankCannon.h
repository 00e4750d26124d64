#pragma once
// The enemy tank cannon's shell: thrown on a ballistic arc toward the hero,
// it explodes on any contact and hurts the hero in its splash.
#include <array>

#include "battle/BaseBullet.h"
#include "engine/physics/LayerMask.h"
#include "weapons/BulletFields.h"

class BulletTankCannon : public BaseBullet {
public:
    static constexpr size_t kMaxVictims = 5;

    engine::AudioClipPtr soundExplode;
    engine::LayerMask layerVictim;
    engine::Vector3 destinationRocket;
    std::array<engine::Collider2D*, kMaxVictims> victims{};

    static void DeclareFields(engine::Fields<BulletTankCannon>& f) {
        DeclareBulletFields(f);
        f.Add("soundExplode", &BulletTankCannon::soundExplode).Add("layerVictim", &BulletTankCannon::layerVictim);
    }
    const char* TypeName() const override { return "BulletTankCannon"; }

    void Move() override;
    void SpawnHitEffect() override;
    void Deactive() override;
    void Active(const AttackData& attackData, engine::Transform* startPoint, engine::Transform* endPoint,
                engine::Vector2 throwDirection);
    using BaseBullet::Active;

protected:
    void OnHit(engine::Collider2D* other) override;
};
