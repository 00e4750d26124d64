#pragma once
// Per-level melee weapon stat asset: what the weapon adds to the wielder's
// stats while in hand; the hero strikes at most every 1 / AttackTimePerSecond s.
#include <memory>
#include <string>
#include <string_view>

#include "core/JsonIO.h"

class SO_MeleeWeaponStats {
public:
    float Damage() const { return _damage; }
    float AttackTimePerSecond() const { return _attackTimePerSecond; }
    float CriticalRate() const { return _criticalRate; }
    float CriticalDamageBonus() const { return _criticalDamageBonus; }

    static constexpr const char* AssetType() { return "SO_MeleeWeaponStats"; }

    // "assetType", when present, must name this kind.
    static std::shared_ptr<const SO_MeleeWeaponStats> FromJson(const Json& j, std::string* error = nullptr);
    static std::shared_ptr<const SO_MeleeWeaponStats> Load(std::string_view path);

private:
    float _damage = 0;
    float _attackTimePerSecond = 0;
    float _criticalRate = 0;
    float _criticalDamageBonus = 0;
};
