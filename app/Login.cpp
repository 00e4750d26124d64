#include "app/Login.h"

#include "ui/SceneFading.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/DebugCustom.h"
#include "core/Extensions.h"
#include "core/Fa.h"
#include "core/JsonIO.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/PlayerCollectionStore.h"
#include "data/ProfileManager.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Localization.h"
#include "progression/AchievementTracker.h"
#include "progression/DailyQuestTracker.h"
#include "services/GoogleAds.h"
#include "services/MasterInfo.h"

REGISTER_COMPONENT(Login)

namespace {

// The table's JSON as held in the hub ("null" when it could not be loaded).
template <class T>
std::string Held(const std::unique_ptr<T>& field) {
    return field ? jsonio::Dump(*field) : std::string("null");
}

// Reads a shipped table into its hub field unless it is there already. A
// missing or malformed resource is logged and the field stays unset, so a
// later "Login" of the run tries again; every reader of the hub checks for
// an unset table. True when it was read now.
template <class T>
bool LoadTable(std::unique_ptr<T>& field, const char* path) {
    if (field) return false;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        DebugCustom::LogError(std::string("[LoadStaticData] Missing table=") + path);
        return false;
    }
    std::string error;
    std::optional<T> parsed = jsonio::Parse<T>(*text, &error);
    if (!parsed) {
        DebugCustom::LogError(std::string("[LoadStaticData] Unreadable table=") + path + ": " + error);
        return false;
    }
    field = std::make_unique<T>(std::move(*parsed));
    return true;
}

template <class T>
void LoadAndLog(std::unique_ptr<T>& field, const char* path, const char* label) {
    LoadTable(field, path);
    DebugCustom::Log(label + Held(field));
}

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
    if (owned && owned->ContainsKey(id) && fits(id)) return;
    if (fallbackIsNone && id == fallback) return;
    int chosen = fallback;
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
            return;
        }
    }
    DebugCustom::LogWarning(std::string("[LoadPlayerData] Equipped ") + what + " id=" + std::to_string(id) +
                            " not owned, now id=" + std::to_string(chosen));
    equipped.Set(chosen);
}

// Whether the gun table says the id is of the kind; any id without the table.
bool GunOfKind(int id, bool special) {
    if (!GameData::staticGunData) return true;
    const StaticGunData* record = GameData::staticGunData->Find(id);
    return record != nullptr && record->isSpecialGun == special;
}

bool Any(int) { return true; }

std::string VersionText(float version) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, version);
    return std::string(buf, r.ptr);
}

}  // namespace

void Login::DeclareFields(engine::Fields<Login>& f) {
    f.Add("textVersion", &Login::textVersion).Add("buttonPlay", &Login::buttonPlay);
}

void Login::Awake() {
    LoadStaticData();
    LoadPlayerData();
    CreateProgressTrackers();
    if (buttonPlay) {
        engine::Ref<Login> self(this);
        buttonPlay->onClick.AddListener([self] {
            if (self) self->PlayAsGuest();
        });
    }
}

void Login::Start() { OnLanguageChanges(); }

void Login::CreateProgressTrackers() {
    // Only now: made before the collections are in, the daily tracker would
    // build a new day's set over the saved quests. The daily one first: the
    // battle's end saves it before the achievements.
    if (!DailyQuestTracker::Instance())
        engine::GameObject::Create("DailyQuestTracker")->AddComponent<DailyQuestTracker>();
    if (!AchievementTracker::Instance())
        engine::GameObject::Create("AchievementTracker")->AddComponent<AchievementTracker>();
}

void Login::OnLanguageChanges() {
    if (!textVersion) return;
    const std::string& language = engine::Localization::CurrentLanguage();
    const bool english = language == engine::Localization::kEnglish;
    if (!english && language != engine::Localization::kPersian) return;
    const std::string caption = engine::Localization::GetTranslation(kTermVersion);
    const std::string version = VersionText(MasterInfo::Instance()->Version());
    // The text renderer draws as given: Persian goes in shaped, in visual order.
    textVersion->SetText(english ? caption + version : version + Fa::faConvert(caption));
}

