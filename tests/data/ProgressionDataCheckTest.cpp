// Loads every shipped progression table and rejects bad values, naming the
// file and the field. The second half feeds the same checks broken tables to
// show they catch what they claim to.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "core/StaticValue.h"
#include "data/AchievementType.h"
#include "data/DailyQuestType.h"
#include "data/EnumText.h"
#include "data/GameResourcesUtils.h"
#include "data/StaticAchievementData.h"
#include "data/StaticCampaignBoxRewardData.h"
#include "data/StaticCampaignStageData.h"
#include "data/StaticDailyQuestData.h"
#include "data/StaticFreeGiftData.h"
#include "data/StaticRankData.h"
#include "data/StaticRecommendGunData.h"
#include "data/StaticTournamentRankData.h"
#include "engine/core/Resources.h"

namespace {

using RewardListMap = Dictionary<int, std::vector<RewardData>>;
using TextMap = Dictionary<std::string, std::string>;

// Problems found, each "file: field: what is wrong".
class Problems {
public:
    // One collector stands for one data file, and its path prefixes each message, so a check that
    // spans two files takes two collectors.
    explicit Problems(std::string file) : file_(std::move(file)) {}
    void Add(const std::string& field, const std::string& what) { list_.push_back(file_ + ": " + field + ": " + what); }
    // A failed expectation is recorded and the check carries on, so one run reports each bad field
    // instead of stopping at the first. The message is built before the call even when ok is true,
    // so its arguments must be valid to evaluate in both cases.
    void Expect(bool ok, const std::string& field, const std::string& what) {
        if (!ok) Add(field, what);
    }
    const std::vector<std::string>& List() const { return list_; }
    // Each problem starts on its own indented line, and the result is an empty string when nothing
    // was found. The self-tests search this text for the expected messages.
    std::string Text() const {
        std::ostringstream s;
        for (const auto& p : list_) s << "\n  " << p;
        return s.str();
    }

private:
    std::string file_;
    std::vector<std::string> list_;
};

// Works on the numeric value, so a reward type added in 100..108 counts as a gun at once and then
// needs an entry in the gunOf map of CheckRewards.
bool IsGunReward(RewardType t) { return static_cast<int>(t) >= 100 && static_cast<int>(t) <= 108; }
bool IsMeleeReward(RewardType t) { return t == RewardType::MeleeWeaponPan || t == RewardType::MeleeWeaponGuitar; }

// The list is built once and handed out by reference. Callers take begin() and end() from two
// separate calls, which is valid only because both calls return the same vector.
const std::vector<int>& GunIds() {
    static const std::vector<int> ids = {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104, 105, 106, 107, 108};
    return ids;
}

// Every record is a known type; amounts are positive (guns and melee weapons ignore theirs);
// every gun a reward grants has a gem value for the owner who already has it.
void CheckRewards(Problems& p, const std::string& field, const std::vector<RewardData>& rewards, bool mayBeEmpty,
                  const Dictionary<int, int>* gunValueGem) {
    // Only an empty list is reported here; the loop below then has nothing to visit. The rank
    // checks allow it for their first record alone.
    if (!mayBeEmpty) p.Expect(!rewards.empty(), field, "empty reward list");
    for (size_t i = 0; i < rewards.size(); ++i) {
        const auto& r = rewards[i];
        const std::string f = field + "[" + std::to_string(i) + "]";
        // This has to come first: a type without a name has no rules to apply, and a nameless
        // number in 100..108 would reach gunOf.at below and throw. The continue leaves one message
        // for the record instead of several.
        if (EnumToName(r.type) == nullptr) {
            p.Add(f + ".type", "unknown reward type " + std::to_string(static_cast<int>(r.type)));
            continue;
        }
        // Guns and melee weapons may carry 0, since the amount has no meaning for them, but a
        // negative number is still rejected. For other rewards 0 fails too, because it would grant
        // nothing.
        if (IsGunReward(r.type) || IsMeleeReward(r.type)) {
            p.Expect(r.value >= 0, f + ".value", "negative value");
        } else {
            p.Expect(r.value > 0, f + ".value", "amount must be above 0, is " + std::to_string(r.value));
        }
        // A null gunValueGem turns the exchange check off. An empty table does not: each gun
        // reward is then reported as having no entry.
        if (IsGunReward(r.type) && gunValueGem != nullptr) {
            // Reward type numbers and gun ids are different numberings, so the type can't be used
            // as the key. Reward type 107, for example, is GunLaser and maps to gun 103, and 103
            // is what the exchange table is searched for.
            static const std::map<RewardType, int> gunOf = {
                {RewardType::GunM4, 1},        {RewardType::GunSpread, 100},    {RewardType::GunScarH, 2},
                {RewardType::GunBullpup, 6},   {RewardType::GunKamePower, 107}, {RewardType::GunSniperRifle, 7},
                {RewardType::GunTeslaMini, 8}, {RewardType::GunLaser, 103},     {RewardType::GunFlame, 108}};
            // at() throws for a type the map lacks, which ends the test with an exception instead
            // of a listed problem. A new gun reward must be added to the map together with its
            // enum value.
            const int gun = gunOf.at(r.type);
            p.Expect(gunValueGem->ContainsKey(gun), f + ".type",
                     "gun " + std::to_string(gun) + " has no entry in weapon_exchange_to_gem");
        }
    }
}

const Difficulty kDifficulties[] = {Difficulty::Normal, Difficulty::Hard, Difficulty::Crazy};

// Builds the ids "1.1" to "3.8", three maps of eight stages, 24 in all. The stage and recommended
// gun checks both measure completeness against this list.
std::vector<std::string> ExpectedStageIds() {
    std::vector<std::string> ids;
    for (int m = 1; m <= 3; ++m)
        for (int s = 1; s <= 8; ++s) ids.push_back(std::to_string(m) + "." + std::to_string(s));
    return ids;
}

// Walks the stage table once and judges two files: faults in a stage go to p, faults in its base
// enemy level to levelProblems. The caller must collect both only after this returns. If the level
// file did not load, levels is empty and each stage is reported as lacking a level.
void CheckStages(Problems& p, const _StaticCampaignStageData& stages, const Dictionary<std::string, int>& levels,
                 Problems& levelProblems, const Dictionary<int, int>& gunValueGem) {
    // Ids are gathered as they come, repeats included, so that the duplicate, missing and count
    // checks after the loop can see the table as it was written.
    std::vector<std::string> ids;
    for (size_t i = 0; i < stages.size(); ++i) {
        const auto& s = stages[i];
        const std::string f = "[" + std::to_string(i) + "]";
        ids.push_back(s.stageNameId);
        const auto dot = s.stageNameId.find('.');
        // The part before the dot must equal the map number: "1.1" gives "1", so a record with map
        // 2 fails. An id without a dot fails on the first condition, before substr is used.
        p.Expect(dot != std::string::npos && s.stageNameId.substr(0, dot) == std::to_string(static_cast<int>(s.map)),
                 f + ".map", "map " + std::to_string(static_cast<int>(s.map)) + " does not match " + s.stageNameId);
        // The length is checked apart from the values, so a list of two good numbers is still
        // reported. Stamina may be 0, while the completion coins below must be above 0.
        p.Expect(s.stamina.size() == 3, f + ".stamina", "needs one entry per difficulty");
        for (int v : s.stamina) p.Expect(v >= 0, f + ".stamina", "negative stamina");
        p.Expect(s.coinCompleteStage.size() == 3, f + ".coinCompleteStage", "needs one entry per difficulty");
        for (int v : s.coinCompleteStage) p.Expect(v > 0, f + ".coinCompleteStage", "must be above 0");
        for (Difficulty d : kDifficulties) {
            const std::string dn = EnumText(d);
            const auto* first = s.firstTimeRewards.Find(d);
            const auto* every = s.rewards.Find(d);
            if (!first)
                p.Add(f + ".firstTimeRewards." + dn, "missing");
            else {
                CheckRewards(p, f + ".firstTimeRewards." + dn, *first, false, &gunValueGem);
                // The win adds the battle's coins to the first-clear Coin entries.
                p.Expect(std::any_of(first->begin(), first->end(),
                                     [](const RewardData& r) { return r.type == RewardType::Coin; }),
                         f + ".firstTimeRewards." + dn, "has no Coin entry");
            }
            if (!every)
                p.Add(f + ".rewards." + dn, "missing");
            else {
                CheckRewards(p, f + ".rewards." + dn, *every, false, &gunValueGem);
                // Asks the table's own lookup, by id and difficulty, for the coin drop, so a
                // reward list that is well formed but yields no coins still fails.
                p.Expect(stages.GetCoinDrop(s.stageNameId, d) > 0, f + ".rewards." + dn, "drops no coins");
            }
        }
        // Find gives null for a stage without an entry, and the condition tests that before
        // reading the number. Both ends of the range are allowed: 20 passes, 25 fails.
        const int* base = levels.Find(s.stageNameId);
        levelProblems.Expect(base != nullptr && *base >= 1 && *base <= 20, s.stageNameId,
                             "needs a base enemy level in 1..20");
    }
    // Sorting brings equal ids side by side, which is what adjacent_find needs. It runs on a copy,
    // so ids keeps the table's order.
    std::vector<std::string> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    p.Expect(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "stageNameId", "duplicate stage id");
    // Together with the count below this pins the set exactly: if all 24 expected ids are present
    // and the table has 24 records, there is no room for a repeated or unknown one.
    for (const auto& id : ExpectedStageIds())
        p.Expect(std::find(ids.begin(), ids.end(), id) != ids.end(), "stageNameId", "stage " + id + " missing");
    p.Expect(ids.size() == 24, "(table)", "expected 24 stages, has " + std::to_string(ids.size()));
    // The loop only looks up levels for stages that exist. The size check is what catches an extra
    // level entry that belongs to no stage.
    levelProblems.Expect(levels.size() == 24, "(table)", "expected 24 entries");
}

void CheckBoxes(Problems& p, const _StaticCampaignBoxRewardData& boxes, const Dictionary<int, int>& gunValueGem) {
    for (MapType m : {MapType::Map_1_Desert, MapType::Map_2_Lab, MapType::Map_3_Jungle}) {
        const std::string f = EnumText(m);
        auto count = std::count_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.map == m; });
        // Zero records and two records both fail here. With two, the loop below still checks the
        // rewards of each.
        p.Expect(count == 1, f, "needs exactly one record");
        for (const auto& b : boxes) {
            if (b.map != m) continue;
            // The size and the three lookups work together: three entries with 0, 1 and 2 all
            // found leave no place for another box number.
            p.Expect(b.rewards.size() == 3, f + ".rewards", "needs boxes 0, 1 and 2 only");
            for (int i = 0; i < 3; ++i) {
                const auto* list = b.rewards.Find(i);
                if (!list)
                    p.Add(f + ".rewards." + std::to_string(i), "missing");
                else
                    CheckRewards(p, f + ".rewards." + std::to_string(i), *list, false, &gunValueGem);
            }
        }
    }
}

