/*
 * Pays reward lists into the player's collections held by GameData. Receive works on a copy of the
 * list and picks the operation by reward type; the small helpers fetch the collection through
 * Need, which logs and gives null when it is not there. That record is then not granted and the
 * loop goes on with the next. Guns are the one case that can rewrite a record, which is why the
 * copy is what gets returned.
 */
#include "data/RewardUtils.h"

#include "core/DebugCustom.h"
#include "data/EnumText.h"
#include "data/GameData.h"

namespace {
// A collection the reward needs; logged when the hub does not hold it yet.
template <class T>
T* Need(const std::shared_ptr<T>& collection, RewardType type) {
    // The type serves only to name the reward in the log. The raw pointer returned owns nothing,
    // so callers use it at once and do not keep it.
    if (!collection) DebugCustom::LogError("[RewardUtils] Collection not loaded, not granted: " + EnumText(type));
    return collection.get();
}

void ReceiveBooster(BoosterType booster, const RewardData& reward) {
    if (auto* boosters = Need(GameData::playerBoosters, reward.type)) boosters->Receive(booster, reward.value);
}

void ReceiveGrenade(int id, const RewardData& reward) {
    if (auto* grenades = Need(GameData::playerGrenades, reward.type)) grenades->Receive(id, reward.value);
}

// Of the record only the type is used, for the log; the amount plays no part because a melee
// weapon is granted by id.
void ReceiveMelee(int id, const RewardData& reward) {
    if (auto* weapons = Need(GameData::playerMeleeWeapons, reward.type)) weapons->ReceiveNewMeleeWeapon(id);
}

// An owned gun pays its gem value, and the paid record says so.
void ReceiveGun(int gunId, RewardData& paid) {
    // `paid` is an element of the list Receive returns, so its type is read here before it may be
    // overwritten below.
    auto* guns = Need(GameData::playerGuns, paid.type);
    if (guns == nullptr) return;
    // A gun not yet owned is simply added, and the record keeps its gun type.
    if (!guns->ContainsKey(gunId)) {
        guns->ReceiveNewGun(gunId);
        return;
    }
    // Two cases end in null: the gem table is not loaded, or it has no entry for this gun.
    const int* gems = GameData::gunValueGem ? GameData::gunValueGem->Find(gunId) : nullptr;
    if (gems == nullptr) {
        // Without a gem value the gun collection's own rule applies: two levels.
        DebugCustom::LogError("[RewardUtils] No gem value for owned gun id=" + std::to_string(gunId));
        guns->ReceiveNewGun(gunId);
        return;
    }
    // Rewrites the caller's record in place. If gun 1 is owned and its gem value were 50, {GunM4,
    // 1} would become {Gem, 50}; the original amount of 1 is dropped and does not multiply the
    // gems.
    paid = RewardData(RewardType::Gem, *gems);
    if (auto* resources = Need(GameData::playerResources, RewardType::Gem)) resources->ReceiveGem(*gems);
}
}  // namespace

// A written table, since ids follow no formula: GunM4 (100) gives 1, GunKamePower (104) gives 107.
// A new gun type needs a case here, or Receive logs it as unknown.
int RewardUtils::GetGunId(RewardType type) {
    switch (type) {
        case RewardType::GunM4: return 1;
        case RewardType::GunSpread: return 100;
        case RewardType::GunScarH: return 2;
        case RewardType::GunBullpup: return 6;
        case RewardType::GunKamePower: return 107;
        case RewardType::GunSniperRifle: return 7;
        case RewardType::GunTeslaMini: return 8;
        case RewardType::GunLaser: return 103;
        case RewardType::GunFlame: return 108;
        default: return -1;
    }
}

std::vector<RewardData> RewardUtils::Receive(const std::vector<RewardData>& rewards) {
    // The copy keeps the caller's list intact while ReceiveGun edits records.
    std::vector<RewardData> paid = rewards;
    for (RewardData& reward : paid) {
        const int value = reward.value;
        switch (reward.type) {
            case RewardType::Coin:
                if (auto* r = Need(GameData::playerResources, reward.type)) r->ReceiveCoin(value);
                break;
            case RewardType::Gem:
                if (auto* r = Need(GameData::playerResources, reward.type)) r->ReceiveGem(value);
                break;
            case RewardType::Exp:
                if (auto* p = Need(GameData::playerProfile, reward.type)) p->ReceiveExp(value);
                break;
            case RewardType::Stamina:
                if (auto* r = Need(GameData::playerResources, reward.type)) r->ReceiveStamina(value);
                break;
            case RewardType::Medal:
                if (auto* r = Need(GameData::playerResources, reward.type)) r->ReceiveMedal(value);
                break;
            case RewardType::TournamentTicket:
                if (auto* r = Need(GameData::playerResources, reward.type)) r->ReceiveTournamentTicket(value);
                break;
            case RewardType::BoosterHp: ReceiveBooster(BoosterType::Hp, reward); break;
            case RewardType::BoosterDamage: ReceiveBooster(BoosterType::Damage, reward); break;
            case RewardType::BoosterCoinMagnet: ReceiveBooster(BoosterType::CoinMagnet, reward); break;
            case RewardType::BoosterSpeed: ReceiveBooster(BoosterType::Speed, reward); break;
            case RewardType::BoosterCritical: ReceiveBooster(BoosterType::Critical, reward); break;
            // 500 and 501 are grenade ids and 601 and 602 below are melee weapon ids, unlike the
            // reward numbers 200 and 250 onwards.
            case RewardType::GrenadeF1: ReceiveGrenade(500, reward); break;
            case RewardType::GrenadeTet: ReceiveGrenade(501, reward); break;
            case RewardType::MeleeWeaponPan: ReceiveMelee(601, reward); break;
            case RewardType::MeleeWeaponGuitar: ReceiveMelee(602, reward); break;
            default:
                // Guns have no cases of their own: whatever GetGunId knows is paid as a gun, and
                // -1 means the type is handled nowhere.
                if (const int gunId = GetGunId(reward.type); gunId >= 0)
                    ReceiveGun(gunId, reward);
                else
                    DebugCustom::LogError("[RewardUtils] Unknown reward type=" + EnumText(reward.type));
                break;
        }
    }
    return paid;
}
