#pragma once
// One row of the weapon screen's list, built fresh from the tables and the
// player's collections each time the screen opens.
#include <string>

#include "engine/render/Sprite.h"

struct CellViewWeaponData {
    int id = 0;
    std::string weaponName;  // the table's English name
    std::string statsPath;   // "{0}" stands for the level
    int level = 0;           // 0 while not owned
    bool isNew = false;
    bool isLock = true;
    bool isEquipped = false;
    bool isSelected = false;
    engine::SpritePtr weaponImage;
    bool isUpgrading = false;  // the row flashes at its next redraw
};