void Login::PlayAsGuest() {
    if (isPlaying_) {
        DebugCustom::Log("[PlayAsGuest] Already leaving, press ignored");
        return;
    }
    isPlaying_ = true;
    if (GoogleAds* ads = GoogleAds::instance())
        ads->ShowInterstitialAd();
    else
        DebugCustom::LogError("[PlayAsGuest] No ads service");
    engine::Ref<Login> self(this);
    Extensions::StartDelayAction(
        this,
        [self] {
            if (self) self->PlayAsGuestWithDelay();
        },
        kPlayDelay);
}

void Login::PlayAsGuestWithDelay() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySfx(StaticValue::SOUND_SFX_EXPLOSIVE, 0);
    else
        DebugCustom::LogError("[PlayAsGuest] No sound service");
    if (SceneFading* fader = SceneFading::Instance()) {
        fader->FadeOutAndLoadScene(StaticValue::SCENE_MENU, true, kFadingTime);
    } else {
        DebugCustom::LogWarning("[PlayAsGuest] No scene fader, loading Menu directly");
        engine::SceneManager::LoadScene(StaticValue::SCENE_MENU);
    }
}

// ---- Static tables ----

void Login::LoadStaticData() {
    LoadStaticGunData();
    LoadStaticGrenadeData();
    LoadStaticMeleeWeaponData();
    LoadStaticCampaignStageData();
    LoadStaticCampaignBoxRewardData();
    LoadStaticRecommendGunData();
    LoadStaticDudodData();
    LoadStaticDudodSkillData();
    LoadStaticBoosterData();
    LoadStaticDailyQuestData();
    LoadStaticAchievementData();
    LoadStaticRankData();
    LoadStaticFreeGiftData();
    LoadStaticTournamentRankData();
    LoadQuestDescription();
    LoadRankName();
    LoadGunValueGem();
    LoadCampaignStageLevelData();
}

void Login::LoadStaticGunData() {
    // The shop lists guns in the table's order: normal guns first, each kind
    // by index, equal keys in file order.
    if (LoadTable(GameData::staticGunData, StaticValue::PATH_JSON_STATIC_GUN_DATA))
        GameData::staticGunData->SortByKindAndIndex();
    DebugCustom::Log("StaticGunData=" + Held(GameData::staticGunData));
}

void Login::LoadStaticGrenadeData() {
    LoadAndLog(GameData::staticGrenadeData, StaticValue::PATH_JSON_STATIC_GRENADE_DATA, "StaticGrenadeData=");
}

void Login::LoadStaticMeleeWeaponData() {
    LoadAndLog(GameData::staticMeleeWeaponData, StaticValue::PATH_JSON_STATIC_MELEE_WEAPON_DATA,
               "StaticMeleeWeaponData=");
}

void Login::LoadStaticCampaignStageData() {
    LoadAndLog(GameData::staticCampaignStageData, StaticValue::PATH_JSON_STATIC_CAMPAIGN_STAGE_DATA,
               "StaticCampaignStageData=");
}

void Login::LoadStaticCampaignBoxRewardData() {
    LoadAndLog(GameData::staticCampaignBoxRewardData, StaticValue::PATH_JSON_STATIC_CAMPAIGN_BOX_REWARD_DATA,
               "StaticCampaignBoxRewardData=");
}

void Login::LoadStaticRecommendGunData() {
    // Logged only when read now.
    if (LoadTable(GameData::staticRecommendGunData, StaticValue::PATH_JSON_STATIC_RECOMMEND_GUN_DATA))
        DebugCustom::Log("RecommendGunData=" + Held(GameData::staticRecommendGunData));
}

void Login::LoadStaticDudodData() {
    LoadAndLog(GameData::staticDudodData, StaticValue::PATH_JSON_STATIC_DUDOD_DATA, "StaticDudodData=");
}

void Login::LoadStaticDudodSkillData() {
    LoadAndLog(GameData::staticDudodSkillData, StaticValue::PATH_JSON_STATIC_DUDOD_SKILL_DATA, "StaticDudodSkillData=");
}

