/*
 * Runs the settings panel and the reset to a new player. Slider moves go straight to the sound
 * manager, while the profile receives the volumes only when the panel is disabled. A reset asks
 * first, then rebuilds the player's data in memory, saves it and reloads the menu, so the new
 * scene starts from the new data.
 */
#include "menus/Setting.h"

#include <optional>

#include "core/DebugCustom.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "data/PlayerAchievementData.h"
#include "data/PlayerBoosterData.h"
#include "data/PlayerCampaignProgressData.h"
#include "data/PlayerCampaignRewardProgressData.h"
#include "data/PlayerCampaignStageProgressData.h"
#include "data/PlayerDailyQuestData.h"
#include "data/PlayerDudodData.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerGrenadeData.h"
#include "data/PlayerGunData.h"
#include "data/PlayerMeleeWeaponData.h"
#include "data/PlayerProfile.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerSelectingBooster.h"
#include "data/PlayerTutorialData.h"
#include "data/ProfileManager.h"
#include "data/UserProfileValues.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "menus/MainMenu.h"
#include "ui/Popup.h"
#include "ui/SceneFading.h"

REGISTER_COMPONENT(Setting)

namespace {

std::string Tr(const char* term) { return engine::Localization::GetTranslation(term); }

}  // namespace

// Fixed at compile time by GAME_DEVELOPER_BUILD. Both the button's visibility and MaxData ask
// here.
bool Setting::IsDeveloperBuild() {
#ifdef GAME_DEVELOPER_BUILD
    return true;
#else
    return false;
#endif
}

void Setting::Awake() {
    if (sound) sound->onValueChanged.AddListener([this](float) { OnAdjustSoundVolume(); });
    if (music) music->onValueChanged.AddListener([this](float) { OnAdjustMusicVolume(); });
    if (btnLanguage) btnLanguage->onClick.AddListener([this] { OnSettingLanguageChange(); });
    if (btnBackup) btnBackup->onClick.AddListener([this] { BackUpData(); });
    if (btnRestore) btnRestore->onClick.AddListener([this] { RestoreData(); });
    if (btnReset) btnReset->onClick.AddListener([this] { ResetData(); });
    if (btnMax) btnMax->onClick.AddListener([this] { MaxData(); });
    if (btnClose)
        btnClose->onClick.AddListener([this] {
            if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
            Hide();
        });
}

void Setting::OnEnable() {
    // Done before the profile check, so the button is hidden in a shipped build even when no
    // profile is loaded.
    if (btnMax) btnMax->gameObject()->SetActive(IsDeveloperBuild());
    UserProfile* profile = ProfileManager::UserProfile();
    if (profile == nullptr) return;
    // Set without notifying, so that filling in the stored value does not run the volume handlers
    // as if the player had moved the slider.
    if (sound) sound->SetValueWithoutNotify(profile->soundVolume);
    if (music) music->SetValueWithoutNotify(profile->musicVolume);
}

void Setting::OnDisable() {
    UserProfile* profile = ProfileManager::UserProfile();
    if (profile == nullptr) return;
    // The one place where slider values reach the profile. Sitting in OnDisable, it covers the
    // close button and anything else that deactivates the panel.
    if (sound) profile->soundVolume.Set(sound->value());
    if (music) profile->musicVolume.Set(music->value());
    ProfileManager::SaveAll();
}

void Setting::Show() { gameObject()->SetActive(true); }
void Setting::Hide() { gameObject()->SetActive(false); }

void Setting::OnAdjustSoundVolume() {
    // Heard at once while dragging, but not stored until the panel closes.
    if (SoundManager* s = SoundManager::Instance(); s && sound) s->AdjustSoundVolume(sound->value());
}

void Setting::OnAdjustMusicVolume() {
    if (SoundManager* s = SoundManager::Instance(); s && music) s->AdjustMusicVolume(music->value());
}

void Setting::OnSettingLanguageChange() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    engine::Localization::SetCurrentLanguage(MainMenu::ToggledLanguage(engine::Localization::CurrentLanguage()));
}

void Setting::ResetData() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    Popup* popup = Popup::Instance();
    if (popup == nullptr) return;
    // The box closes the panel with it; No brings the panel back.
    engine::Ref<Setting> self(this);
    // The Yes answer uses only static calls, so it does not need the panel to exist. The No answer
    // holds a Ref instead of a bare this, so it can test whether the panel is still there.
    popup->Show(
        Tr(kTermResetDescribe), Tr(kTermResetTitle), PopupType::YesNo,
        [] {
            // The data is replaced before the fade starts, so the menu scene finds the new player
            // when it loads.
            ResetPlayer();
            if (SceneFading* fader = SceneFading::Instance())
                fader->FadeOutAndLoadScene(StaticValue::SCENE_MENU, false, kFadeRate);
        },
        [self] {
            // The box closes the panel after its answer: show it again then.
            if (self)
                self->Invoke("ShowAgain", 0, [self] {
                    // Tested again because the panel may have gone between the answer and this
                    // delayed call.
                    if (self) self->Show();
                });
        });
}

