#pragma once
// An enemy's behaviour state; changed only through BaseEnemy::SwitchState.
enum class EnemyState { None = 0, Idle = 1, Patrol = 2, Attack = 3, Die = 4 };
