#pragma once
// Per-level gun stat asset and its kinds for the guns that need more numbers.
// Fields keep their stored names; each is read through the property of the
// same name without the underscore (`_damage` -> Damage()).
#include <memory>
#include <string>
#include <string_view>

#include "core/JsonIO.h"

class SO_GunStats {
public:
    virtual ~SO_GunStats() = default;

    bool HasCartouche() const { return _hasCartouche; }
    float Damage() const { return _damage; }
    float AttackTimePerSecond() const { return _attackTimePerSecond; }
    float BulletSpeed() const { return _bulletSpeed; }
    int BulletPerShoot() const { return _bulletPerShoot; }
    int Ammo() const { return _ammo; }
    float CriticalRate() const { return _criticalRate; }
    float CriticalDamageBonus() const { return _criticalDamageBonus; }

    // The kind's name as its files give it in "assetType".
    virtual const char* AssetType() const { return "SO_GunStats"; }

    // Any gun asset kind, picked by "assetType" (absent: the plain kind).
    // An unknown kind or a field of the wrong type: nullptr and *error.
    static std::shared_ptr<const SO_GunStats> FromJson(const Json& j, std::string* error = nullptr);
    // The asset at a resource path, parsed once per run (StatAssetCache).
    static std::shared_ptr<const SO_GunStats> Load(std::string_view path);

protected:
    // Reads this kind's fields; kinds read their base's first.
    virtual void ReadFields(const Json& j);

    bool _hasCartouche = true;
    float _damage = 0;
    float _attackTimePerSecond = 0;
    float _bulletSpeed = 0;
    int _bulletPerShoot = 0;
    int _ammo = 0;
    float _criticalRate = 0;
    float _criticalDamageBonus = 0;
};

// Laser gun: seconds between damage ticks of the beam.
class SO_GunLaserStats : public SO_GunStats {
public:
    float TimeApplyDamage() const { return _timeApplyDamage; }
    const char* AssetType() const override { return "SO_GunLaserStats"; }

protected:
    void ReadFields(const Json& j) override;
    float _timeApplyDamage = 0;
};

// Fire Ball gun: tick interval of the ball and how far it travels.
class SO_GunFireBallStats : public SO_GunStats {
public:
    float TimeApplyDamage() const { return _timeApplyDamage; }
    float Distance() const { return _distance; }
    const char* AssetType() const override { return "SO_GunFireBallStats"; }

protected:
    void ReadFields(const Json& j) override;
    float _timeApplyDamage = 0;
    float _distance = 0;
};

// Flame gun: seconds between damage ticks of the flame.
class SO_GunFlameStats : public SO_GunStats {
public:
    float TimeApplyDamage() const { return _timeApplyDamage; }
    const char* AssetType() const override { return "SO_GunFlameStats"; }

protected:
    void ReadFields(const Json& j) override;
    float _timeApplyDamage = 0;
};

// Kame Power gun: seconds to a full charge.
class SO_GunKamePowerStats : public SO_GunStats {
public:
    float ChargeTime() const { return _chargeTime; }
    const char* AssetType() const override { return "SO_GunKamePowerStats"; }

protected:
    void ReadFields(const Json& j) override;
    float _chargeTime = 0;
};

// Tesla gun: tick interval and how many enemies the bolt jumps to.
class SO_GunTeslaStats : public SO_GunStats {
public:
    float TimeApplyDamage() const { return _timeApplyDamage; }
    int NumberEnemyChain() const { return _numberEnemyChain; }
    const char* AssetType() const override { return "SO_GunTeslaStats"; }

protected:
    void ReadFields(const Json& j) override;
    float _timeApplyDamage = 0;
    int _numberEnemyChain = 0;
};

// Rocket Chaser gun: splash radius of the rocket.
class SO_GunRocketChaserStats : public SO_GunStats {
public:
    float RadiusDealDamage() const { return _radiusDealDamage; }
    const char* AssetType() const override { return "SO_GunRocketChaserStats"; }

protected:
    void ReadFields(const Json& j) override;
    float _radiusDealDamage = 0;
};

// Split gun: damage of each split bullet.
class SO_GunSplitStats : public SO_GunStats {
public:
    float DamageSplit() const { return _damageSplit; }
    const char* AssetType() const override { return "SO_GunSplitStats"; }

protected:
    void ReadFields(const Json& j) override;
    float _damageSplit = 0;
};

// Tesla Mini gun: stun chance in percent and stun length in seconds.
class SO_GunTeslaMiniStats : public SO_GunStats {
public:
    float StunChance() const { return _stunChance; }
    float StunDuration() const { return _stunDuration; }
    const char* AssetType() const override { return "SO_GunTeslaMiniStats"; }

protected:
    void ReadFields(const Json& j) override;
    float _stunChance = 0;
    float _stunDuration = 0;
};