// `guns` is the gun table's JSON (id -> record) when it is there: recommended
// levels must exist for the gun.
void CheckRecommend(Problems& p, const _StaticRecommendGunData& rec, const Json* guns) {
    for (Difficulty d : kDifficulties) {
        const auto* perStage = rec.Find(d);
        // A difficulty that is absent altogether gives one message and is skipped, instead of 24
        // messages for its stages.
        if (!perStage) {
            p.Add(EnumText(d), "missing");
            continue;
        }
        for (const auto& id : ExpectedStageIds()) {
            const auto* gun = perStage->Find(id);
            const std::string f = EnumText(d) + "." + id;
            if (!gun) {
                p.Add(f, "missing");
                continue;
            }
            p.Expect(std::find(GunIds().begin(), GunIds().end(), gun->id) != GunIds().end(), f + ".id", "not a gun id");
            p.Expect(gun->level >= 1, f + ".level", "must be 1 or more");
            // The level limit is checked only when the gun table is loaded and has a record for
            // this gun. An unknown gun id is already reported above, so it is not reported a
            // second time here.
            if (guns && guns->contains(std::to_string(gun->id))) {
                // The highest level equals the number of entries in upgradeInfo: with 10 entries,
                // level 10 passes and level 11 fails. A gun record without upgradeInfo counts as
                // having none, so any level of 1 or more is reported.
                const auto& prices = (*guns)[std::to_string(gun->id)].value("upgradeInfo", Json::array());
                p.Expect(gun->level <= static_cast<int>(prices.size()), f + ".level",
                         "above the gun's highest level " + std::to_string(prices.size()));
            }
        }
    }
}

