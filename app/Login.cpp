/*
 * Fills the GameData hub with the shipped JSON tables, leaves the player's collections to
 * PlayerData::Load, and then takes the scene from its version label to the menu. The table loads
 * all go through LoadTable, which touches a hub field only while it is empty, so running the load
 * again reads no table twice. The load functions are static and need no Login object, which lets
 * GameScenes run them for a scene started directly. Leaving the scene takes two steps, PlayAsGuest
 * and, after a delay, PlayAsGuestWithDelay, with isPlaying_ guarding the way in.
 */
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
#include "data/PlayerData.h"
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
    // The object is serialized again, so the log shows what the parser kept and, for guns, the
    // sorted order, not the file's own text.
    return field ? jsonio::Dump(*field) : std::string("null");
}

// Reads a shipped table into its hub field unless it is there already. A
// missing or malformed resource is logged and the field stays unset, so a
// later "Login" of the run tries again; every reader of the hub checks for
// an unset table. True when it was read now.
template <class T>
bool LoadTable(std::unique_ptr<T>& field, const char* path) {
    // False covers both "already there" and "failed", so the result only tells whether follow-up
    // work on a fresh table is due. To learn whether a table is usable, test the field itself.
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
    // Assigned only after a complete parse, so the hub holds either a whole table or nothing.
    field = std::make_unique<T>(std::move(*parsed));
    return true;
}

// Logs on each call, even when the table was already in, and prints "null" after a failure. The
// label has to bring its own "=".
template <class T>
void LoadAndLog(std::unique_ptr<T>& field, const char* path, const char* label) {
    LoadTable(field, path);
    DebugCustom::Log(label + Held(field));
}

// Without a precision argument to_chars gives the shortest text that reads back as the same float:
// 1.1f becomes "1.1" and 2.0f becomes "2", whatever the locale. Such a text is far shorter than 32
// characters, so the error code is not looked at. No terminating zero is written, hence the string
// is built from the two pointers.
std::string VersionText(float version) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, version);
    return std::string(buf, r.ptr);
}

}  // namespace

void Login::DeclareFields(engine::Fields<Login>& f) {
    f.Add("textVersion", &Login::textVersion).Add("buttonPlay", &Login::buttonPlay);
}

// The order matters: the repairs of the player's collections rely on the static tables, and the
// trackers rely on the collections. The button is wired last, when the data is in.
void Login::Awake() {
    LoadStaticData();
    LoadPlayerData();
    CreateProgressTrackers();
    if (buttonPlay) {
        // The listener holds a Ref instead of a bare this, and tests it, so a click that arrives
        // after this component is gone does nothing.
        engine::Ref<Login> self(this);
        buttonPlay->onClick.AddListener([self] {
            if (self) self->PlayAsGuest();
        });
    }
}

// The first write of the label; later ones come through OnLanguageChanged.
void Login::Start() { OnLanguageChanges(); }

// Asking for Instance() first keeps it to one tracker of each kind when Login runs again. Each
// gets a game object of its own.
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
    // Nothing is put between caption and number, so a space has to be part of the translation:
    // caption "Ver " and version 1.5 give "Ver 1.5".
    const std::string version = VersionText(MasterInfo::Instance()->Version());
    // The text renderer draws as given: Persian goes in shaped, in visual order.
    textVersion->SetText(english ? caption + version : version + Fa::faConvert(caption));
}

void Login::PlayAsGuest() {
    if (isPlaying_) {
        DebugCustom::Log("[PlayAsGuest] Already leaving, press ignored");
        return;
    }
    // Set before the ad and the timer, so a press during either is caught. Nothing sets it back:
    // it holds for the life of this component.
    isPlaying_ = true;
    // The ad is optional. Without the service the press is logged and the player still moves on.
    if (GoogleAds* ads = GoogleAds::instance())
        ads->ShowInterstitialAd();
    else
        DebugCustom::LogError("[PlayAsGuest] No ads service");
    engine::Ref<Login> self(this);
    // The delay is a little more than one frame at 60 frames a second (about 0.0167 s). The action
    // tests its Ref because the component may be gone by then.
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
    // A missing fader must not strand the player here: isPlaying_ is already set, so a second
    // press would be ignored. The menu is then loaded without a fade.
    if (SceneFading* fader = SceneFading::Instance()) {
        fader->FadeOutAndLoadScene(StaticValue::SCENE_MENU, true, kFadingTime);
    } else {
        DebugCustom::LogWarning("[PlayAsGuest] No scene fader, loading Menu directly");
        engine::SceneManager::LoadScene(StaticValue::SCENE_MENU);
    }
}

// ---- Static tables ----

void Login::LoadStaticData() {
    // A table that fails leaves only its own field unset and the calls after it still run. A
    // second pass retries just the unset ones.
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
    // Logged after the sort, which runs only on a fresh read, so this is the order the shop uses.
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
    // A second table with its own file and field, so either one can fail and be retried without
    // the other.
    LoadAndLog(GameData::tournamentTopRankRewards, StaticValue::PATH_JSON_TOURNAMENT_TOP_RANK_REWARD,
               "TournamentRankRewards=");
}

// This load and the three below it log nothing on success; a failure still shows through
// LoadTable's error lines.
void Login::LoadQuestDescription() {
    LoadTable(GameData::questDescriptions, StaticValue::PATH_JSON_STAGE_QUEST_DESCRIPTION);
}

void Login::LoadRankName() { LoadTable(GameData::rankNames, StaticValue::PATH_JSON_RANK_NAME); }

void Login::LoadGunValueGem() { LoadTable(GameData::gunValueGem, StaticValue::PATH_JSON_EXCHANGE_WEAPON_TO_GEM); }

void Login::LoadCampaignStageLevelData() {
    LoadTable(GameData::campaignStageLevelData, StaticValue::PATH_JSON_CAMPAIGN_STAGE_LEVEL_DATA);
}

void Login::LoadPlayerData() { PlayerData::Load(); }
