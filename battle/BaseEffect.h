#pragma once
// A pooled visual (a floating text, a badge). Active places and shows it and
// restarts its clip; the clip's "Deactive" event (or its end) puts it away.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class BaseEffect : public engine::Component {
public:
    static constexpr const char* kDeactiveEvent = "Deactive";

    const char* TypeName() const override { return "BaseEffect"; }

    virtual void Active(engine::Vector3 position, engine::Transform* parent);
    virtual void Deactive();

    void Awake() override;

protected:
    void Place(engine::Vector3 position, engine::Transform* parent);
    void PlayClip();

private:
    engine::Ref<engine::ClipAnimation> anim_;
};