void CheckDaily(Problems& p, const _StaticDailyQuestData& daily, const Dictionary<int, int>& gunValueGem) {
    // Holds the type numbers met so far. It serves twice: a failed insert reveals a duplicate, and
    // after the loop it shows which named types never appeared.
    std::set<int> seen;
    for (size_t i = 0; i < daily.size(); ++i) {
        const auto& q = daily[i];
        const std::string f = "[" + std::to_string(i) + "]";
        p.Expect(EnumToName(q.type) != nullptr, f + ".type", "unknown quest type");
        p.Expect(seen.insert(static_cast<int>(q.type)).second, f + ".type", "duplicate " + EnumText(q.type));
        p.Expect(q.value >= 1, f + ".value", "target must be 1 or more");
        p.Expect(!q.title.empty(), f + ".title", "empty");
        p.Expect(!q.description.empty(), f + ".description", "empty");
        p.Expect(q.skipPrice >= 0, f + ".skipPrice", "negative");
        CheckRewards(p, f + ".rewards", q.rewards, false, &gunValueGem);
    }
    // Checks the other direction: the loop proves that each record has a known type, this proves
    // that each named type has a record. A new quest type therefore fails here until the table
    // gets an entry for it.
    for (const auto& [type, name] : EnumNames<DailyQuestType>::values)
        p.Expect(seen.count(static_cast<int>(type)) == 1, "type", std::string(name) + " has no record");
}

// Returns types 0..26 and 39..51, which makes 40. These numbers follow the enum, so inserting or
// moving achievement types means adjusting the bounds here.
std::set<AchievementType> CountedAchievements() {
    std::set<AchievementType> out;
    for (int t = 0; t <= 51; ++t)
        if (t < 27 || t > 38) out.insert(static_cast<AchievementType>(t));  // the map-completion kinds have no counter
    return out;
}

// Checks each record by itself, then that the table covers the counted types. A record for a
// map-completion type is accepted if it is sound, but its absence is not reported.
void CheckAchievements(Problems& p, const _StaticAchievementData& table, const Dictionary<int, int>& gunValueGem) {
    std::set<AchievementType> seen;
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& a = table[i];
        const std::string f = "[" + std::to_string(i) + "]";
        p.Expect(EnumToName(a.type) != nullptr, f + ".type", "unknown achievement type");
        p.Expect(seen.insert(a.type).second, f + ".type", "duplicate " + EnumText(a.type));
        p.Expect(!a.title.empty(), f + ".title", "empty");
        p.Expect(a.description.find("{0}") != std::string::npos, f + ".description", "has no {0} for the requirement");
        // These two flags are worked out at run time, so a table that ships either one as true
        // would start with a state nobody earned.
        p.Expect(!a.isReady && !a.isCompleted, f + ".isReady", "computed flags must ship false");
        p.Expect(!a.milestones.empty(), f + ".milestones", "needs at least one milestone");
        // Starting at 0 makes the first requirement obey the same rule as the rest: it must be at
        // least 1.
        int previous = 0;
        for (size_t k = 0; k < a.milestones.size(); ++k) {
            const std::string mf = f + ".milestones[" + std::to_string(k) + "]";
            p.Expect(a.milestones[k].requirement > previous, mf + ".requirement", "must rise above the previous one");
            // Updated even after a failure, so each milestone is compared with its direct
            // neighbour. For 10, 5, 7 only the 5 is reported, since 7 rises above 5.
            previous = a.milestones[k].requirement;
            CheckRewards(p, mf + ".rewards", a.milestones[k].rewards, false, &gunValueGem);
        }
    }
    for (AchievementType t : CountedAchievements())
        p.Expect(seen.count(t) == 1, "type", EnumText(t) + " has a counter but no record");
}

