/*
 * Holds the platform, its two end points and the two flags that drive the trip. The component
 * moves the object in elevator, which need not be its own, and Update does nothing while any of
 * the three references is empty.
 */
#pragma once
// A platform that shuttles between a bottom and a top point on its own,
// waiting at each end.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

class AutomaticElevator : public engine::Component {
public:
    engine::Ref<engine::Transform> elevator;
    engine::Ref<engine::Transform> botPoint;
    engine::Ref<engine::Transform> topPoint;
    // Also the starting direction: false sends the platform to topPoint first.
    bool isMovingDown = false;
    float speed = 2.5f;
    float waitTime = 1.5f;
    // False only during the wait at an end; not among the declared settings.
    bool isMoving = true;

    static void DeclareFields(engine::Fields<AutomaticElevator>& f) {
        f.Add("elevator", &AutomaticElevator::elevator)
            .Add("botPoint", &AutomaticElevator::botPoint)
            .Add("topPoint", &AutomaticElevator::topPoint)
            .Add("isMovingDown", &AutomaticElevator::isMovingDown)
            .Add("speed", &AutomaticElevator::speed)
            .Add("waitTime", &AutomaticElevator::waitTime);
    }
    const char* TypeName() const override { return "AutomaticElevator"; }

    void Update() override;

private:
    void MoveTowards(engine::Transform* platform, engine::Vector3 to);
    void Arrive(engine::Transform* platform, engine::Vector3 at);
};
