#pragma once
// One entry of a drop: what falls from a dead enemy, how much and at what
// chance. Also the drop-table record of a stage's enemy layout, where it is
// an object {"type": number, "value", "dropRate"}.
#include "core/JsonIO.h"

enum class ItemDropType {
    Health = 0,
    Ammo = 1,  // drops nothing
    Coin = 2,
    GunSpread = 3,
    GunRocketChaser = 4,
    GunFamas = 5,
    GunLaser = 6,
    GunSplit = 7,
    GunFireBall = 8,
    GunTesla = 9,
    GunKamePower = 10,
    GunFlame = 11,
};

struct ItemDropData {
    ItemDropType type = ItemDropType::Health;
    float value = 0;     // coins for Coin; the other kinds' receivers decide their amount
    float dropRate = 0;  // percent, 0..100; 100 for drops made by code

    ItemDropData() = default;
    ItemDropData(ItemDropType type_, float value_, float dropRate_) : type(type_), value(value_), dropRate(dropRate_) {}
    bool operator==(const ItemDropData&) const = default;
};
JSON_RECORD(ItemDropData, type, value, dropRate)