// Checks the rank ladder and, along the way, that each level has a name in the separate names
// file. Name faults go to nameProblems, so the message points at the file that needs the edit.
void CheckRanks(Problems& p, const _StaticRankData& ranks, const Dictionary<int, std::string>& names,
                Problems& nameProblems, const Dictionary<int, int>& gunValueGem) {
    p.Expect(!ranks.empty(), "(table)", "empty");
    for (size_t i = 0; i < ranks.size(); ++i) {
        const auto& r = ranks[i];
        const std::string f = "[" + std::to_string(i) + "]";
        // Level must be the position plus one, so levels 1, 2, 4 fail at the third record. Holding
        // to this lets a level be turned into an index by subtracting one.
        p.Expect(r.level == static_cast<int>(i) + 1, f + ".level", "levels must run 1, 2, 3 ...");
        // The first record is handled apart because it has no predecessor; reading ranks[i - 1] at
        // i = 0 would run off the front of the table.
        if (i == 0)
            p.Expect(r.exp == 0, f + ".exp", "the first level starts at 0");
        else
            p.Expect(r.exp > ranks[i - 1].exp, f + ".exp", "must rise above the previous level's");
        // Only the starting rank may have no rewards, as the player holds it from the beginning
        // and never climbs to it.
        CheckRewards(p, f + ".rewards", r.rewards, i == 0, &gunValueGem);
        // The lookup uses the level written in the record, not its position, so a record with the
        // wrong level 4 is searched for under 4.
        const std::string* name = names.Find(r.level);
        nameProblems.Expect(name && !name->empty(), std::to_string(r.level), "rank level has no name");
    }
}

void CheckTournament(Problems& p, const _StaticTournamentRankData& ranks, const Dictionary<int, int>& gunValueGem) {
    p.Expect(ranks.size() == 7, "(table)", "needs the 7 ranks");
    for (size_t i = 0; i < ranks.size(); ++i) {
        const auto& r = ranks[i];
        const std::string f = "[" + std::to_string(i) + "]";
        p.Expect(r.rankIndex == static_cast<int>(i), f + ".rankIndex", "ranks must run 0 to 6 in order");
        // The cast may produce a number with no matching rank. EnumToName then gives null, and the
        // test of name below must come first, since comparing a string with a null pointer is
        // undefined.
        const char* name = EnumToName(static_cast<TournamentRank>(r.rankIndex));
        p.Expect(name && r.rankName == name, f + ".rankName", "must be the rank's name");
        if (i == 0)
            p.Expect(r.score == 0, f + ".score", "the first rank starts at 0");
        else
            p.Expect(r.score > ranks[i - 1].score, f + ".score", "must rise above the previous rank's");
        // As with player ranks, the first tournament rank starts at score 0 and is the only one
        // allowed to carry no rewards.
        CheckRewards(p, f + ".rewards", r.rewards, i == 0, &gunValueGem);
    }
}

void CheckQuestDescriptions(Problems& p, const TextMap& texts) {
    struct Key {
        const char* key;
        bool takesRequirement;
    };
    // Each key is paired with whether its text needs a number filled in. A new quest key needs a
    // row here and a higher count in the size check below, which would otherwise reject the larger
    // table.
    const Key keys[] = {
        {StaticValue::KEY_DESCRIPTION_QUEST_FINISH_STAGE, false},
        {StaticValue::KEY_DESCRIPTION_QUEST_FINISH_STAGE_IN_TIME, true},
        {StaticValue::KEY_DESCRIPTION_QUEST_FINISH_STAGE_WITHOUT_REVIVE, false},
        {StaticValue::KEY_DESCRIPTION_QUEST_COMBO_KILL, true},
        {StaticValue::KEY_DESCRIPTION_QUEST_COMBO_KILL_BY_SPECIAL_GUN, true},
        {StaticValue::KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_GRENADE, true},
        {StaticValue::KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_KNIFE, true},
        {StaticValue::KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_SPECIAL_GUN, true},
        {StaticValue::KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS, false},
        {StaticValue::KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS_IN_TIME, true},
        {StaticValue::KEY_DESCRIPTION_QUEST_KILL_TANK_BY_GRENADE, true},
        {StaticValue::KEY_DESCRIPTION_QUEST_REMAINING_HP, true},
        {StaticValue::KEY_DESCRIPTION_QUEST_BOAT_NOT_HIT_OBSTACLE, false},
        {StaticValue::KEY_DESCRIPTION_QUEST_USE_BOOSTER_DAMAGE, false},
        {StaticValue::KEY_DESCRIPTION_QUEST_USE_GRENADES, true},
        {StaticValue::KEY_DESCRIPTION_KILL_BOSS_MONKEY_BY_GRENADE, false},
    };
    p.Expect(texts.size() == 16, "(table)", "expected the 16 quest keys");
    for (const auto& k : keys) {
        const std::string* t = texts.Find(k.key);
        if (!t || t->empty()) {
            p.Add(k.key, "missing");
            continue;
        }
        // The comparison works in both directions: a text that needs the number but lacks {0}
        // fails, and so does a text that has {0} although its quest supplies no number. The
        // message is picked to match the case.
        p.Expect((t->find("{0}") != std::string::npos) == k.takesRequirement, k.key,
                 k.takesRequirement ? "needs {0} for the requirement" : "takes no requirement, has {0}");
    }
}

// Term numbers are one above the type number, and numbers 6 to 12 use an all lower-case key. Type
// 0 gives "MainMenu.AchievementTitle1" and type 5 gives "mainmenu.achievementtitle6". The spelling
// must match the localization file letter for letter.
std::string AchievementTitleTerm(AchievementType t) {
    const int n = static_cast<int>(t) + 1;
    return (n >= 6 && n <= 12 ? "mainmenu.achievementtitle" : "MainMenu.AchievementTitle") + std::to_string(n);
}
std::string AchievementDescriptionTerm(AchievementType t) {
    const int n = static_cast<int>(t) + 1;
    return (n >= 6 && n <= 12 ? "mainmenu.achievementdescription" : "MainMenu.AchievementDescription") +
           std::to_string(n);
}
// Daily terms have a numbering of their own: PLAY_TOURNAMENT takes 1 and the other types are
// shifted up by 2, so a type numbered 3 uses term 5.
int DailyTermNumber(DailyQuestType t) { return t == DailyQuestType::PLAY_TOURNAMENT ? 1 : static_cast<int>(t) + 2; }

