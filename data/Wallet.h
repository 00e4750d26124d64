#pragma once
// Everything that spends or grants goes through here, so no screen or unit of
// the battle writes a collection itself. A purchase, a grant and a use of held
// items each commit once through PlayerData (inside an open PlayerData
// Action they are carried by its one commit).
//
//   if (!Wallet::TrySpend(RewardType::Gem, price, "revive")) ShowShort();
//   Wallet::TryBuy(RewardType::Coin, price, {{RewardType::BoosterHp, 1}}, "booster bought");
#include <string_view>
#include <vector>

#include "data/BoosterType.h"
#include "data/RewardData.h"

class Wallet {
public:
    Wallet() = delete;

    // Held amounts; 0 while the collections are not loaded.
    static int Coins();
    static int Gems();

    // Takes `amount` (> 0) of a currency (Coin, Gem, Stamina, Medal,
    // TournamentTicket) when at least that much is held and commits; false,
    // nothing changed, when less is held, the currency is not one, or the
    // collections are not loaded. An amount of 0 or less spends nothing: true.
    static bool TrySpend(RewardType currency, int amount, std::string_view action);
    // Grants the list (RewardUtils::Receive) and commits; the list as paid.
    static std::vector<RewardData> Grant(const std::vector<RewardData>& rewards, std::string_view action);
    // Spends the price and grants the goods in one commit; false, nothing
    // changed, when the price cannot be paid.
    static bool TryBuy(RewardType currency, int price, const std::vector<RewardData>& goods, std::string_view action);

    // Spends the price for `count` grenades of that id, in one commit.
    static bool TryBuyGrenades(RewardType currency, int price, int grenadeId, int count, std::string_view action);

    // Uses up held items: false, nothing changed, when fewer are held. Not
    // committed by themselves: a battle's uses reach the disk with its end
    // (or the engine's pause and quit).
    static bool TryUseGrenade(int grenadeId, int count);
    static bool TryUseBooster(BoosterType type, int count);
};
