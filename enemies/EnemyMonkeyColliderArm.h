#pragma once
// The ape fighter's arm hit box: hands every contact to the ape on its root,
// which lands a blow only while it strikes.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class EnemyMonkey;

class EnemyMonkeyColliderArm : public engine::Component {
public:
    static void DeclareFields(engine::Fields<EnemyMonkeyColliderArm>&) {}
    const char* TypeName() const override { return "EnemyMonkeyColliderArm"; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Ref<EnemyMonkey> owner_;
};
