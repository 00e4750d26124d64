#pragma once
// One row of a tracker's kind table: the notice a kind hears, what the notice
// must carry for it to count, and when the count reaches the saved record.
#include "core/EventID.h"

enum class CountFilter {
    Always,
    Campaign,          // GameData::mode is Campaign
    CampaignHard,      // ... and the stage is on Hard
    CampaignCrazy,     // ... and the stage is on Crazy
    ByGun,             // UnitDieData: the killing weapon is gun `param`
    PayloadAboveTwo,   // int payload > 2
    WonCampaign,       // bool payload true, Campaign
    WonCampaignHard,   // ... on Hard
    WonCampaignCrazy,  // ... on Crazy
    BoosterIs,         // BoosterType payload equals `param`
};

enum class CountCommit {
    AtBattleEnd,   // only the tracker's Save copies the count
    Copy,          // the record takes the count at the notice (written at once as well)
    CopyAndWrite,  // the record takes it and the profile is written at once
};

// What a live kind mirrors instead of counting a notice.
enum class LiveValue { None, NormalGuns, SpecialGuns, RankLevel };

struct CountRule {
    EventID notice = EventID::None;  // None: hears nothing (live kinds)
    CountFilter filter = CountFilter::Always;
    int param = 0;
    CountCommit commit = CountCommit::AtBattleEnd;
    EventID secondNotice = EventID::None;  // a second notice counted the same way
};
