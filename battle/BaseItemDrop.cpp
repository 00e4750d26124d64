/*
 * Runs a drop from Active, which stores its record and enables it, to PickUp, which posts that
 * record and hides it. The collider is switched together with the object.
 */
#include "battle/BaseItemDrop.h"

#include "core/EventDispatcherExtension.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

REGISTER_COMPONENT(BaseItemDrop)

void BaseItemDrop::Awake() {
    // References already set are kept; only empty ones are looked up, the sprite also on inactive
    // children.
    if (!spr) spr = GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!rigid) rigid = GetComponent<engine::Rigidbody2D>();
    if (!col) col = GetComponent<engine::Collider2D>();
}

void BaseItemDrop::Active(const ItemDropData& d, engine::Vector2 position) {
    data = d;
    transform()->SetPosition({position.x, position.y, 0});
    if (col) col->SetEnabled(true);
    gameObject()->SetActive(true);
}

void BaseItemDrop::Deactive() {
    if (col) col->SetEnabled(false);
    gameObject()->SetActive(false);
}

bool BaseItemDrop::IsPlayer(const engine::Collider2D* other) {
    // The tag is read from the root, so a collider on a child of the hero counts too; null gives
    // false.
    return other && other->transform()->root()->gameObject()->CompareTag("Player");
}

void BaseItemDrop::PickUp() {
    // Once only: a second contact in the same step finds it put away.
    if (!gameObject()->activeSelf()) return;
    EventDispatcherExtension::PostEvent(this, EventID::GetItemDrop, data);
    Deactive();
}

void BaseItemDrop::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (c.root && c.root->CompareTag("Player")) PickUp();
}
