#pragma once
// The soldier screen: the equipped hero's level, health and speed now and at
// the top level, the coin price of the next level and the dot that says skill
// points wait on the skill tree. One button buys the next level with coins.
// Everything starts when the panel becomes active or the button is pressed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UpgradeSoldierController : public engine::Component {
public:
    static constexpr const char* kTermName = "MainMenu.Character0.Name";
    static constexpr const char* kTermLevel = "MainMenu.Character.Level";
    static constexpr const char* kTermNotEnoughCoins = "MainMenu.NotEnoughCoins";
    static constexpr const char* kAchievementMaxLevel = "achievement_upgrade_zuve_duzura_to_maximum_level";
    static constexpr int kAchievementLevel = 10;

    engine::Ref<engine::Text> textDudodName, textDudodLevel, textCurHp, textMaxHp, textCurSpeed, textMaxSpeed,
        textCoinUpgrade;
    engine::Ref<engine::GameObject> notification;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Color colorNormal = engine::Color::White();
    engine::Color colorMax{1.0f, 0.84f, 0.29f, 1.0f};

    int DudodLevel = 0;
    int requireCoinUpgrade = 0;
    int SelectingDudodId = 0;

    static void DeclareFields(engine::Fields<UpgradeSoldierController>& f) {
        f.Add("textDudodName", &UpgradeSoldierController::textDudodName)
            .Add("textDudodLevel", &UpgradeSoldierController::textDudodLevel)
            .Add("textCurHp", &UpgradeSoldierController::textCurHp)
            .Add("textMaxHp", &UpgradeSoldierController::textMaxHp)
            .Add("textCurSpeed", &UpgradeSoldierController::textCurSpeed)
            .Add("textMaxSpeed", &UpgradeSoldierController::textMaxSpeed)
            .Add("textCoinUpgrade", &UpgradeSoldierController::textCoinUpgrade)
            .Add("notification", &UpgradeSoldierController::notification)
            .Add("btnUpgrade", &UpgradeSoldierController::btnUpgrade)
            .Add("colorNormal", &UpgradeSoldierController::colorNormal)
            .Add("colorMax", &UpgradeSoldierController::colorMax);
    }
    const char* TypeName() const override { return "UpgradeSoldierController"; }
    void Awake() override;
    void OnEnable() override;
    void Update() override { OnLanguageChanges(); }

    // Buys the next level with coins; below the top level only.
    void UpgradeDudod();
    void UpdateDudodInfomation();
    void OnLanguageChanges();
    // The character lesson: nothing once done; marked done without showing
    // when the first upgrade cannot be afforded. True when it should show.
    bool CheckTutorial();
    void CheckNotification();

    // "{0:n0}": whole number with grouped thousands, 12500 -> "12,500".
    static std::string GroupedNumber(float value);
    // The caption: English puts the number after the term, Persian before.
    static std::string LevelCaption(const std::string& term, int level, const std::string& language);

private:
    void UpgradeDudodSuccess();
    int TopLevel() const;
    bool Owned() const;
};
