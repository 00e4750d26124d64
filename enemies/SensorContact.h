#pragma once
// What the two sensors share: the "Player" unit behind a touched collider,
// for an owner that is alive.
#include "battle/BaseUnit.h"

namespace engine {
class Collider2D;
}
class BaseEnemy;

class SensorContact {
public:
    SensorContact() = delete;
    static BaseUnit* PlayerUnitOf(BaseEnemy* owner, engine::Collider2D* other);
};
