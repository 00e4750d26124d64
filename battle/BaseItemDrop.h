#pragma once
// A pick-up on the ground. The hero takes it by touching it: GetItemDrop is
// posted with its record and it is put away.
#include "data/ItemDropData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

class BaseItemDrop : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigid;
    ItemDropData data;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::SpriteRenderer> spr;

    const char* TypeName() const override { return "BaseItemDrop"; }

    void Awake() override;
    virtual void Active(const ItemDropData& data, engine::Vector2 position);
    virtual void Deactive();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    static bool IsPlayer(const engine::Collider2D* other);
    void PickUp();
};
