/*
 * Turns a received gun into a new entry, a gem refund or a level gift, and keeps the ammunition of
 * owned guns. ReceiveNewGun checks the gun table before it looks at the owned entries, so an id
 * unknown to the table changes nothing. The refund goes through the hub's player resources; the
 * other changes land in this collection and are stored by Save.
 */
#include "data/PlayerGunData.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "data/GameData.h"

const PlayerCollectionSlot _PlayerGunData::kSlot{&UserProfile::playerGunData, "player_gun_data",
                                                 "JSON/New Player Data/new_player_gun_data",
                                                 "PlayerGuns=", "PlayerGunData="};

void _PlayerGunData::ReceiveNewGun(int id) {
    const StaticGunData* record = GameData::staticGunData ? GameData::staticGunData->Find(id) : nullptr;
    if (record == nullptr) {
        DebugCustom::LogError("[ReceiveNewGun] Key not found=" + std::to_string(id));
        return;
    }
    PlayerGunData* owned = Find(id);
    if (owned == nullptr) {
        PlayerGunData gun;
        gun.id = id;
        gun.level = 1;
        gun.isNew = true;
        if (record->isSpecialGun) {
            // The starting ammunition comes from the level 1 stats, or is 0 when the table returns
            // none for this gun.
            auto stats = GameData::staticGunData->GetBaseStats(id, 1);
            gun.ammo = stats ? stats->Ammo() : 0;
        }
        Set(id, gun);
    } else if (const int* gems = GameData::gunValueGem ? GameData::gunValueGem->Find(id) : nullptr) {
        if (GameData::playerResources)
            GameData::playerResources->ReceiveGem(*gems);
        else
            DebugCustom::LogError("[ReceiveNewGun] Resources not loaded, refund not paid");
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_purchase_success", 0);
        DebugCustom::Log(TextFormat::Format("[ReceiveNewGun] Player guns key exist id={0}, refund={1}", id, *gems));
    } else {
        // The number of upgrade entries is the top level. With 10 entries, level 4 rises to 6,
        // level 9 to 10, and level 10 stays.
        RaiseByGift(*owned, static_cast<int>(record->upgradeInfo.size()));
        DebugCustom::LogError(TextFormat::Format("[ReceiveNewGun] ID not in JSON={0}, increase gun level", id));
    }
    // Reached by all three branches, so the collection is also written after a refund, which
    // leaves its entries as they were.
    Save();
}

int _PlayerGunData::GetGunAmmo(int id) const {
    if (const PlayerGunData* gun = Find(id)) return gun->ammo;
    DebugCustom::Log("[GetGunAmmo] Key not found=" + std::to_string(id));
    return 0;
}

void _PlayerGunData::SetGunAmmo(int id, int ammo) {
    PlayerGunData* gun = Find(id);
    if (gun == nullptr) {
        DebugCustom::Log("[SetGunAmmo] Key not found=" + std::to_string(id));
        return;
    }
    gun->ammo = ammo;
    Save();
}

namespace {
int CountOfKind(const _PlayerGunData& guns, bool special) {
    if (!GameData::staticGunData) {
        DebugCustom::LogError("[GetNumberOfGun] Gun table not loaded");
        return 0;
    }
    int count = 0;
    for (const auto& [id, gun] : guns) {
        const StaticGunData* record = GameData::staticGunData->GetData(id);
        // A null record matches neither kind, so the two counts can add up to less than the number
        // of owned guns.
        if (record != nullptr && record->isSpecialGun == special) ++count;
    }
    return count;
}
}  // namespace

int _PlayerGunData::GetNumberOfNormalGun() const { return CountOfKind(*this, false); }
int _PlayerGunData::GetNumberOfSpecialGun() const { return CountOfKind(*this, true); }
