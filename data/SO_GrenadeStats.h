#pragma once
// Per-level grenade stat asset: the throw's damage, blast radius and the
// cool-down before the next throw. Critical fields are kept but unused in battle.
#include <memory>
#include <string>
#include <string_view>

#include "core/JsonIO.h"

class SO_GrenadeStats {
public:
    float Damage() const { return _damage; }
    float Radius() const { return _radius; }
    float Cooldown() const { return _cooldown; }
    float CriticalRate() const { return _criticalRate; }
    float CriticalDamageBonus() const { return _criticalDamageBonus; }

    static constexpr const char* AssetType() { return "SO_GrenadeStats"; }

    // "assetType", when present, must name this kind.
    static std::shared_ptr<const SO_GrenadeStats> FromJson(const Json& j, std::string* error = nullptr);
    static std::shared_ptr<const SO_GrenadeStats> Load(std::string_view path);

private:
    float _damage = 0;
    float _radius = 0;
    float _cooldown = 0;
    float _criticalRate = 0;
    float _criticalDamageBonus = 0;
};