void Login::LoadStaticBoosterData() {
    LoadAndLog(GameData::staticBoosterData, StaticValue::PATH_JSON_STATIC_BOOSTER_DATA, "StaticBoosterData=");
}

void Login::LoadStaticDailyQuestData() {
    LoadAndLog(GameData::staticDailyQuestData, StaticValue::PATH_JSON_STATIC_DAILY_QUEST_DATA, "StaticDailyQuestData=");
}

void Login::LoadStaticAchievementData() {
    LoadAndLog(GameData::staticAchievementData, StaticValue::PATH_JSON_STATIC_ACHIEVEMENT_DATA,
               "StaticAchievementData=");
}

void Login::LoadStaticRankData() {
    LoadAndLog(GameData::staticRankData, StaticValue::PATH_JSON_STATIC_RANK_DATA, "StaticRankData=");
}

void Login::LoadStaticFreeGiftData() {
    LoadAndLog(GameData::staticFreeGiftData, StaticValue::PATH_JSON_STATIC_FREE_GIFT_DATA, "StaticFreeGiftData=");
}

void Login::LoadStaticTournamentRankData() {
    LoadAndLog(GameData::staticTournamentRankData, StaticValue::PATH_JSON_STATIC_TOURNAMENT_RANK_DATA,
               "StaticTournamentRankData=");
    LoadAndLog(GameData::tournamentTopRankRewards, StaticValue::PATH_JSON_TOURNAMENT_TOP_RANK_REWARD,
               "TournamentRankRewards=");
}

void Login::LoadQuestDescription() {
    LoadTable(GameData::questDescriptions, StaticValue::PATH_JSON_STAGE_QUEST_DESCRIPTION);
}

void Login::LoadRankName() { LoadTable(GameData::rankNames, StaticValue::PATH_JSON_RANK_NAME); }

void Login::LoadGunValueGem() { LoadTable(GameData::gunValueGem, StaticValue::PATH_JSON_EXCHANGE_WEAPON_TO_GEM); }

void Login::LoadCampaignStageLevelData() {
    LoadTable(GameData::campaignStageLevelData, StaticValue::PATH_JSON_CAMPAIGN_STAGE_LEVEL_DATA);
}

// ---- Player collections ----

void Login::LoadPlayerData() {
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
    LoadPlayerTutorialData();
    ProfileManager::SaveAll();
}

void Login::LoadPlayerProfile() { GameData::playerProfile = _PlayerProfile::Load(); }

void Login::LoadPlayerResourcesData() { GameData::playerResources = _PlayerResourcesData::Load(); }

void Login::LoadPlayerDudodData() {
    PlayerDataLoad info;
    GameData::playerDudods = _PlayerDudodData::Load(&info);
    UserProfile* profile = Profile();
    if (profile == nullptr) return;
    if (info.isNewPlayer) profile->dudodId.Set(0);
    KeepEquippedOwned(profile->dudodId, GameData::playerDudods.get(), 0, false, Any, "hero");
}

void Login::LoadPlayerDudodSkillData() { GameData::playerDudodSkills = _PlayerDudodSkillData::Load(); }

void Login::LoadPlayerGunData() {
    PlayerDataLoad info;
    GameData::playerGuns = _PlayerGunData::Load(&info);
    UserProfile* profile = Profile();
    if (profile == nullptr) return;
    if (info.isNewPlayer) {
        profile->gunNormalId.Set(0);
        profile->gunSpecialId.Set(-1);
    }
    const _PlayerGunData* guns = GameData::playerGuns.get();
    KeepEquippedOwned(
        profile->gunNormalId, guns, 0, false, [](int id) { return GunOfKind(id, false); }, "normal gun");
    KeepEquippedOwned(
        profile->gunSpecialId, guns, -1, true, [](int id) { return GunOfKind(id, true); }, "special gun");
}

