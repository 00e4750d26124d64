/*
 * Checks that a price or item count can be met, then changes the shared collections in GameData. A
 * purchase passes CanPay, opens a PlayerData action, takes the price, receives the goods and ends
 * the action, so both halves share one commit. Held and Take switch over the same five currencies
 * and must be extended together.
 */
#include "data/Wallet.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "data/EnumText.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/RewardUtils.h"

namespace {
// The held amount of a currency; -1 when it is not one or is not loaded.
int Held(RewardType currency) {
    const _PlayerResourcesData* r = GameData::playerResources.get();
    if (r == nullptr) return -1;
    switch (currency) {
        case RewardType::Coin: return r->coin;
        case RewardType::Gem: return r->gem;
        case RewardType::Stamina: return r->stamina;
        case RewardType::Medal: return r->medal;
        case RewardType::TournamentTicket: return r->tournamentTicket;
        default: return -1;
    }
}

void Take(RewardType currency, int amount) {
    // Dereferenced without a test: callers must first pass CanPay with a positive amount, which
    // shows that the collection is loaded.
    _PlayerResourcesData& r = *GameData::playerResources;
    switch (currency) {
        case RewardType::Coin: r.ConsumeCoin(amount); break;
        case RewardType::Gem: r.ConsumeGem(amount); break;
        case RewardType::Stamina: r.ConsumeStamina(amount); break;
        case RewardType::Medal: r.ConsumeMedal(amount); break;
        case RewardType::TournamentTicket: r.ConsumeTournamentTicket(amount); break;
        default: break;
    }
}

bool CanPay(RewardType currency, int amount, std::string_view action) {
    if (amount <= 0) return true;
    const int held = Held(currency);
    // Only an unusable currency or an unloaded collection is logged. A plain shortage, such as 30
    // held against a price of 50, just returns false.
    if (held < 0) {
        DebugCustom::LogError("[Wallet] Cannot spend " + EnumText(currency) + " for " + std::string(action));
        return false;
    }
    return held >= amount;
}
}  // namespace

// Turns the -1 of an unloaded collection into 0.
int Wallet::Coins() { return std::max(0, Held(RewardType::Coin)); }
int Wallet::Gems() { return std::max(0, Held(RewardType::Gem)); }

bool Wallet::TrySpend(RewardType currency, int amount, std::string_view action) {
    if (!CanPay(currency, amount, action)) return false;
    // CanPay accepts such amounts before looking at the collection, so leaving here keeps Take
    // from running on it and avoids an empty commit.
    if (amount <= 0) return true;
    Take(currency, amount);
    PlayerData::Commit(action);
    return true;
}

std::vector<RewardData> Wallet::Grant(const std::vector<RewardData>& rewards, std::string_view action) {
    std::vector<RewardData> paid = RewardUtils::Receive(rewards);
    PlayerData::Commit(action);
    return paid;
}

bool Wallet::TryBuy(RewardType currency, int price, const std::vector<RewardData>& goods, std::string_view action) {
    if (!CanPay(currency, price, action)) return false;
    PlayerData::Action buy(action);
    // A free offer skips the payment but still receives its goods.
    if (price > 0) Take(currency, price);
    RewardUtils::Receive(goods);
    return buy.End();
}

bool Wallet::TryBuyGrenades(RewardType currency, int price, int grenadeId, int count, std::string_view action) {
    // The grenade collection is tested before any price is taken, so a payment is not made with
    // nowhere to put the goods.
    if (!CanPay(currency, price, action) || !GameData::playerGrenades) return false;
    PlayerData::Action buy(action);
    if (price > 0) Take(currency, price);
    GameData::playerGrenades->Receive(grenadeId, count);
    return buy.End();
}

bool Wallet::TryUseGrenade(int grenadeId, int count) {
    _PlayerGrenadeData* grenades = GameData::playerGrenades.get();
    // Unlike TrySpend, a count of 0 or less is refused.
    if (grenades == nullptr || count <= 0 || !grenades->ContainsKey(grenadeId) ||
        grenades->GetQuantityHave(grenadeId) < count)
        return false;
    grenades->Consume(grenadeId, count);
    return true;
}

bool Wallet::TryUseBooster(BoosterType type, int count) {
    _PlayerBoosterData* boosters = GameData::playerBoosters.get();
    if (boosters == nullptr || count <= 0 || !boosters->ContainsKey(type) || boosters->GetQuantityHave(type) < count)
        return false;
    boosters->Consume(type, count);
    return true;
}
