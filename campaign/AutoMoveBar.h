#pragma once
// A moving bar or platform that carries the hero while he stands on it: each
// frame he moves by as much as the bar moved. He is carried, not made a child
// of the bar, so his hierarchy root stays his own and every hit and trigger
// still finds him. He is let go when the last of his colliders leaves it,
// whichever of them that is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class AutoMoveBar : public engine::Component {
public:
    static void DeclareFields(engine::Fields<AutoMoveBar>&) {}
    const char* TypeName() const override { return "AutoMoveBar"; }

    bool IsCarrying(const engine::Transform* root) const;
    size_t RiderCount() const { return riders_.size(); }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

private:
    struct Rider {
        engine::Ref<engine::Transform> root;
        int contacts = 0;
    };
    std::vector<Rider> riders_;
    engine::Vector3 last_{};
};
