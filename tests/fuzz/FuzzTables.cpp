// The shipped tables as a hostile resource file could hold them: every
// table type reads the same text. Reading never faults and never lets an
// exception out; a table that reads writes out as a text that reads again.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "data/GameData.h"

namespace {

template <class T>
T* Read(std::string_view text, T& table) {
    auto parsed = jsonio::Parse<T>(text);
    if (!parsed) return nullptr;
    table = std::move(*parsed);
    const std::string written = jsonio::Dump(table);
    FUZZ_CHECK(jsonio::Parse<T>(written).has_value());
    return &table;
}

template <class T>
void ReadTable(std::string_view text) {
    T table;
    Read(text, table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    _StaticGunData guns;
    if (Read(text, guns)) guns.SortByKindAndIndex();
    ReadTable<_StaticGrenadeData>(text);
    ReadTable<_StaticMeleeWeaponData>(text);
    ReadTable<_StaticCampaignStageData>(text);
    ReadTable<_StaticCampaignBoxRewardData>(text);
    ReadTable<_StaticRecommendGunData>(text);
    ReadTable<_StaticDudodData>(text);
    ReadTable<_StaticDudodSkillData>(text);
    ReadTable<_StaticBoosterData>(text);
    ReadTable<_StaticDailyQuestData>(text);
    ReadTable<_StaticAchievementData>(text);
    ReadTable<_StaticRankData>(text);
    ReadTable<_StaticFreeGiftData>(text);
    ReadTable<_StaticTournamentRankData>(text);
    ReadTable<Dictionary<std::string, std::string>>(text);
    ReadTable<Dictionary<int, std::string>>(text);
    ReadTable<Dictionary<int, int>>(text);
    ReadTable<Dictionary<std::string, int>>(text);
    return 0;
}
