#pragma once
// A grenade of the weapon preview, one object per grenade reused for every
// throw. It explodes at once on the dummy ("Enemy"), 1 s after any other
// contact, never by touching the figure ("Player"), and only tells the
// dummy it was hit.
#include <array>
#include <memory>
#include <string>

#include "data/SO_GrenadeStats.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

class BaseGrenadePreview : public engine::Component {
public:
    int id = 0;
    std::string statsPath;
    std::shared_ptr<const SO_GrenadeStats> baseStats;
    engine::LayerMask layerVictim;
    bool isExploding = false;
    std::array<engine::Collider2D*, 2> victims{};
    engine::Ref<engine::Rigidbody2D> rigid;

    static void DeclareFields(engine::Fields<BaseGrenadePreview>& f) {
        f.Add("id", &BaseGrenadePreview::id)
            .Add("stats", &BaseGrenadePreview::statsPath)
            .Add("layerVictim", &BaseGrenadePreview::layerVictim);
    }
    const char* TypeName() const override { return "BaseGrenadePreview"; }

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    virtual void Deactive();
    virtual void Active(engine::Vector3 startPoint, engine::Vector2 throwForce, engine::Transform* parent);
    virtual void Explode();
};
