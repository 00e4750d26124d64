#include "bosses/TriggerPointBoss.h"

#include "enemies/BaseEnemy.h"

REGISTER_COMPONENT(TriggerPointBoss)

// The arena's behaviour comes with the first boss; until then the point does
// nothing and the stage ends by its final zone.
void TriggerPointBoss::OnTriggerEnter2D(engine::Collider2D*) {}
void TriggerPointBoss::Lock() {}
void TriggerPointBoss::SpawnBoss() { ActivateBoss(CreateBoss()); }
BaseEnemy* TriggerPointBoss::CreateBoss() { return nullptr; }
void TriggerPointBoss::ActivateBoss(BaseEnemy*) {}
