/*
 * Defines the reward record, a type with an amount, and the names of the types. Reward lists are
 * made of these records, and RewardUtils turns each type into an item id or a player collection
 * when it pays them out.
 */
#pragma once
// One reward of any list in the game: a currency, experience, boosters, a
// grenade stack, a gun or a melee weapon. Reward numbers are not item ids.
#include <vector>

#include "core/JsonIO.h"

// Numbers are explicit and grouped with gaps: currencies and experience from 0, boosters from 50,
// guns from 100, grenades from 200, melee weapons from 250. A new type can join its group without
// moving the others. GunSpread shows why a number must not serve as an id: it is 101 here, while
// its gun id is 100.
enum class RewardType {
    Coin = 0,
    Gem = 1,
    Exp = 2,
    Stamina = 3,
    Medal = 4,
    TournamentTicket = 5,
    BoosterHp = 50,
    BoosterDamage = 51,
    BoosterCoinMagnet = 52,
    BoosterSpeed = 53,
    BoosterCritical = 54,
    GunM4 = 100,
    GunSpread = 101,
    GunScarH = 102,
    GunBullpup = 103,
    GunKamePower = 104,
    GunSniperRifle = 105,
    GunTeslaMini = 106,
    GunLaser = 107,
    GunFlame = 108,
    GrenadeF1 = 200,
    GrenadeTet = 201,
    MeleeWeaponPan = 250,
    MeleeWeaponGuitar = 251,
};

template <>
struct EnumNames<RewardType> {
    // A type added to the enum needs its pair here as well, since this table is written by hand.
    static constexpr std::pair<RewardType, const char*> values[] = {
        {RewardType::Coin, "Coin"},
        {RewardType::Gem, "Gem"},
        {RewardType::Exp, "Exp"},
        {RewardType::Stamina, "Stamina"},
        {RewardType::Medal, "Medal"},
        {RewardType::TournamentTicket, "TournamentTicket"},
        {RewardType::BoosterHp, "BoosterHp"},
        {RewardType::BoosterDamage, "BoosterDamage"},
        {RewardType::BoosterCoinMagnet, "BoosterCoinMagnet"},
        {RewardType::BoosterSpeed, "BoosterSpeed"},
        {RewardType::BoosterCritical, "BoosterCritical"},
        {RewardType::GunM4, "GunM4"},
        {RewardType::GunSpread, "GunSpread"},
        {RewardType::GunScarH, "GunScarH"},
        {RewardType::GunBullpup, "GunBullpup"},
        {RewardType::GunKamePower, "GunKamePower"},
        {RewardType::GunSniperRifle, "GunSniperRifle"},
        {RewardType::GunTeslaMini, "GunTeslaMini"},
        {RewardType::GunLaser, "GunLaser"},
        {RewardType::GunFlame, "GunFlame"},
        {RewardType::GrenadeF1, "GrenadeF1"},
        {RewardType::GrenadeTet, "GrenadeTet"},
        {RewardType::MeleeWeaponPan, "MeleeWeaponPan"},
        {RewardType::MeleeWeaponGuitar, "MeleeWeaponGuitar"},
    };
};

// `value` is an amount; guns and melee weapons ignore it.
struct RewardData {
    RewardType type = RewardType::Coin;
    int value = 0;

    // Spelled out because the two-argument constructor below suppresses the implicit one; it gives
    // zero coins.
    RewardData() = default;
    RewardData(RewardType type_, int value_) : type(type_), value(value_) {}
    // Compares both fields, even where the amount has no effect: {GunM4, 0} and {GunM4, 1} are
    // different records.
    bool operator==(const RewardData&) const = default;
};
JSON_RECORD(RewardData, type, value)
