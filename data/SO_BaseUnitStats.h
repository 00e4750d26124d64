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

    // Every unit asset is one of these, built as the kind its "assetType"
    // names (a name of no unit kind gives the base fields alone). Health must
    // be above 0 and no base number below 0: a unit never starts dead or
    // divides by a zero health.
    static std::shared_ptr<const SO_BaseUnitStats> FromJson(const Json& j, std::string* error = nullptr);
    static std::shared_ptr<const SO_BaseUnitStats> Load(std::string_view path);
    // The asset as the kind a unit needs; an asset of another kind is an
    // error naming the path, and nullptr.
    template <class T>
    static std::shared_ptr<const T> LoadAs(std::string_view path) {
        auto asset = Load(path);
        if (!asset) return nullptr;
        auto kind = std::dynamic_pointer_cast<const T>(asset);
        if (!kind) LogWrongKind(path, asset->AssetType());
        return kind;
    }

protected:
    virtual void ReadFields(const Json& j);

private:
    static void LogWrongKind(std::string_view path, const char* kind);

protected:
    float _damage = 0;
    float _bulletSpeed = 0;
    float _hp = 0;
    float _moveSpeed = 0;
    float _attackTimePerSecond = 0;
    float _criticalRate = 0;
    float _criticalDamageBonus = 0;
};