// The order matters: keep the volumes, erase the store, reset the profile values, load the
// collections from them, set the chosen ids, clear the run's state and save last.
void Setting::ResetPlayer() {
    UserProfile* profile = ProfileManager::UserProfile();
    // Leaves before DeleteAll, so without a profile the store is not erased either.
    if (profile == nullptr) {
        DebugCustom::LogError("[ResetData] No profile, nothing reset");
        return;
    }
    // Copied out now, because the table below overwrites both fields.
    const float soundVolume = profile->soundVolume;
    const float musicVolume = profile->musicVolume;
    ProfileManager::DeleteAll();
    engine::Localization::SetCurrentLanguage(engine::Localization::DeviceLanguage());

    // Every value back to a new player's, in memory; texts to none, so each
    // collection below loads (and stores) its new-player file.
#define RESET_VALUE_Int(field, def) profile->field.Set(def);
#define RESET_VALUE_Bool(field, def) profile->field.Set(def);
#define RESET_VALUE_Float(field, def) profile->field.Set(def);
#define RESET_VALUE_Date(field, def) profile->field.Set(def);
// Text values ignore the table's default and are cleared to no value at all.
#define RESET_VALUE_String(field, def) profile->field.Set(std::nullopt);
// Joins the kind to the macro name: a row of kind Bool becomes RESET_VALUE_Bool(field, def). The
// tag is not used here.
#define RESET_VALUE(kind, field, tag, def) RESET_VALUE_##kind(field, def)
    // Expands to one Set call for each row of the table, so a value added to the table is reset
    // here without further code.
    USER_PROFILE_VALUES(RESET_VALUE)
#undef RESET_VALUE
#undef RESET_VALUE_String
#undef RESET_VALUE_Date
#undef RESET_VALUE_Float
#undef RESET_VALUE_Bool
#undef RESET_VALUE_Int
    // The volumes are the device's settings, not the player's progress.
    profile->soundVolume.Set(soundVolume);
    profile->musicVolume.Set(musicVolume);

    // These loads replace the objects in GameData. A raw pointer taken from one of them before the
    // reset no longer points to the current data.
    GameData::playerResources = _PlayerResourcesData::Load();
    GameData::playerDudods = _PlayerDudodData::Load();
    // The chosen ids are set after the table has run and their collection has loaded, so the
    // values given here win over both.
    profile->dudodId.Set(0);
    GameData::playerGuns = _PlayerGunData::Load();
    profile->gunNormalId.Set(0);
    profile->gunSpecialId.Set(-1);
    GameData::playerGrenades = _PlayerGrenadeData::Load();
    profile->grenadeId.Set(StaticValue::GRENADE_ID_F1);
    GameData::playerMeleeWeapons = _PlayerMeleeWeaponData::Load();
    profile->meleeWeaponId.Set(600);
    GameData::playerCampaignStageProgress = _PlayerCampaignStageProgressData::Load();
    GameData::playerCampaignProgress = _PlayerCampaignProgressData::Load();
    GameData::playerCampaignRewardProgress = _PlayerCampaignRewardProgressData::Load();
    GameData::playerBoosters = _PlayerBoosterData::Load();
    GameData::selectingBoosters = _PlayerSelectingBooster::Load();
    // What the reset table leaves out would otherwise be written back by its
    // next save: the rank, skills, quests, achievements and tutorial.
    GameData::playerProfile = _PlayerProfile::Load();
    GameData::playerDudodSkills = _PlayerDudodSkillData::Load();
    GameData::playerDailyQuests = _PlayerDailyQuestData::Load();
    GameData::playerAchievements = _PlayerAchievementData::Load();
    GameData::playerTutorials = _PlayerTutorialData::Load();

    // These values are static and outlive a scene change, so reloading the menu would not clear
    // them.
    GameData::isShowingTutorial = false;
    GameData::isShowStarterPack = false;
    GameData::isShowSpecialOffer = false;
    GameData::playerTournamentData = PlayerTournamentData{};
    GameData::durationNextGift = 0;
    GameData::timeCloseFreeGift = 0;
    // A request left over from a battle would make the menu act on the former player's run; the
    // world map, for one, would open a next stage at once.
    MenuNavigation::mainMenu = MainMenuNavigation::None;
    MenuNavigation::worldMap = WorldMapNavigation::None;
    // Saved only now, so the store receives the finished new player and not a half-reset one.
    ProfileManager::SaveAll();
    DebugCustom::Log("[ResetData] The run is a new player");
}

void Setting::MaxData() {
    // A second guard behind the hidden button: a direct call in a shipped build does nothing
    // either.
    if (!IsDeveloperBuild()) return;
    // A developer build reads its maxed-out collections from "JSON/TMP/"; a
    // missing file leaves that collection as it is.
    DebugCustom::Log("[MaxData] Developer data is read from JSON/TMP/ in developer builds only");
    ProfileManager::SaveAll();
    Hide();
    if (SceneFading* fader = SceneFading::Instance())
        fader->FadeOutAndLoadScene(StaticValue::SCENE_MENU, false, kFadeRate);
}

void Setting::TellNotAvailable() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    // Hiding the panel first also saves the volumes through OnDisable. The box gets no callback,
    // so the panel is not brought back after Ok.
    Hide();
    if (Popup* popup = Popup::Instance()) popup->Show(Tr(kTermNotAvailable), Tr(kTermConfirmTitle), PopupType::Ok);
}

void Setting::BackUpData() { TellNotAvailable(); }
void Setting::RestoreData() { TellNotAvailable(); }
