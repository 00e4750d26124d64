/*
 * Runs one pooled coin from its toss to its pick-up or expiry. Active clears what the last use
 * left and throws the coin, then Update ages it and calls Deactive when its time is up. With
 * auto-collect on, a delayed ActiveAutoMove switches Update over to flying at the player.
 */
#include "battle/ItemDropCoin.h"

#include <cmath>

#include "battle/BaseUnit.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "data/GameData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(ItemDropCoin)

void ItemDropCoin::Active(const ItemDropData& d, engine::Vector2 position) {
    BaseItemDrop::Active(d, position);
    timerDisappear = 0;
    timerFlash = 0;
    flagFlash = false;
    isAutoMoveToPlayer = false;
    CancelInvoke(methodNameAutoMove);
    if (spr) spr->color = engine::Color::White();
    // A coin that flew to the player was left kinematic and a trigger; a kinematic body would
    // ignore the AddForce below.
    if (rigid) rigid->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (col) col->SetIsTrigger(false);
    const float fx = engine::Random::Range(-80.0f, 80.0f);
    const float fy = engine::Random::Range(200.0f, 250.0f);
    if (rigid) rigid->AddForce({fx, fy});
    if (GameData::isAutoCollectCoin) Invoke(methodNameAutoMove, kMagnetDelay, [this] { ActiveAutoMove(); });
}

void ItemDropCoin::ActiveAutoMove() {
    // Gravity and leftover speed must not fight the positions Update sets, and as a trigger the
    // coin reports the contact that OnTriggerEnter2D turns into a pick-up.
    if (rigid) {
        rigid->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rigid->SetVelocity({0, 0});
    }
    if (col) col->SetIsTrigger(true);
    isAutoMoveToPlayer = true;
}

void ItemDropCoin::Deactive() {
    // A call still pending could otherwise send a stored or reused coin flying.
    CancelInvoke(methodNameAutoMove);
    isAutoMoveToPlayer = false;
    BaseItemDrop::Deactive();
    PoolingController::Instance()->poolItemDropCoin.Store(this);
}

void ItemDropCoin::Update() {
    const float dt = engine::Time::deltaTime;
    // Flying skips the age timers, so the coin cannot expire on its way; without a player it waits
    // in place.
    if (isAutoMoveToPlayer) {
        GameController* gc = GameController::Exists() ? GameController::Instance()
                                                      : engine::World::Get().FindObjectOfType<GameController>();
        BaseUnit* player = gc ? gc->Player() : nullptr;
        if (!player) return;
        engine::Transform* aim = player->BodyCenterPoint();
        const engine::Vector3 to = aim ? aim->position() : player->transform()->position();
        const engine::Vector3 at = transform()->position();
        const float dx = to.x - at.x, dy = to.y - at.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        const float step = kMagnetSpeed * dt;
        // Lands on the target rather than overshooting: at dt 0.02 a step is 0.5, so a coin 0.3
        // away snaps, and a zero dist never reaches the division.
        if (dist <= step || dist == 0)
            transform()->SetPosition({to.x, to.y, at.z});
        else
            transform()->SetPosition({at.x + dx / dist * step, at.y + dy / dist * step, at.z});
        return;
    }
    timerDisappear += dt;
    if (timerDisappear >= kTimeOut) {
        timerDisappear = 0;
        Deactive();
        return;
    }
    if (timerDisappear >= kFlashFrom) {
        timerFlash += dt;
        if (timerFlash >= kFlashInterval) {
            timerFlash = 0;
            flagFlash = !flagFlash;
            if (spr) spr->SetAlpha(flagFlash ? 0.0f : 1.0f);
        }
    }
}

void ItemDropCoin::OnTriggerEnter2D(engine::Collider2D* other) {
    if (isAutoMoveToPlayer && IsPlayer(other)) PickUp();
}
