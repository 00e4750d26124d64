#pragma once
// A thrown enemy grenade: flies a ballistic arc toward a point, explodes on
// its first contact with anything that is not an enemy and hurts the player
// units in its radius (less toward the edge). Pooled; put away when it leaves
// the camera's view.
#include <array>

#include "battle/AttackData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

class BaseGrenadeEnemy : public engine::Component {
public:
    static constexpr int kMaxVictims = 10;

    engine::LayerMask layerVictim;
    bool isExploding = false;
    AttackData attackData;
    std::array<engine::Collider2D*, kMaxVictims> victims{};
    engine::Ref<engine::Rigidbody2D> rigid;

    static void DeclareFields(engine::Fields<BaseGrenadeEnemy>& f) {
        f.Add("layerVictim", &BaseGrenadeEnemy::layerVictim);
    }
    const char* TypeName() const override { return "BaseGrenadeEnemy"; }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Launches from `startPoint` along `throwDirection` at the speed that lands
    // it on `endPoint` for equal heights. Where no such speed exists (a throw
    // straight down, flat or straight up) it lobs at 45 degrees toward the
    // point, or drops when the point is right below.
    virtual void Active(const AttackData& attackData, engine::Vector3 startPoint, engine::Vector3 endPoint,
                        engine::Vector2 throwDirection, engine::Transform* parent);
    virtual void Deactive();
    virtual void Explode();

    // The share of the damage at distance `d` from the centre.
    static float DamageFactor(float d, float radius);
};
