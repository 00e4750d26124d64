#pragma once
// Per-level unit stat asset (the hero, every enemy kind, bosses). Health and
// damage are tenths of what the player sees. Kinds with more numbers derive
// from it and read their own fields after these (override ReadFields and
// give the kind its own FromJson).
#include <memory>
#include <string>
#include <string_view>

#include "core/JsonIO.h"

class SO_BaseUnitStats {
public:
    virtual ~SO_BaseUnitStats() = default;

    float Damage() const { return _damage; }
    float BulletSpeed() const { return _bulletSpeed; }
    float HP() const { return _hp; }
    float MoveSpeed() const { return _moveSpeed; }
    float AttackTimePerSecond() const { return _attackTimePerSecond; }
    float CriticalRate() const { return _criticalRate; }
    float CriticalDamageBonus() const { return _criticalDamageBonus; }

    virtual const char* AssetType() const { return "SO_BaseUnitStats"; }

    // Every unit asset is one of these: the base fields are read whatever
    // kind the file names.
    static std::shared_ptr<const SO_BaseUnitStats> FromJson(const Json& j, std::string* error = nullptr);
    static std::shared_ptr<const SO_BaseUnitStats> Load(std::string_view path);

protected:
    virtual void ReadFields(const Json& j);

    float _damage = 0;
    float _bulletSpeed = 0;
    float _hp = 0;
    float _moveSpeed = 0;
    float _attackTimePerSecond = 0;
    float _criticalRate = 0;
    float _criticalDamageBonus = 0;
};