void Login::LoadPlayerGrenadeData() {
    PlayerDataLoad info;
    GameData::playerGrenades = _PlayerGrenadeData::Load(&info);
    UserProfile* profile = Profile();
    if (profile == nullptr) return;
    if (info.isNewPlayer) profile->grenadeId.Set(StaticValue::GRENADE_ID_F1);

    // An equipped grenade that the table no longer has is taken away.
    if (!GameData::staticGrenadeData) {
        DebugCustom::LogError("[LoadPlayerGrenadeData] Grenade table not loaded, equipped grenade not checked");
        KeepEquippedOwned(profile->grenadeId, GameData::playerGrenades.get(), StaticValue::GRENADE_ID_F1, false, Any,
                          "grenade");
        return;
    }
    const int equipped = profile->grenadeId;
    if (!GameData::staticGrenadeData->ContainsKey(equipped)) {
        Ensure(GameData::playerGrenades).RemoveGrenade(equipped);
        profile->grenadeId.Set(StaticValue::GRENADE_ID_F1);
    }
    KeepEquippedOwned(profile->grenadeId, GameData::playerGrenades.get(), StaticValue::GRENADE_ID_F1, false, Any,
                      "grenade");
}

void Login::LoadPlayerMeleeWeaponData() {
    PlayerDataLoad info;
    GameData::playerMeleeWeapons = _PlayerMeleeWeaponData::Load(&info);
    UserProfile* profile = Profile();
    if (profile == nullptr) return;
    if (info.isNewPlayer) profile->meleeWeaponId.Set(600);
    KeepEquippedOwned(profile->meleeWeaponId, GameData::playerMeleeWeapons.get(), 600, false, Any, "melee weapon");
}

void Login::LoadPlayerCampaignProgressData() {
    std::unique_ptr<_PlayerCampaignProgressData> old = _PlayerCampaignProgressData::Load();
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
            if (d < 0 || d >= kFlags) {
                DebugCustom::LogError("[LoadPlayerCampaignProgressData] Invalid difficulty=" + std::to_string(d));
                continue;
            }
            for (const auto& [stageId, unused] : entry.stageProgress) {
                if (std::vector<bool>* flags = progress->Find(stageId)) {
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
            profile->playerCampaignProgessData.Set(std::optional<std::string>(""));
            profile->playerCampaignStageProgessData.Set(jsonio::Dump(*GameData::playerCampaignStageProgress));
        }
    }
    PlayerCollectionStore::LogLoaded(_PlayerCampaignStageProgressData::kSlot,
                                     jsonio::Dump(Ensure(GameData::playerCampaignStageProgress)));
}

void Login::LoadPlayerCampaignRewardProgressData() {
    GameData::playerCampaignRewardProgress = _PlayerCampaignRewardProgressData::Load();
}

void Login::LoadPlayerBoosterData() { GameData::playerBoosters = _PlayerBoosterData::Load(); }

void Login::LoadPlayerSelectingBooster() { GameData::selectingBoosters = _PlayerSelectingBooster::Load(); }

void Login::LoadPlayerDailyQuestData() { GameData::playerDailyQuests = _PlayerDailyQuestData::Load(); }

void Login::LoadPlayerAchievementData() {
    GameData::playerAchievements = _PlayerAchievementData::Load(nullptr, false);
    _PlayerAchievementData& achievements = Ensure(GameData::playerAchievements);
    const _StaticAchievementData* table = GameData::staticAchievementData.get();
    if (table == nullptr || table->empty()) {
        // Pruning against a missing table would drop every achievement at the next save.
        DebugCustom::LogError("[LoadPlayerAchievementData] Achievement table not loaded, nothing pruned");
    } else {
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

void Login::LoadPlayerTutorialData() {
    GameData::playerTutorials = _PlayerTutorialData::Load(nullptr, false);
    _PlayerTutorialData& tutorials = Ensure(GameData::playerTutorials);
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
    if (profile && GameData::playerDudods && GameData::playerDudods->GetDudodLevel(profile->dudodId) > 1)
        complete(TutorialType::Character);
    if (GameData::playerGuns) {
        const PlayerGunData* firstGun = GameData::playerGuns->Find(0);
        const int firstGunLevel = firstGun ? firstGun->level : 1;
        if (firstGunLevel != 1 || GameData::playerGuns->ContainsKey(107)) complete(TutorialType::Weapon);
    }
    PlayerCollectionStore::LogLoaded(_PlayerTutorialData::kSlot, jsonio::Dump(tutorials));
}
