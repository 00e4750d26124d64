#pragma once
// The booster kinds. Stored as numbers in records and by member name as
// dictionary keys (the booster table, the player's booster stock).
#include <utility>

#include "core/JsonIO.h"

enum class BoosterType {
    None = -1,
    Hp = 0,
    Grenade = 1,
    Damage = 2,
    CoinMagnet = 3,
    Speed = 4,
    Critical = 5,
};

template <>
struct EnumNames<BoosterType> {
    static constexpr std::pair<BoosterType, const char*> values[] = {
        {BoosterType::None, "None"},
        {BoosterType::Hp, "Hp"},
        {BoosterType::Grenade, "Grenade"},
        {BoosterType::Damage, "Damage"},
        {BoosterType::CoinMagnet, "CoinMagnet"},
        {BoosterType::Speed, "Speed"},
        {BoosterType::Critical, "Critical"},
    };
};
