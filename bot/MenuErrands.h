#pragma once
// The campaign walker's errands on the screens it has no rule of its own
// for, pressed as a player presses them: the daily gift collected when the
// calendar opens, a skill point spent on the first skill the tree lets be
// trained (then gems, above a reserve, on the cheapest next level), every
// ready free-gift slot paid through the ad panel, and one tournament entry
// with a ticket once survival is open. Each method is a CampaignWalker hook.
#include <string>

#include "bot/CampaignWalker.h"

class MenuErrands {
public:
    // Gems kept for tournament plays without a ticket.
    static constexpr int kGemReserve = 300;
    // Calls a press is given to open its panel before the errand gives up.
    static constexpr int kOpenCalls = 10;

    bool DailyGift(CampaignWalker::Counts& counts);
    bool SkillTree(CampaignWalker::Counts& counts);
    bool FreeGifts(CampaignWalker::Counts& counts);
    bool Tournament(CampaignWalker::Counts& counts);

    // Plays entered today (from the profile, so a restarted run enters no more).
    static int TournamentPlaysToday();

private:
    // On the main screen: press `button` to open `panel`; true while waiting for it.
    bool Open(const char* button, int* calls);

    int giftCalls_ = -1;        // calls since the free-gift panel was asked for (-1: not asked)
    int tournamentCalls_ = -1;  // the same for the tournament panel
    int giftsClaimedBefore_ = -1;
    int watchPresses_ = 0;  // watch presses on this opening that paid nothing yet
    bool collectPressed_ = false;
    bool entered_ = false;
};
