#pragma once
// The settings screen, held by the popup root so it exists in every scene
// (closing any message box closes it too): the music and effects volumes,
// the language, a reset to a new player, and backup and restore, which this
// version does not offer and says so. A developer build adds a button that
// loads a maxed-out player; a shipped build has neither the button nor the
// files it reads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Setting : public engine::Component {
public:
    static constexpr const char* kTermResetDescribe = "Setting.ResetDescribe";
    static constexpr const char* kTermResetTitle = "Setting.ResetTitle";
    static constexpr const char* kTermNotAvailable = "Setting.NotAvailable";
    static constexpr const char* kTermConfirmTitle = "Setting.ConfirmTitle";
    static constexpr float kFadeRate = 2;

    engine::Ref<engine::Slider> sound, music;
    engine::Ref<engine::Text> textVersion;
    engine::Ref<engine::Button> btnLanguage, btnBackup, btnRestore, btnReset, btnMax, btnClose;

    static void DeclareFields(engine::Fields<Setting>& f) {
        f.Add("sound", &Setting::sound)
            .Add("music", &Setting::music)
            .Add("textVersion", &Setting::textVersion)
            .Add("btnLanguage", &Setting::btnLanguage)
            .Add("btnBackup", &Setting::btnBackup)
            .Add("btnRestore", &Setting::btnRestore)
            .Add("btnReset", &Setting::btnReset)
            .Add("btnMax", &Setting::btnMax)
            .Add("btnClose", &Setting::btnClose);
    }
    const char* TypeName() const override { return "Setting"; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void OnAdjustSoundVolume();
    void OnAdjustMusicVolume();
    void OnSettingLanguageChange();
    // Asks first; Yes makes the run a new player (ResetPlayer) and reloads "Menu".
    void ResetData();
    void MaxData();
    void BackUpData();
    void RestoreData();
    void AutoBackupData() {}
    void ProcessBackupData() {}
    void ProcessRestoreData() {}

    // Erases the store and leaves a whole new player in memory and in the
    // store: every collection, the profile values (the volumes kept), the
    // run's tutorial, tournament and gift state; the device's language.
    static void ResetPlayer();
    static bool IsDeveloperBuild();

private:
    void TellNotAvailable();
};
