#pragma once
// Small enumerations of the campaign map's settings (numbers in templates).
enum class ControllerType { Dudod = 0, Boat = 1 };
enum class CameraLockDirection { Left = 0, Right = 1, Up = 2, Down = 3 };
enum class MapTriggerPointType { EnterZone = 0, LockZone = 1, LoadNextEnemyPack = 2 };
