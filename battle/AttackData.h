#pragma once
// One hit: who dealt it, with what, how much, over which radius, whether
// critical, with which debuffs. One record is built per shot (per tick for
// beams, lightning and flame) and handed to every victim of that shot.
// A victim never writes into the shared record: TakeDamage works on its own
// copy, so one victim's debuffs never change the damage of the next. The
// projectile side changes the shared record on purpose (pierce reduction,
// split damage) between victims.
#include "battle/DebuffList.h"
#include "battle/WeaponType.h"
#include "engine/core/Object.h"

class BaseUnit;

struct AttackData {
    engine::Ref<BaseUnit> attacker;
    WeaponType weapon = WeaponType::None;
    DebuffList debuffs;          // empty = none
    float damage = 0;            // tenths of the number shown
    float radiusDealDamage = 0;  // 0 = a single target
    bool isCritical = false;
    int weaponId = -1;  // -1 = no particular weapon
    // The blast of a destroyed obstacle: it hurts enemies although its
    // attacker (the obstacle) is already dead.
    bool isObstacleBlast = false;

    AttackData() = default;
    AttackData(BaseUnit* attacker_, float damage_, float radiusDealDamage_, bool isCritical_, WeaponType weapon_,
               int weaponId_, DebuffList debuffs_ = {});

    // The attacker is gone or dead (enemies ignore such hits).
    bool IsAttackerDead() const;
};