bool HasArabicScript(const std::string& s) {
    // UTF-8 lead bytes 0xD8..0xDB cover U+0600..U+06FF.
    return std::any_of(s.begin(), s.end(), [](char c) {
        // Plain char may be signed, in which case 0xD8 would read as -40 and never fall in the
        // range. Continuation bytes are 0x80..0xBF, so they can't be mistaken for these lead
        // bytes. One matching byte is enough, so text that mixes in digits or {0} still counts.
        auto b = static_cast<unsigned char>(c);
        return b >= 0xD8 && b <= 0xDB;
    });
}

// Works in two passes. The first builds the keys the three tables need and checks that each has
// text; the second goes through the terms actually in the file and checks their use of {0}. A term
// no table asks for is therefore still examined by the second pass.
void CheckTerms(Problems& p, const TextMap& terms, bool persian, const _StaticAchievementData& achievements,
                const _StaticDailyQuestData& daily, const _StaticRankData& ranks) {
    std::vector<std::string> keys;
    // A description term takes the requirement in its "{0}" exactly when the
    // table's description does; the quests popup fills it.
    std::vector<std::pair<std::string, bool>> descriptions;
    for (const auto& a : achievements) {
        keys.push_back(AchievementTitleTerm(a.type));
        keys.push_back(AchievementDescriptionTerm(a.type));
        // keys.back() is the description key only because it was pushed last; pushing the title
        // after it would attach the rule to the wrong term.
        descriptions.emplace_back(keys.back(), a.description.find("{0}") != std::string::npos);
    }
    for (const auto& q : daily) {
        keys.push_back("MainMenu.QuestTitle" + std::to_string(DailyTermNumber(q.type)));
        keys.push_back("MainMenu.QuestDescription" + std::to_string(DailyTermNumber(q.type)));
        descriptions.emplace_back(keys.back(), q.description.find("{0}") != std::string::npos);
    }
    for (const auto& r : ranks) keys.push_back("MainMenu.RankName" + std::to_string(r.level));
    for (const auto& k : keys) {
        const std::string* t = terms.Find(k);
        if (!t || t->empty())
            p.Add(k, "missing");
        else if (persian)
            p.Expect(HasArabicScript(*t), k, "not Persian text");
    }
    for (const auto& term : terms) {
        // Named, not bound: the lambda below captures the key.
        const auto& k = term.first;
        const auto& t = term.second;
        auto d = std::find_if(descriptions.begin(), descriptions.end(), [&](const auto& e) { return e.first == k; });
        // A description term follows its table. Any other term may use {0} only if its key starts
        // with "StageQuest."; rfind with position 0 matches at the start of the key alone.
        const bool wantsRequirement = d != descriptions.end() ? d->second : k.rfind("StageQuest.", 0) == 0;
        if (!wantsRequirement)
            p.Expect(t.find("{0}") == std::string::npos, k, "has a {0} nothing fills");
        else if (d != descriptions.end())
            p.Expect(t.find("{0}") != std::string::npos, k, "has no {0} for the requirement");
    }
}

template <class T>
std::optional<T> Load(const std::string& path, Problems& p) {
    // A missing file and a file that does not parse each add one problem and return no value.
    // Callers test the result before checking contents, so a broken file is reported once and the
    // other tables are still checked.
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        p.Add("(file)", "missing");
        return std::nullopt;
    }
    std::string error;
    auto value = jsonio::Parse<T>(*text, &error);
    if (!value) p.Add("(file)", "does not parse: " + error);
    return value;
}

}  // namespace

