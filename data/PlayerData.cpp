/*
 * Fills GameData with the player's collections at login, repairs equipped ids and older progress
 * against them, and then commits the result once. Loaders that repair something first take the
 * collection from its store and then change the profile values or the collection in memory. Later
 * loaders read what earlier ones put into GameData, so the order in Load matters. Commits go
 * through one shared counter of open Actions: while it is above zero a commit only waits, and the
 * End that brings it to zero writes everything pending.
 */
#include "data/PlayerData.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/DebugCustom.h"
#include "core/JsonIO.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/PlayerCollectionStore.h"
#include "data/ProfileManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

UserProfile* Profile() {
    UserProfile* profile = ProfileManager::UserProfile();
    if (profile == nullptr) DebugCustom::LogError("[LoadPlayerData] No profile: equipped ids are not set");
    return profile;
}

// The store never answers none for a collection with a new-player file; if
// it ever did, play goes on with an empty collection.
template <class Ptr>
auto& Ensure(Ptr& field) {
    using T = typename Ptr::element_type;
    if (!field) field = std::make_unique<T>();
    return *field;
}

// An equipped id must name something the player holds: after a collection
// fell back to the new player's, or lost an entry, it goes to the fallback
// when that is held (or may be none), else to the first entry that fits.
template <class Collection, class Fits>
void KeepEquippedOwned(UserProfile::IntValue& equipped, const Collection* owned, int fallback, bool fallbackIsNone,
                       Fits fits, const char* what) {
    const int id = equipped;
    // Holding the id is not enough: a special gun in the normal slot is held but fails fits, and
    // is replaced as well.
    if (owned && owned->ContainsKey(id) && fits(id)) return;
    // For the special gun -1 means none equipped; no collection needs to hold it, so it stays
    // without a warning.
    if (fallbackIsNone && id == fallback) return;
    int chosen = fallback;
    // A normal gun 5 that is not held becomes 0 when gun 0 is held and normal, else the first held
    // normal gun in the collection's own order. When the fallback means none there is no search: a
    // lost special gun becomes -1 even if other special guns are held.
    if (!fallbackIsNone && !(owned && owned->ContainsKey(fallback) && fits(fallback))) {
        bool found = false;
        if (owned) {
            for (const auto& [key, unused] : *owned) {
                if (fits(key)) {
                    chosen = key;
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            DebugCustom::LogError(std::string("[LoadPlayerData] Equipped ") + what + " id=" + std::to_string(id) +
                                  " not owned and nothing to put in its place");
            // The equipped value is left as it was, so callers can still meet an id the player
            // does not hold.
            return;
        }
    }
    DebugCustom::LogWarning(std::string("[LoadPlayerData] Equipped ") + what + " id=" + std::to_string(id) +
                            " not owned, now id=" + std::to_string(chosen));
    equipped.Set(chosen);
}

// Whether the gun table says the id is of the kind; any id without the table.
bool GunOfKind(int id, bool special) {
    // Without this, a table that failed to load would make every gun fail the check, and an
    // equipped special gun would be replaced by -1.
    if (!GameData::staticGunData) return true;
    const StaticGunData* record = GameData::staticGunData->Find(id);
    // An id the table does not list is neither kind, so it cannot stay equipped in either slot.
    return record != nullptr && record->isSpecialGun == special;
}

bool Any(int) { return true; }

// ---- Player collections, in the login's order ----

void LoadPlayerProfile() { GameData::playerProfile = _PlayerProfile::Load(); }

void LoadPlayerResourcesData() { GameData::playerResources = _PlayerResourcesData::Load(); }

void LoadPlayerDudodData() {
    PlayerDataLoad info;
    GameData::playerDudods = _PlayerDudodData::Load(&info);
    UserProfile* profile = Profile();
    if (profile == nullptr) return;
    // Reset only for an empty value. After an unreadable one the equipped id is kept if the
    // new-player collection holds it; the check below decides.
    if (info.isNewPlayer) profile->dudodId.Set(0);
    KeepEquippedOwned(profile->dudodId, GameData::playerDudods.get(), 0, false, Any, "hero");
}

void LoadPlayerDudodSkillData() { GameData::playerDudodSkills = _PlayerDudodSkillData::Load(); }

void LoadPlayerGunData() {
    PlayerDataLoad info;
    GameData::playerGuns = _PlayerGunData::Load(&info);
    UserProfile* profile = Profile();
    if (profile == nullptr) return;
    if (info.isNewPlayer) {
        profile->gunNormalId.Set(0);
        // -1 leaves the special slot empty, and the check below accepts it as none.
        profile->gunSpecialId.Set(-1);
    }
    const _PlayerGunData* guns = GameData::playerGuns.get();
    KeepEquippedOwned(
        profile->gunNormalId, guns, 0, false, [](int id) { return GunOfKind(id, false); }, "normal gun");
    KeepEquippedOwned(
        profile->gunSpecialId, guns, -1, true, [](int id) { return GunOfKind(id, true); }, "special gun");
}

void LoadPlayerGrenadeData() {
    PlayerDataLoad info;
    GameData::playerGrenades = _PlayerGrenadeData::Load(&info);
    UserProfile* profile = Profile();
    if (profile == nullptr) return;
    if (info.isNewPlayer) profile->grenadeId.Set(StaticValue::GRENADE_ID_F1);

    // An equipped grenade that the table no longer has is taken away.
    if (!GameData::staticGrenadeData) {
        DebugCustom::LogError("[LoadPlayerGrenadeData] Grenade table not loaded, equipped grenade not checked");
        // Without the table only ownership can be checked; going on to the lookup below would
        // dereference a null table.
        KeepEquippedOwned(profile->grenadeId, GameData::playerGrenades.get(), StaticValue::GRENADE_ID_F1, false, Any,
                          "grenade");
        return;
    }
    const int equipped = profile->grenadeId;
    if (!GameData::staticGrenadeData->ContainsKey(equipped)) {
        // The grenade leaves the collection before the ownership check, which would otherwise find
        // it held and accept it.
        Ensure(GameData::playerGrenades).RemoveGrenade(equipped);
        // F1 is set here whether or not the player holds it; the check that follows swaps it for a
        // held grenade if needed.
        profile->grenadeId.Set(StaticValue::GRENADE_ID_F1);
    }
    KeepEquippedOwned(profile->grenadeId, GameData::playerGrenades.get(), StaticValue::GRENADE_ID_F1, false, Any,
                      "grenade");
}

void LoadPlayerMeleeWeaponData() {
    PlayerDataLoad info;
    GameData::playerMeleeWeapons = _PlayerMeleeWeaponData::Load(&info);
    UserProfile* profile = Profile();
    if (profile == nullptr) return;
    if (info.isNewPlayer) profile->meleeWeaponId.Set(600);
    KeepEquippedOwned(profile->meleeWeaponId, GameData::playerMeleeWeapons.get(), 600, false, Any, "melee weapon");
}

void LoadPlayerCampaignProgressData() {
    std::unique_ptr<_PlayerCampaignProgressData> old = _PlayerCampaignProgressData::Load();
    // Null means there is no old-form progress to merge, so the new form is loaded alone. Both
    // branches load it without logging because the final state is logged once at the end.
    if (!old) {
        GameData::playerCampaignStageProgress = _PlayerCampaignStageProgressData::Load(nullptr, false);
    } else {
        DebugCustom::Log("PlayerCampaignProgress OLD=" + jsonio::Dump(*old));
        // The old form is added to what the new form already holds: a stage
        // passed in either stays passed.
        std::unique_ptr<_PlayerCampaignStageProgressData> progress =
            _PlayerCampaignStageProgressData::Load(nullptr, false);
        Ensure(progress);
        constexpr int kFlags = _PlayerCampaignStageProgressData::kFlagCount;
        for (const auto& [difficulty, entry] : *old) {
            const int d = static_cast<int>(difficulty);
            // The difficulty becomes an index into the flags, so a value outside 0 to kFlags - 1
            // would write outside the vector. Only that difficulty is skipped; the others are
            // still merged.
            if (d < 0 || d >= kFlags) {
                DebugCustom::LogError("[LoadPlayerCampaignProgressData] Invalid difficulty=" + std::to_string(d));
                continue;
            }
            // A stage listed under a difficulty counts as passed; its mapped value is not looked
            // at. For example, with three flags, a stage found only under difficulty 1 is added as
            // false, true, false. If the new form already had true, false, false, it becomes true,
            // true, false.
            for (const auto& [stageId, unused] : entry.stageProgress) {
                if (std::vector<bool>* flags = progress->Find(stageId)) {
                    // A saved entry may hold fewer flags than kFlags, and setting flag d would
                    // then write past its end. The added flags are false, so no other difficulty
                    // becomes passed.
                    if (flags->size() < static_cast<size_t>(kFlags)) flags->resize(kFlags, false);
                    (*flags)[static_cast<size_t>(d)] = true;
                } else {
                    std::vector<bool> added(kFlags, false);
                    added[static_cast<size_t>(d)] = true;
                    progress->Set(stageId, std::move(added));
                }
            }
        }
        GameData::playerCampaignProgress = std::move(old);
        GameData::playerCampaignStageProgress = std::move(progress);
        if (UserProfile* profile = Profile()) {
            // The old value is emptied and the merged one set before the next commit, so both
            // reach the disk together. Without a profile the merge lives in memory only and the
            // old value is untouched.
            profile->playerCampaignProgessData.Set(std::optional<std::string>(""));
            // The JSON is taken from GameData because progress was moved there above and is now
            // null.
            profile->playerCampaignStageProgessData.Set(jsonio::Dump(*GameData::playerCampaignStageProgress));
        }
    }
    PlayerCollectionStore::LogLoaded(_PlayerCampaignStageProgressData::kSlot,
                                     jsonio::Dump(Ensure(GameData::playerCampaignStageProgress)));
}

void LoadPlayerCampaignRewardProgressData() {
    GameData::playerCampaignRewardProgress = _PlayerCampaignRewardProgressData::Load();
}

void LoadPlayerBoosterData() { GameData::playerBoosters = _PlayerBoosterData::Load(); }

void LoadPlayerSelectingBooster() { GameData::selectingBoosters = _PlayerSelectingBooster::Load(); }

void LoadPlayerDailyQuestData() { GameData::playerDailyQuests = _PlayerDailyQuestData::Load(); }

void LoadPlayerAchievementData() {
    GameData::playerAchievements = _PlayerAchievementData::Load(nullptr, false);
    _PlayerAchievementData& achievements = Ensure(GameData::playerAchievements);
    const _StaticAchievementData* table = GameData::staticAchievementData.get();
    if (table == nullptr || table->empty()) {
        // Pruning against a missing table would drop every achievement at the next save.
        DebugCustom::LogError("[LoadPlayerAchievementData] Achievement table not loaded, nothing pruned");
    } else {
        // The orphans are gathered first and removed afterwards, since erasing an entry inside the
        // range loop could invalidate its iterator.
        std::vector<AchievementType> orphans;
        for (const auto& [type, record] : achievements) {
            const bool known = std::any_of(table->begin(), table->end(),
                                           [type = type](const StaticAchievementData& s) { return s.type == type; });
            if (!known) orphans.push_back(type);
        }
        // Not saved here: the next save of the collection carries it.
        for (AchievementType type : orphans) achievements.Remove(type);
    }
    PlayerCollectionStore::LogLoaded(_PlayerAchievementData::kSlot, jsonio::Dump(achievements));
}

void LoadPlayerTutorialData() {
    GameData::playerTutorials = _PlayerTutorialData::Load(nullptr, false);
    _PlayerTutorialData& tutorials = Ensure(GameData::playerTutorials);
    // Skips a step already marked complete, so SetComplete runs only for a real change.
    const auto complete = [&tutorials](TutorialType type) {
        const bool* done = tutorials.Find(type);
        if (done == nullptr || !*done) tutorials.SetComplete(type);
    };
    // What the player has done already implies the steps that teach it.
    if (GameData::playerCampaignStageProgress && !GameData::playerCampaignStageProgress->empty()) {
        complete(TutorialType::WorldMap);
        complete(TutorialType::Booster);
        complete(TutorialType::ActionInGame);
    }
    const UserProfile* profile = ProfileManager::UserProfile();
    // An equipped hero the player does not hold answers level 1, so it does not complete this
    // step.
    if (profile && GameData::playerDudods && GameData::playerDudods->GetDudodLevel(profile->dudodId) > 1)
        complete(TutorialType::Character);
    if (GameData::playerGuns) {
        const PlayerGunData* firstGun = GameData::playerGuns->Find(0);
        // A missing gun 0 counts as level 1, so on its own it does not complete the weapon step.
        const int firstGunLevel = firstGun ? firstGun->level : 1;
        if (firstGunLevel != 1 || GameData::playerGuns->ContainsKey(107)) complete(TutorialType::Weapon);
    }
    PlayerCollectionStore::LogLoaded(_PlayerTutorialData::kSlot, jsonio::Dump(tutorials));
}

struct Commits {
    int depth = 0;          // open actions
    bool wanted = false;    // a commit was asked for inside an open action
    int written = 0;        // commits that reached the store
    std::string outerName;  // the outermost open action
};
// The state is built at the first call, so an Action opened while other statics are still being
// initialised finds it ready.
Commits& C() {
    static Commits c;
    return c;
}

}  // namespace

void PlayerData::Load() {
    LoadPlayerProfile();
    LoadPlayerResourcesData();
    LoadPlayerDudodData();
    LoadPlayerDudodSkillData();
    LoadPlayerGunData();
    LoadPlayerGrenadeData();
    LoadPlayerMeleeWeaponData();
    LoadPlayerCampaignProgressData();
    LoadPlayerCampaignRewardProgressData();
    LoadPlayerBoosterData();
    LoadPlayerSelectingBooster();
    LoadPlayerDailyQuestData();
    LoadPlayerAchievementData();
    // Must come after the campaign progress, heroes and guns: it infers finished steps from all
    // three.
    LoadPlayerTutorialData();
    // New-player texts, corrected equipped ids and merged campaign progress are all still only in
    // the store's memory here, and this one commit carries them.
    Commit("login");
}

bool PlayerData::Commit(std::string_view action) {
    Commits& c = C();
    if (c.depth > 0) {
        // The open action writes it with everything else it changes.
        c.wanted = true;
        // True here means the commit was put off, not that anything is on disk; the result of the
        // write comes from the outermost End.
        return true;
    }
    // With nothing unsaved there is no write, and CommitCount does not grow.
    if (!engine::PlayerPrefs::Store().HasUnsavedChanges()) return true;
    if (!ProfileManager::SaveAll()) {
        DebugCustom::LogError("[PlayerData] Commit failed, the change stays pending: " + std::string(action));
        return false;
    }
    ++c.written;
    return true;
}

bool PlayerData::HasPendingChanges() { return engine::PlayerPrefs::Store().HasUnsavedChanges(); }

int PlayerData::CommitCount() { return C().written; }

// Call it with no Action open, because a later End would take the fresh depth below zero.
void PlayerData::ResetForTests() { C() = Commits{}; }

PlayerData::Action::Action(std::string_view name) : name_(name) {
    // Only the action that finds depth at 0 gives its name to the final commit; nested ones just
    // raise the depth.
    if (C().depth++ == 0) C().outerName = name_;
}

PlayerData::Action::~Action() { End(); }

bool PlayerData::Action::End() {
    // After an explicit End the destructor comes here again; returning the first result keeps
    // depth from being lowered twice.
    if (ended_) return ok_;
    ended_ = true;
    Commits& c = C();
    // With an outer and an inner action depth is 2: the inner End lowers it to 1 and answers true
    // without writing, then the outer End reaches 0 and commits.
    if (--c.depth > 0) return ok_ = true;
    c.wanted = false;
    // Depth is 0 now, so Commit goes on to the store. It runs even if no commit was asked for
    // inside, and takes every pending change with it.
    return ok_ = Commit(c.outerName);
}
