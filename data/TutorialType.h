/*
 * Numbers the tutorial steps and pairs each one with the text it is stored under. The enum and the
 * table are kept in step by hand.
 */
#pragma once
// Tutorial steps. Stored by name as dictionary keys.
#include <utility>

#include "core/JsonIO.h"

enum class TutorialType {
    WorldMap = 0,
    Booster = 1,
    ActionInGame = 2,
    Weapon = 3,
    Character = 4,
    MenuFeatures = 5,
    RecommendUpgradeCharacter = 6,
    RecommendUpgradeWeapon = 7,
    FreeGift = 8,
    Mission = 9,
};

// As these strings are stored keys, changing one cuts existing entries off from their step; a new
// step needs its own unique string.
template <>
struct EnumNames<TutorialType> {
    static constexpr std::pair<TutorialType, const char*> values[] = {
        {TutorialType::WorldMap, "WorldMap"},
        {TutorialType::Booster, "Booster"},
        {TutorialType::ActionInGame, "ActionInGame"},
        {TutorialType::Weapon, "Weapon"},
        {TutorialType::Character, "Character"},
        {TutorialType::MenuFeatures, "MenuFeatures"},
        {TutorialType::RecommendUpgradeCharacter, "RecommendUpgradeCharacter"},
        {TutorialType::RecommendUpgradeWeapon, "RecommendUpgradeWeapon"},
        {TutorialType::FreeGift, "FreeGift"},
        {TutorialType::Mission, "Mission"},
    };
};
