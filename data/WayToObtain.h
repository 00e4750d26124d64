#pragma once
// Further ways to get a weapon, shown as hints on the weapon screen.
#include <utility>

#include "core/JsonIO.h"

enum class WayToObtain {
    Coin = 0,
    Gem = 1,
    Medal = 2,
    BigSalePacks = 3,
    DailyQuest = 4,
    StarterPack = 5,
};

template <>
struct EnumNames<WayToObtain> {
    static constexpr std::pair<WayToObtain, const char*> values[] = {
        {WayToObtain::Coin, "Coin"},
        {WayToObtain::Gem, "Gem"},
        {WayToObtain::Medal, "Medal"},
        {WayToObtain::BigSalePacks, "BigSalePacks"},
        {WayToObtain::DailyQuest, "DailyQuest"},
        {WayToObtain::StarterPack, "StarterPack"},
    };
};
