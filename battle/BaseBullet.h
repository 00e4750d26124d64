#pragma once
// Base of every projectile: flies along its own right axis, is put away off
// screen (left, right, top; not below) or, in survival, after its life time,
// and on its first trigger contact hurts the unit behind the collider, shows
// its hit effect and is put away. The side comes from the attacker's tag.
//
// A projectile keeps its own copy of the shot's record: what the projectile
// side writes into it on purpose (pierce and split damage) reaches every
// later victim of that projectile, and nothing a victim does can reach it.
#include "battle/AttackData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

class BaseUnit;

class BaseBullet : public engine::Component {
public:
    static constexpr float kOutOfScreenMargin = 0.7f;

    bool isTrackingLifeTime = false;
    bool isDeactiveWhenOutScreen = true;
    float lifeTime = 2;
    float timerLifeTime = 0;
    float moveSpeed = 0;
    engine::Ref<engine::Transform> target;
    AttackData attackData;
    bool hasAttackData = false;
    engine::Ref<engine::Rigidbody2D> rigid;
    engine::Ref<engine::AudioSource> audioSource;

    static void DeclareFields(engine::Fields<BaseBullet>& f);
    const char* TypeName() const override { return "BaseBullet"; }

    void SetTarget(engine::Transform* t) { target = t; }

    // The unit a hero-side hit on `other` reaches: a body part or obstacle
    // collider stands for its own object's unit, any other for its root's
    // when that root is tagged "Enemy". nullptr when none.
    static BaseUnit* FindEnemyUnit(engine::Collider2D* other);
    // The hero behind `other` (its root tagged "Player"), or nullptr.
    static BaseUnit* FindPlayerUnit(engine::Collider2D* other);
    // Off screen by the camera's edge markers (false without a camera).
    static bool IsOutOfScreen(engine::Vector3 position);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    virtual void Move();
    virtual void TrackingDeactive();
    virtual void SpawnHitEffect();
    virtual void SetTagAndLayer();
    // `attackData` may be null: the template's tag and layer stay.
    virtual void Active(const AttackData* attackData, engine::Transform* releasePoint, float moveSpeed,
                        engine::Transform* parent);
    virtual void Deactive();

protected:
    virtual void OnHit(engine::Collider2D* other);
};