// Resources come from $GAME_RESOURCES_DIR, else the repository's resources folder.
TEST(ShippedProgressionData, EveryTableLoadsAndHoldsSoundValues) {
    std::vector<std::string> all;
    // Copies the messages held at that moment, so it has to be called after the last check that
    // writes to the collector. Anything added later would be lost from the final report.
    auto collect = [&](const Problems& p) { all.insert(all.end(), p.List().begin(), p.List().end()); };

    Problems pGem(StaticValue::PATH_JSON_EXCHANGE_WEAPON_TO_GEM);
    auto gunValueGem = Load<Dictionary<int, int>>(StaticValue::PATH_JSON_EXCHANGE_WEAPON_TO_GEM, pGem);
    // If the exchange table failed to load, an empty one stands in so that the remaining checks
    // can run. Gun rewards in other tables are then reported too, as a consequence of the first
    // failure.
    Dictionary<int, int> gems = gunValueGem.value_or(Dictionary<int, int>{});
    // These are the nine guns that gunOf in CheckRewards can name, so the two lists must be
    // changed together.
    for (int gun : {1, 2, 6, 7, 8, 100, 103, 107, 108}) {
        const int* v = gems.Find(gun);
        pGem.Expect(v && *v > 0, std::to_string(gun), "reward gun needs a gem value above 0");
    }
    // Cross-checks against the gun table, which another data check covers itself.
    const auto gunTable = engine::Resources::LoadJson(StaticValue::PATH_JSON_STATIC_GUN_DATA);
    // Points into gunTable, which therefore has to live until the last use of guns. When the gun
    // table is absent or is not an object the pointer is null, and the cross-checks are skipped
    // instead of failing.
    const Json* guns = gunTable && gunTable->is_object() ? &*gunTable : nullptr;
    for (const auto& [gun, value] : gems) {
        pGem.Expect(std::find(GunIds().begin(), GunIds().end(), gun) != GunIds().end(), std::to_string(gun),
                    "not a gun id");
        if (guns && guns->contains(std::to_string(gun))) {
            const int price = (*guns)[std::to_string(gun)].value("gemUnlock", 0);
            // The exchange value must stay strictly below the unlock price: 40 gems for a gun that
            // costs 40 fails, 39 passes. A price of 0, also used when gemUnlock is absent, means
            // there is nothing to compare with.
            pGem.Expect(price == 0 || value < price, std::to_string(gun),
                        "pays more gems than the gun costs (" + std::to_string(price) + ")");
        }
    }
    collect(pGem);

    // The level table is loaded first because CheckStages needs it, and pLevels is collected only
    // after that call, since its entries are judged while the stages are walked.
    Problems pLevels(StaticValue::PATH_JSON_CAMPAIGN_STAGE_LEVEL_DATA);
    auto levels = Load<Dictionary<std::string, int>>(StaticValue::PATH_JSON_CAMPAIGN_STAGE_LEVEL_DATA, pLevels);

    Problems pStages(StaticValue::PATH_JSON_STATIC_CAMPAIGN_STAGE_DATA);
    if (auto stages = Load<_StaticCampaignStageData>(StaticValue::PATH_JSON_STATIC_CAMPAIGN_STAGE_DATA, pStages))
        CheckStages(pStages, *stages, levels.value_or(Dictionary<std::string, int>{}), pLevels, gems);
    collect(pStages);
    collect(pLevels);

    Problems pBoxes(StaticValue::PATH_JSON_STATIC_CAMPAIGN_BOX_REWARD_DATA);
    if (auto boxes = Load<_StaticCampaignBoxRewardData>(StaticValue::PATH_JSON_STATIC_CAMPAIGN_BOX_REWARD_DATA, pBoxes))
        CheckBoxes(pBoxes, *boxes, gems);
    collect(pBoxes);

    Problems pRec(StaticValue::PATH_JSON_STATIC_RECOMMEND_GUN_DATA);
    if (auto rec = Load<_StaticRecommendGunData>(StaticValue::PATH_JSON_STATIC_RECOMMEND_GUN_DATA, pRec))
        CheckRecommend(pRec, *rec, guns);
    collect(pRec);

    Problems pDaily(StaticValue::PATH_JSON_STATIC_DAILY_QUEST_DATA);
    auto daily = Load<_StaticDailyQuestData>(StaticValue::PATH_JSON_STATIC_DAILY_QUEST_DATA, pDaily);
    if (daily) CheckDaily(pDaily, *daily, gems);
    collect(pDaily);

    Problems pAch(StaticValue::PATH_JSON_STATIC_ACHIEVEMENT_DATA);
    auto achievements = Load<_StaticAchievementData>(StaticValue::PATH_JSON_STATIC_ACHIEVEMENT_DATA, pAch);
    if (achievements) CheckAchievements(pAch, *achievements, gems);
    collect(pAch);

    // Names are loaded before the ranks for the same reason as the stage levels: CheckRanks writes
    // into pNames, so both collectors are handed in afterwards.
    Problems pNames(StaticValue::PATH_JSON_RANK_NAME);
    auto names = Load<Dictionary<int, std::string>>(StaticValue::PATH_JSON_RANK_NAME, pNames);

    Problems pRank(StaticValue::PATH_JSON_STATIC_RANK_DATA);
    auto ranks = Load<_StaticRankData>(StaticValue::PATH_JSON_STATIC_RANK_DATA, pRank);
    if (ranks) CheckRanks(pRank, *ranks, names.value_or(Dictionary<int, std::string>{}), pNames, gems);
    collect(pRank);
    collect(pNames);

    Problems pGift(StaticValue::PATH_JSON_STATIC_FREE_GIFT_DATA);
    if (auto gifts = Load<_StaticFreeGiftData>(StaticValue::PATH_JSON_STATIC_FREE_GIFT_DATA, pGift)) {
        pGift.Expect(gifts->size() == 5, "(table)", "needs the 5 gift lists");
        for (size_t i = 0; i < gifts->size(); ++i)
            CheckRewards(pGift, "[" + std::to_string(i) + "]", (*gifts)[i], false, &gems);
    }
    collect(pGift);

    Problems pTour(StaticValue::PATH_JSON_STATIC_TOURNAMENT_RANK_DATA);
    if (auto tour = Load<_StaticTournamentRankData>(StaticValue::PATH_JSON_STATIC_TOURNAMENT_RANK_DATA, pTour))
        CheckTournament(pTour, *tour, gems);
    collect(pTour);

    Problems pTop(StaticValue::PATH_JSON_TOURNAMENT_TOP_RANK_REWARD);
    if (auto top = Load<RewardListMap>(StaticValue::PATH_JSON_TOURNAMENT_TOP_RANK_REWARD, pTop)) {
        pTop.Expect(!top->empty(), "(table)", "empty");
        // The key is the place in the tournament and serves as the field name, so a message reads
        // as the file, the place, then the record within its list.
        for (const auto& [place, list] : *top) CheckRewards(pTop, std::to_string(place), list, false, &gems);
    }
    collect(pTop);

    Problems pScore(StaticValue::PATH_JSON_SURVIVAL_UNIT_SCORE_DATA);
    if (auto scores = Load<Dictionary<int, int>>(StaticValue::PATH_JSON_SURVIVAL_UNIT_SCORE_DATA, pScore)) {
        // These are the unit ids that must have a score. The check goes from this list to the
        // table, so a further id in the table passes without being looked at.
        for (int id : {0, 1, 2, 3, 4, 5, 7, 8, 11, 100, 101, 102, 103, 1000, 1001, 1002, 1004, 1005}) {
            const int* v = scores->Find(id);
            pScore.Expect(v && *v > 0, std::to_string(id), "survival unit needs a base score above 0");
        }
    }
    collect(pScore);

    Problems pQuest(StaticValue::PATH_JSON_STAGE_QUEST_DESCRIPTION);
    if (auto texts = Load<TextMap>(StaticValue::PATH_JSON_STAGE_QUEST_DESCRIPTION, pQuest))
        CheckQuestDescriptions(pQuest, *texts);
    collect(pQuest);

    Problems pTips(StaticValue::PATH_JSON_TIPS);
    if (auto tips = Load<std::vector<std::string>>(StaticValue::PATH_JSON_TIPS, pTips)) {
        pTips.Expect(!tips->empty(), "(table)", "empty");
        for (size_t i = 0; i < tips->size(); ++i)
            pTips.Expect(!(*tips)[i].empty(), "[" + std::to_string(i) + "]", "empty tip");
    }
    collect(pTips);

    // The needed terms are derived from all three tables, so without one of them the check can't
    // tell which keys are needed. Nothing is hidden by the skip: the table that failed to load is
    // already in the report.
    if (achievements && daily && ranks) {
        for (const char* language : {"English", "Persian"}) {
            const std::string path = std::string("Localization/") + language + "/progression";
            Problems pTerms(path);
            if (auto terms = Load<TextMap>(path, pTerms))
                CheckTerms(pTerms, *terms, std::string(language) == "Persian", *achievements, *daily, *ranks);
            collect(pTerms);
        }
    }

    // A single expectation at the very end carries all the problems, so a failing run shows the
    // full list with its count.
    std::ostringstream text;
    for (const auto& p : all) text << "\n  " << p;
    EXPECT_TRUE(all.empty()) << all.size() << " problems:" << text.str();
}

