/*
 * Stores the level before the one-time load, which may read it.
 */
#include "weapons/BaseEquipment.h"

void BaseEquipment::LoadOnce(int newLevel) {
    level = newLevel;
    if (isLoadedScriptableObject) return;
    isLoadedScriptableObject = true;
    LoadScriptableObject();
}
