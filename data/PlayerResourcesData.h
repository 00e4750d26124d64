#pragma once
// The player's currencies: coins, gems, stamina, medals and tournament
// tickets. Each positive amount changes the field, saves, then posts its event
// with the amount; an amount of 0 or less does nothing at all. The screens
// check that enough is there before they spend: a consume floors at 0.
#include <memory>

#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"

class _PlayerResourcesData {
public:
    static constexpr const char* kJsonCounts[] = {"coin", "gem", "stamina", "medal", "tournamentTicket"};
    int coin = 0;
    int gem = 0;
    int stamina = 0;
    int medal = 0;
    int tournamentTicket = 0;

    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_resources_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerResourcesData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    void ReceiveCoin(int value);
    // The event carries the amount asked for, also when less was there.
    void ConsumeCoin(int value);
    void ReceiveGem(int value);
    void ConsumeGem(int value);
    void ReceiveStamina(int value);
    void ConsumeStamina(int value);
    void ReceiveMedal(int value);
    void ConsumeMedal(int value);
    // No event for tickets.
    void ReceiveTournamentTicket(int value);
    void ConsumeTournamentTicket(int value);
    // A new day tops the tickets up to 2; saves in every case.
    void ResetTicketNewday();

    void Save() const;
};
JSON_RECORD(_PlayerResourcesData, coin, gem, stamina, medal, tournamentTicket)