// The checks themselves, on small broken tables.
TEST(ProgressionDataCheck, NamesTheFileAndFieldOfABadValue) {
    // Only gun 1 has a gem value, so the laser reward in the table below, type 107 and gun 103,
    // must be reported as having no entry.
    Dictionary<int, int> gems;
    gems.Set(1, 40);

    // One stage holds a separate fault for nearly each rule: map 2 under id 1.1, two stamina
    // entries, a 0 among the coins, a first-clear list without coins, a negative amount, an
    // unknown type, and no Crazy rewards.
    auto stages = jsonio::Parse<_StaticCampaignStageData>(R"([{"stageNameId":"1.1","map":2,"stamina":[5,6],
        "coinCompleteStage":[10,0,30],
        "firstTimeRewards":{"Normal":[{"type":0,"value":10},{"type":107,"value":1}],"Hard":[{"type":2,"value":5}],
                            "Crazy":[{"type":0,"value":-3},{"type":77,"value":1}]},
        "rewards":{"Normal":[{"type":0,"value":10}],"Hard":[{"type":0,"value":10}]}}])");
    ASSERT_TRUE(stages);
    Dictionary<std::string, int> levels;
    // 25 lies above the upper limit of 20, so the entry is found but its value is refused.
    levels.Set("1.1", 25);
    Problems p("JSON/Static Data/static_campaign_stage_data");
    Problems pLevels("JSON/Mix/campaign_stage_level_data");
    CheckStages(p, *stages, levels, pLevels, gems);
    const std::string t = p.Text() + pLevels.Text();
    // Each expected text is searched for as a fragment, so further messages do no harm. Stage 3.8
    // is the last id generated, and finding it shows that the completeness check runs to the end
    // of the list.
    for (const char* expected : {
             "static_campaign_stage_data: [0].map: map 2 does not match 1.1",
             "static_campaign_stage_data: [0].stamina: needs one entry per difficulty",
             "static_campaign_stage_data: [0].coinCompleteStage: must be above 0",
             "static_campaign_stage_data: [0].firstTimeRewards.Normal[1].type: gun 103 has no entry in "
             "weapon_exchange_to_gem",
             "static_campaign_stage_data: [0].firstTimeRewards.Hard: has no Coin entry",
             "static_campaign_stage_data: [0].firstTimeRewards.Crazy[0].value: amount must be above 0, is -3",
             "static_campaign_stage_data: [0].firstTimeRewards.Crazy[1].type: unknown reward type 77",
             "static_campaign_stage_data: [0].rewards.Crazy: missing",
             "JSON/Mix/campaign_stage_level_data: 1.1: needs a base enemy level in 1..20",
             "stageNameId: stage 3.8 missing",
         })
        EXPECT_NE(t.find(expected), std::string::npos) << expected << "\nin:" << t;
}

