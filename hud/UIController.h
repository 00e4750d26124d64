#pragma once
// The in-battle HUD of "GamePlay": owns the battle screens, turns the action
// buttons into bus events and offers the setters through which the battle,
// the hero, the guns and the skills update the displays. No per-frame work:
// the input bridge (HudInputBridge) calls the actions, other components call
// the setters, and five bus events drive the rest.
//
// Screens of floors above the HUD (the survival panel, guide and result; the
// battle tutorial) register themselves here through the small interfaces of
// this folder, so the HUD includes none of them.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ButtonActionIngame;
class HudBoss;
class HudComboKill;
class HudGunDrop;
class HudLose;
class HudPause;
class HudQuest;
class HudSaveMe;
class HudSelectBooster;
class HudWin;
class IBattleTutorial;
class IHudScreen;
class ISurvivalPanel;
class LabelMissionStart;

class UIController : public Singleton<UIController> {
public:
    static constexpr float kMapProgressWidth = 184;
    static constexpr float kMapProgressSpeed = 200;
    static constexpr float kArrowSeconds = 3;

    engine::Ref<engine::GameObject> modeCampaignUI;
    engine::Ref<HudComboKill> hudComboKill;
    engine::Ref<HudPause> hudPause;
    engine::Ref<HudQuest> hudQuest;
    engine::Ref<HudBoss> hudBoss;
    engine::Ref<HudWin> hudWin;
    engine::Ref<HudLose> hudLose;
    engine::Ref<HudSelectBooster> hudSelectBooster;
    engine::Ref<HudSaveMe> hudSaveMe;
    engine::Ref<HudGunDrop> hudGunDrop;
    engine::Ref<LabelMissionStart> missionStart;
    engine::Ref<ButtonActionIngame> buttonSwitchGun;
    engine::Ref<ButtonActionIngame> buttonThrowGrenade;
    engine::Ref<engine::Text> textSpecialGunAmmo;
    engine::Ref<engine::GameObject> infinityAmmoSymbol;
    engine::Ref<engine::Text> textNumberOfGrenade;
    engine::Ref<engine::Text> textCooldownGrenade;
    engine::Ref<engine::Image> imageCooldownGrenade;
    engine::Ref<engine::GameObject> btnFire;
    engine::Ref<engine::Button> btnAutoFire;
    engine::SpritePtr sprAutoFireOff;
    engine::SpritePtr sprAutoFireOn;
    engine::SpritePtr sprAutoFireOff_Fa;
    engine::SpritePtr sprAutoFireOn_Fa;
    engine::Ref<ButtonActionIngame> buttonUseBoosterHP;
    engine::Ref<engine::Text> textRemainingBoosterHP;
    std::vector<engine::Ref<engine::GameObject>> activeBoosters;  // named by BoosterType number
    int totalBoosterHP = 0;
    engine::Ref<engine::Image> imgSkillBackground;
    engine::Ref<engine::Button> btnActiveSkill;
    engine::Ref<engine::Text> textCooldownSkill;
    engine::Ref<engine::Text> textLevelDudod;
    engine::Ref<engine::Text> textGameTime;
    engine::Ref<engine::Text> textCoinCollected;
    engine::Ref<engine::Image> hpPlayer;
    engine::Ref<engine::Image> arrowGoRight;
    engine::Ref<engine::Image> arrowGoLeft;
    engine::Ref<engine::RectTransform> iconDudodMapProgress;
    engine::Ref<engine::GameObject> panelIngameUI;
    engine::Ref<engine::GameObject> alarmRedScreen;
    engine::Ref<engine::GameObject> takeDamageScreen;

    static void DeclareFields(engine::Fields<UIController>& f);
    const char* TypeName() const override { return "UIController"; }
    void Awake() override;
    void Start() override;

    // Registration by the screens of the floors above.
    void RegisterSurvivalPanel(ISurvivalPanel* panel);
    void RegisterSurvivalGuide(IHudScreen* screen);
    void RegisterSurvivalResult(IHudScreen* screen);
    void RegisterTutorial(IBattleTutorial* tutorial);
    ISurvivalPanel* modeSurvivalUI() const;
    IHudScreen* hudSurvivalGuide() const;
    IHudScreen* hudSurvivalResult() const;
    IBattleTutorial* tutorialGamePlay() const;  // none until the tutorial registers

    // Button actions.
    void Jump();
    void Shoot(bool isHold);
    void ThrowGrenade();
    void ToggleSwitchGun();
    void ToggleAutoFire();
    void UseBoosterHP();
    void ActiveSkill();
    void Retry();
    void BackToMainMenu();
    // Wins or loses the battle at once. Bound to no button in the game.
    void InstantEndGame(bool isWin);

    // Setters.
    void SetCooldownButtonGrenade(bool isDone);
    void ActiveButtonGrenade(bool isActive);
    void UpdateGrenadeText(int remaining);
    void UpdateGunTypeText(bool isUsingNormalGun, int specialAmmo);
    void UpdateCoinCollectedText(int value);
    void UpdateGameTime(int min, int second);
    void UpdatePlayerHpBar(float percent);
    void UpdateMapProgress(float percent);
    void ShowArrowGo(bool isRight);
    void ShowMissionStart() {}
    void ActiveIngameUI(bool isActive);
    void ActiveBoosters();
    void InitDudodInfo();
    void SetSkillIcon(int id);
    void EnableSkill(bool isActive);
    void SetCooldownSkill(float percent);
    void SetTextCooldownSkill(float remaining);
    void OnGameStart();

    // The in-game panel is up and no popup covers it: the actions may run.
    bool IsIngameUIActive() const;
    bool IsSkillReady() const;

private:
    void OnToggleAutoFire();
    bool IsAutoFireOffPicture() const;
    static void SetActiveAllUnits(bool isActive);

    engine::Ref<engine::Component> survivalPanel_;
    engine::Ref<engine::Component> survivalGuide_;
    engine::Ref<engine::Component> survivalResult_;
    engine::Ref<engine::Component> tutorial_;
};
