// The player's stored collections as an edited save could hold them. Reading
// never faults; a collection that reads is saved as a text that reads back
// to the same collection, so a save never loses what a load accepted.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "data/GameData.h"

namespace {

template <class T>
void ReadCollection(std::string_view text) {
    auto parsed = jsonio::Parse<T>(text);
    if (!parsed) return;
    const std::string saved = jsonio::Dump(*parsed);
    auto reread = jsonio::Parse<T>(saved);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(jsonio::Dump(*reread) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadCollection<_PlayerProfile>(text);
    ReadCollection<_PlayerResourcesData>(text);
    ReadCollection<_PlayerAchievementData>(text);
    ReadCollection<_PlayerBoosterData>(text);
    ReadCollection<_PlayerCampaignProgressData>(text);
    ReadCollection<_PlayerCampaignRewardProgressData>(text);
    ReadCollection<_PlayerCampaignStageProgressData>(text);
    ReadCollection<_PlayerDailyQuestData>(text);
    ReadCollection<_PlayerDudodData>(text);
    ReadCollection<_PlayerDudodSkillData>(text);
    ReadCollection<_PlayerGrenadeData>(text);
    ReadCollection<_PlayerGunData>(text);
    ReadCollection<_PlayerMeleeWeaponData>(text);
    ReadCollection<_PlayerSelectingBooster>(text);
    ReadCollection<_PlayerTutorialData>(text);
    return 0;
}
