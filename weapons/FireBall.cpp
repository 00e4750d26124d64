/*
 * Flies a ball that collects enemies instead of stopping at them. Active resets the pooled ball's
 * start, scale, timer and victims; Update then moves it, tests range and screen edges, and grows
 * it if it is still active. OnHit and the trigger exit keep the victim list, which ApplyDamage,
 * run from LateUpdate, strikes once per tick.
 */
#include "weapons/FireBall.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/PoolingController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(FireBall)

void FireBall::Awake() {
    BaseBullet::Awake();
    victims.reserve(16);
}

void FireBall::Active(const AttackData& data, engine::Transform* releasePoint, float speed, float tick, float range,
                      engine::Transform* parent) {
    moveSpeed = speed;
    attackData = data;
    hasAttackData = true;
    timeApplyDamage = tick;
    distance = range;
    SetTagAndLayer();
    if (releasePoint) {
        transform()->SetPosition(releasePoint->position());
        transform()->SetRotation(releasePoint->rotation());
    }
    transform()->SetParent(parent, true);
    const engine::Vector3 p = transform()->position();
    startPoint = {p.x, p.y};
    // Set after SetParent, so growth starts from a local scale of 1 whatever reparenting did to
    // it.
    transform()->SetLocalScale({1, 1, 1});
    timerDamage = 0;
    victims.clear();
    gameObject()->SetActive(true);
}

void FireBall::Update() {
    Move();
    TrackingDeactive();
    // The range or screen test may have just put the ball away; an inactive ball is not grown.
    if (!gameObject()->activeSelf()) return;
    Grow(transform());
}

void FireBall::Grow(engine::Transform* t) {
    const engine::Vector3 s = t->localScale();
    if (s.x > kMaxScale) return;
    // A straight step in scale space toward (2, 2, 2).
    const engine::Vector3 d{kMaxScale - s.x, kMaxScale - s.y, kMaxScale - s.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float step = 2 * engine::Time::deltaTime;
    if (len <= step || len <= 0) {
        t->SetLocalScale({kMaxScale, kMaxScale, kMaxScale});
        return;
    }
    // From scale 1 the gap is (1, 1, 1) with length 1.732; a 0.02 s frame steps 0.04, so each axis
    // gains about 0.023.
    const float k = step / len;
    t->SetLocalScale({s.x + d.x * k, s.y + d.y * k, s.z + d.z * k});
}

void FireBall::TrackingDeactive() {
    const engine::Vector3 p = transform()->position();
    // Range is the straight line from the start, and it is tested even when the screen test is
    // switched off.
    if (std::hypot(p.x - startPoint.x, p.y - startPoint.y) >= distance) {
        Deactive();
        return;
    }
    if (!isDeactiveWhenOutScreen) return;
    CameraFollow* cam = CameraFollow::Find();
    if (!cam || !cam->left || !cam->right || !cam->top) return;
    if (p.x < cam->left->position().x - kOutOfScreenMargin || p.x > cam->right->position().x + kOutOfScreenMargin ||
        p.y > cam->top->position().y + kOutOfScreenMargin)
        Deactive();
}

void FireBall::ApplyDamage() {
    timerDamage += engine::Time::deltaTime;
    if (timerDamage < timeApplyDamage) return;
    // Starting again from 0 drops the overshoot: with a 0.2 s tick and 0.03 s frames, damage falls
    // on every seventh frame, at 0.21.
    timerDamage = 0;
    // Every tick hands the same shot record; a victim works on its own copy.
    for (size_t i = 0; i < victims.size(); ++i)
        if (BaseUnit* u = victims[i].get()) u->TakeDamage(attackData);
}

void FireBall::OnHit(engine::Collider2D* other) {
    BaseUnit* unit = FindEnemyUnit(other);
    if (!unit) return;
    // A unit is listed once; otherwise one with several colliders would be hurt several times per
    // tick.
    for (auto& v : victims)
        if (v.get() == unit) return;
    victims.emplace_back(unit);
}

void FireBall::OnTriggerExit2D(engine::Collider2D* other) {
    BaseUnit* unit = FindEnemyUnit(other);
    if (!unit) return;
    victims.erase(std::remove_if(victims.begin(), victims.end(), [unit](auto& v) { return v.get() == unit; }),
                  victims.end());
}

void FireBall::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletFireBall.Store(this);
}
