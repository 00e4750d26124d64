/*
 * Changes the player's balances one amount at a time. Each receive or consume method drops an
 * amount of 0 or less, computes the new balance through Received or Consumed and saves it; the
 * currencies other than tickets then announce the amount through Post. Load and Save pass the
 * whole object through the collection store under one slot.
 */
#include "data/PlayerResourcesData.h"

#include <algorithm>
#include <climits>

#include "core/EventDispatcher.h"

const PlayerCollectionSlot _PlayerResourcesData::kSlot{&UserProfile::playerResourcesData, "player_resources_data",
                                                       "JSON/New Player Data/new_player_resources_data",
                                                       "PlayerResources=", "PlayerResourcesData="};

namespace {
// Amounts are summed wide so that a huge reward cannot wrap a balance around.
int Received(int held, int value) { return static_cast<int>(std::min<long long>(INT_MAX, 0LL + held + value)); }
// Holding 3 and consuming 5 gives -2, which is raised to 0.
int Consumed(int held, int value) { return static_cast<int>(std::max<long long>(0, 0LL + held - value)); }

void Post(EventID id, int value) { EventDispatcher::Instance()->PostEvent(id, nullptr, value); }
}  // namespace

std::unique_ptr<_PlayerResourcesData> _PlayerResourcesData::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerResourcesData>(kSlot, info, logLoaded);
}

void _PlayerResourcesData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

void _PlayerResourcesData::ReceiveCoin(int value) {
    // Received caps only at INT_MAX, so this test is what keeps a negative amount from lowering
    // the balance.
    if (value <= 0) return;
    coin = Received(coin, value);
    Save();
    // Posted last, so the new balance is already in the field and handed to the store when the
    // event goes out.
    Post(EventID::ReceiveCoin, value);
}

void _PlayerResourcesData::ConsumeCoin(int value) {
    if (value <= 0) return;
    coin = Consumed(coin, value);
    Save();
    Post(EventID::ConsumeCoin, value);
}

void _PlayerResourcesData::ReceiveGem(int value) {
    if (value <= 0) return;
    gem = Received(gem, value);
    Save();
    Post(EventID::ReceiveGem, value);
}

void _PlayerResourcesData::ConsumeGem(int value) {
    // Without this test a negative amount would be subtracted and so raise the gems.
    if (value <= 0) return;
    gem = Consumed(gem, value);
    Save();
    Post(EventID::ConsumeGem, value);
}

void _PlayerResourcesData::ReceiveStamina(int value) {
    if (value <= 0) return;
    stamina = Received(stamina, value);
    Save();
    Post(EventID::ReceiveStamina, value);
}

void _PlayerResourcesData::ConsumeStamina(int value) {
    if (value <= 0) return;
    stamina = Consumed(stamina, value);
    Save();
    Post(EventID::ConsumeStamina, value);
}

void _PlayerResourcesData::ReceiveMedal(int value) {
    if (value <= 0) return;
    medal = Received(medal, value);
    Save();
    Post(EventID::ReceiveMedal, value);
}

void _PlayerResourcesData::ConsumeMedal(int value) {
    if (value <= 0) return;
    medal = Consumed(medal, value);
    Save();
    Post(EventID::ConsumeMedal, value);
}

void _PlayerResourcesData::ReceiveTournamentTicket(int value) {
    if (value <= 0) return;
    tournamentTicket = Received(tournamentTicket, value);
    Save();
}

void _PlayerResourcesData::ConsumeTournamentTicket(int value) {
    if (value <= 0) return;
    tournamentTicket = Consumed(tournamentTicket, value);
    Save();
}

void _PlayerResourcesData::ResetTicketNewday() {
    // Only a low count is lifted: 0 or 1 becomes 2, while 5 stays 5.
    if (tournamentTicket < 2) tournamentTicket = 2;
    Save();
}