// Covers the rules that compare a record with its neighbours or with another table: rising
// requirements and experience, repeated types, level numbering, names and translated terms.
TEST(ProgressionDataCheck, RejectsBrokenLaddersAndThresholds) {
    Dictionary<int, int> gems;
    // Both records have type 0, so the second is a duplicate. In the first, the requirement 10
    // after 10 shows that equal is not enough, and the empty reward list shows that milestones may
    // not go unrewarded.
    auto achievements = jsonio::Parse<_StaticAchievementData>(R"([
        {"type":0,"title":"A","description":"Kill {0}","milestones":[{"requirement":10,"rewards":[{"type":1,"value":5}]},
                                                                  {"requirement":10,"rewards":[]}]},
        {"type":0,"title":"","description":"Kill","milestones":[],"isReady":true}])");
    ASSERT_TRUE(achievements);
    Problems a("JSON/Static Data/static_achievement_data");
    CheckAchievements(a, *achievements, gems);
    for (const char* expected :
         {"[0].milestones[1].requirement: must rise above the previous one",
          "[0].milestones[1].rewards: empty reward list", "[1].type: duplicate KILL_ENEMY", "[1].title: empty",
          "[1].description: has no {0} for the requirement", "[1].isReady: computed flags must ship false",
          "[1].milestones: needs at least one milestone", "type: GET_FREE_COIN has a counter but no record"})
        EXPECT_NE(a.Text().find(expected), std::string::npos) << expected << "\nin:" << a.Text();
    // The table has no record for this map-completion type either, yet it must not be reported,
    // because CountedAchievements leaves out 27..38.
    EXPECT_EQ(a.Text().find("COMPLETE_MAP_1_NORMAL"), std::string::npos);

    // The experience starts at 10 instead of 0, then repeats 10, and the level jumps from 2 to 4,
    // so each record breaks a different ladder rule. The names hold level 1 only, so level 2 must
    // be reported as nameless.
    auto ranks = jsonio::Parse<_StaticRankData>(R"([{"level":1,"exp":10},{"level":2,"exp":10},{"level":4,"exp":50}])");
    ASSERT_TRUE(ranks);
    Dictionary<int, std::string> names;
    names.Set(1, "Recruit");
    Problems r("JSON/Static Data/static_rank_data");
    Problems rn("JSON/Mix/rank_name");
    CheckRanks(r, *ranks, names, rn, gems);
    const std::string rt = r.Text() + rn.Text();
    for (const char* expected :
         {"[0].exp: the first level starts at 0", "[1].exp: must rise above the previous level's",
          "[2].level: levels must run 1, 2, 3 ...", "JSON/Mix/rank_name: 2: rank level has no name"})
        EXPECT_NE(rt.find(expected), std::string::npos) << expected << "\nin:" << rt;

    // The title has no Persian letters, the description is Persian but lacks {0}, and the rank
    // name has a {0} that nothing fills.
    TextMap fa;
    fa.Set("MainMenu.AchievementTitle1", "Enemy Hunter");
    fa.Set("MainMenu.AchievementDescription1", "شکار");
    fa.Set("MainMenu.RankName1", "{0} سرباز");
    Problems terms("Localization/Persian/progression");
    // Only the sound first achievement is passed, whose description "Kill {0}" makes the
    // translated one require {0}. With no ranks given, RankName1 is not a needed key, so its
    // message proves that the second pass also sees terms no table asked for.
    CheckTerms(terms, fa, true, _StaticAchievementData{(*achievements)[0]}, {}, {});
    for (const char* expected : {"MainMenu.AchievementTitle1: not Persian text",
                                 "MainMenu.AchievementDescription1: has no {0} for the requirement",
                                 "MainMenu.RankName1: has a {0} nothing fills"})
        EXPECT_NE(terms.Text().find(expected), std::string::npos) << expected << "\nin:" << terms.Text();
}

// A reward screen shows each reward with its picture: none may be missing
// (a missing one showed as a blank square on the survival booster).
TEST(ShippedProgressionData, EveryRewardHasItsPicture) {
    for (const auto& [type, name] : EnumNames<RewardType>::values) {
        // A reward type for which no path is returned is passed over; the test covers only the
        // types that name a picture.
        if (const auto path = GameResourcesUtils::GetRewardImagePath(type)) {
            EXPECT_TRUE(engine::Resources::Exists(*path, {".png"})) << name << ": " << *path;
        }
    }
}

// Every picture the game asks for is shipped; a missing one draws as a
// placeholder square in front of the player.
TEST(ShippedProgressionData, EveryManifestPictureExists) {
    const auto manifest = engine::Resources::LoadText("Sprites/MANIFEST.txt");
    ASSERT_TRUE(manifest);
    std::istringstream lines(*manifest);
    int listed = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and lines starting with # are not paths. The empty test must come first, so
        // that line[0] is read only when there is a character.
        if (line.empty() || line[0] == '#') continue;
        ++listed;
        EXPECT_TRUE(engine::Resources::Exists(line, {".png"})) << line;
    }
    // Without this, a manifest holding nothing but comments would pass, as the loop would never
    // check a picture.
    EXPECT_GT(listed, 0);
}

namespace {
// Width and height from a PNG's header, or {0, 0}.
std::pair<int, int> PngSize(const std::string& path) {
    const auto file = engine::Resources::Find(path, {".png"});
    if (!file) return {0, 0};
    std::ifstream in(*file, std::ios::binary);
    // 24 bytes are just enough: an 8-byte signature, then the length and type of the IHDR chunk at
    // 4 bytes each, then width at offset 16 and height at offset 20. A shorter file makes the read
    // fail and gives {0, 0}.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
    // PNG stores numbers with the highest byte first, so the bytes are joined by hand and the
    // result doesn't depend on the machine's byte order. Bytes 0, 0, 4, 0 give 4 * 256 = 1024.
    auto be = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return {be(16), be(20)};
}
}  // namespace

// The loading screen shows a guide at its own size in the guide's box: a
// guide of another size would spill over the tip line or leave the box.
TEST(ShippedProgressionData, LoadingGuidesFillTheirBox) {
    const auto screen = engine::Resources::LoadJson("UI/Loading.json");
    ASSERT_TRUE(screen);
    // Takes the size from the screen layout itself, so resizing the box there changes what the
    // guides must measure. Only direct children of the screen are searched for the name "Guide".
    std::vector<int> box;
    for (const auto& child : (*screen)["children"])
        if (child.value("name", "") == "Guide")
            for (const auto& c : child["components"])
                if (c.value("type", "") == "RectTransform") box = c["sizeDelta"].get<std::vector<int>>();
    // Stops the test if the box was not found or has no two numbers, because box[0] and box[1] are
    // read below.
    ASSERT_EQ(box.size(), 2u);
    int guides = 0;
    for (const auto& c : (*screen)["components"]) {
        if (c.value("type", "") != "Loading") continue;
        for (const char* list : {"sprGuides", "sprGuidesFa"}) {
            for (const auto& path : c[list]) {
                ++guides;
                // A guide that is missing or unreadable comes back as 0 by 0 and so fails against
                // the box size, with its path in the message.
                const auto [w, h] = PngSize(path.get<std::string>());
                EXPECT_EQ(w, box[0]) << path;
                EXPECT_EQ(h, box[1]) << path;
            }
        }
    }
    // Counts both language lists together. It catches a dropped guide, and also the case where no
    // Loading component was found and the loop compared nothing.
    EXPECT_EQ(guides, 8);
}
