/*
 * Links the battle HUD to the rest of the battle. Control buttons mostly post events for others to
 * act on, the setters write figures into widgets that may be absent, and Start subscribes to the
 * events that change the HUD itself. In campaign mode Start opens the booster screen,
 * SelectBoosterDone then sets the booster icons, and GameStart shows the panel and the hero's
 * level. The survival screens and the tutorial register themselves and are reached through
 * interfaces. Auto-fire has no flag here: the button's current sprite is the state.
 */
#include "hud/UIController.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleTimeScale.h"
#include "battle/GameController.h"
#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/ProfileManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/text/Localization.h"
#include "hud/ButtonActionIngame.h"
#include "hud/HudBoss.h"
#include "hud/HudComboKill.h"
#include "hud/HudGunDrop.h"
#include "hud/HudLose.h"
#include "hud/HudPause.h"
#include "hud/HudQuest.h"
#include "hud/HudSaveMe.h"
#include "hud/HudSelectBooster.h"
#include "hud/HudWin.h"
#include "hud/IBattleTutorial.h"
#include "hud/IHudScreen.h"
#include "hud/ISurvivalPanel.h"
#include "hud/LabelMissionStart.h"
#include "ui/BattleFlow.h"
#include "ui/SceneFading.h"

REGISTER_COMPONENT(UIController)

void UIController::DeclareFields(engine::Fields<UIController>& f) {
    f.Add("modeCampaignUI", &UIController::modeCampaignUI)
        .Add("hudComboKill", &UIController::hudComboKill)
        .Add("hudPause", &UIController::hudPause)
        .Add("hudQuest", &UIController::hudQuest)
        .Add("hudBoss", &UIController::hudBoss)
        .Add("hudWin", &UIController::hudWin)
        .Add("hudLose", &UIController::hudLose)
        .Add("hudSelectBooster", &UIController::hudSelectBooster)
        .Add("hudSaveMe", &UIController::hudSaveMe)
        .Add("hudGunDrop", &UIController::hudGunDrop)
        .Add("missionStart", &UIController::missionStart)
        .Add("buttonSwitchGun", &UIController::buttonSwitchGun)
        .Add("buttonThrowGrenade", &UIController::buttonThrowGrenade)
        .Add("textSpecialGunAmmo", &UIController::textSpecialGunAmmo)
        .Add("infinityAmmoSymbol", &UIController::infinityAmmoSymbol)
        .Add("textNumberOfGrenade", &UIController::textNumberOfGrenade)
        .Add("textCooldownGrenade", &UIController::textCooldownGrenade)
        .Add("imageCooldownGrenade", &UIController::imageCooldownGrenade)
        .Add("btnFire", &UIController::btnFire)
        .Add("btnAutoFire", &UIController::btnAutoFire)
        .Add("sprAutoFireOff", &UIController::sprAutoFireOff)
        .Add("sprAutoFireOn", &UIController::sprAutoFireOn)
        .Add("sprAutoFireOff_Fa", &UIController::sprAutoFireOff_Fa)
        .Add("sprAutoFireOn_Fa", &UIController::sprAutoFireOn_Fa)
        .Add("buttonUseBoosterHP", &UIController::buttonUseBoosterHP)
        .Add("textRemainingBoosterHP", &UIController::textRemainingBoosterHP)
        .Add("activeBoosters", &UIController::activeBoosters)
        .Add("totalBoosterHP", &UIController::totalBoosterHP)
        .Add("imgSkillBackground", &UIController::imgSkillBackground)
        .Add("btnActiveSkill", &UIController::btnActiveSkill)
        .Add("textCooldownSkill", &UIController::textCooldownSkill)
        .Add("textLevelDudod", &UIController::textLevelDudod)
        .Add("textGameTime", &UIController::textGameTime)
        .Add("textCoinCollected", &UIController::textCoinCollected)
        .Add("hpPlayer", &UIController::hpPlayer)
        .Add("arrowGoRight", &UIController::arrowGoRight)
        .Add("arrowGoLeft", &UIController::arrowGoLeft)
        .Add("iconDudodMapProgress", &UIController::iconDudodMapProgress)
        .Add("panelIngameUI", &UIController::panelIngameUI)
        .Add("alarmRedScreen", &UIController::alarmRedScreen)
        .Add("takeDamageScreen", &UIController::takeDamageScreen);
}

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void Post(EventID id) { EventDispatcher::Instance()->PostEvent(id, nullptr); }

// In any other language both tests are false, and the auto-fire code then leaves the button's
// picture as it is.
bool IsPersian() { return engine::Localization::CurrentLanguage() == engine::Localization::kPersian; }
bool IsEnglish() { return engine::Localization::CurrentLanguage() == engine::Localization::kEnglish; }

// An object's name read as a whole number; false when it is none.
bool NameAsInt(const engine::GameObject& go, int& out) {
    const std::string& n = go.name;
    if (n.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(n.c_str(), &end, 10);
    // The whole name must be used up: "12" gives 12, while "3a" stops at the letter and "HP" has
    // no digits, so both return false and leave out untouched.
    if (end == n.c_str() || *end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// These pictures are driven through fillAmount, by UpdatePlayerHpBar and SetCooldownSkill for
// example, hence the Filled kind.
void UIController::Awake() {
    // A template cannot set an image's kind ("type" names the component).
    for (engine::Image* img : {hpPlayer.get(), imageCooldownGrenade.get()})
        if (img) img->type = engine::Image::Type::Filled;
    if (btnActiveSkill)
        if (auto* img = btnActiveSkill->GetComponent<engine::Image>()) img->type = engine::Image::Type::Filled;
}

void UIController::Start() {
    // The listeners go in before any screen is opened below, so an event that follows from opening
    // one is not missed.
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener(
        EventID::SelectBoosterDone, [this](EventDispatcher::Sender) { ActiveBoosters(); }, this);
    bus->RegisterListener(
        EventID::ToggleAutoFire, [this](EventDispatcher::Sender) { OnToggleAutoFire(); }, this);
    bus->RegisterListener(
        EventID::GameStart, [this](EventDispatcher::Sender) { OnGameStart(); }, this);
    bus->RegisterListener(
        EventID::ReviveByGem, [this](EventDispatcher::Sender) { ActiveIngameUI(true); }, this);
    bus->RegisterListener(
        EventID::ReviveByAds, [this](EventDispatcher::Sender) { ActiveIngameUI(true); }, this);

    if (hudComboKill) hudComboKill->Init();
    if (hudBoss) hudBoss->Init();
    if (hudGunDrop) hudGunDrop->Init();

    bool survival = GameData::mode == GameMode::Survival;
    SetShown(modeCampaignUI, !survival);
    // Covers a panel registered before this point; one that arrives later gets the same setting in
    // RegisterSurvivalPanel.
    if (survivalPanel_) survivalPanel_->gameObject()->SetActive(survival);

    if (!survival) {
        if (hudSelectBooster) hudSelectBooster->Open();
    } else {
        // The panel is initialised before the guide opens over it. Either may be unregistered, and
        // is then skipped.
        if (ISurvivalPanel* panel = modeSurvivalUI()) panel->Init();
        if (IHudScreen* guide = hudSurvivalGuide()) guide->Open();
    }
}

// --- registration ---

void UIController::RegisterSurvivalPanel(ISurvivalPanel* panel) {
    // Stored as a component and cast back by the getters further down. An object that implements
    // the interface but is no component becomes null here and counts as not registered; the other
    // three registrations work the same way.
    survivalPanel_ = dynamic_cast<engine::Component*>(panel);
    if (survivalPanel_ && isActiveAndEnabled())
        survivalPanel_->gameObject()->SetActive(GameData::mode == GameMode::Survival);
}
void UIController::RegisterSurvivalGuide(IHudScreen* screen) {
    survivalGuide_ = dynamic_cast<engine::Component*>(screen);
}
void UIController::RegisterSurvivalResult(IHudScreen* screen) {
    survivalResult_ = dynamic_cast<engine::Component*>(screen);
}
void UIController::RegisterTutorial(IBattleTutorial* tutorial) {
    tutorial_ = dynamic_cast<engine::Component*>(tutorial);
}
ISurvivalPanel* UIController::modeSurvivalUI() const { return dynamic_cast<ISurvivalPanel*>(survivalPanel_.get()); }
IHudScreen* UIController::hudSurvivalGuide() const { return dynamic_cast<IHudScreen*>(survivalGuide_.get()); }
IHudScreen* UIController::hudSurvivalResult() const { return dynamic_cast<IHudScreen*>(survivalResult_.get()); }
IBattleTutorial* UIController::tutorialGamePlay() const { return dynamic_cast<IBattleTutorial*>(tutorial_.get()); }

// --- actions ---

void UIController::Jump() { Post(EventID::ClickButtonJump); }

// Both values of isHold go out under the same event, so a listener has to read the value to tell
// them apart.
void UIController::Shoot(bool isHold) {
    EventDispatcher::Instance()->PostEvent(EventID::ClickButtonShoot, nullptr, isHold);
}

void UIController::ThrowGrenade() { Post(EventID::ClickButtonThrowGrenade); }

void UIController::ToggleSwitchGun() { Post(EventID::ToggleSwitchGun); }

void UIController::ToggleAutoFire() { Post(EventID::ToggleAutoFire); }

void UIController::UseBoosterHP() {
    // ActiveBoosters sets the count to 1, so the first use brings it to 0, which blanks the text
    // and disables the button before the event is posted.
    totalBoosterHP -= 1;
    if (textRemainingBoosterHP)
        DisplayText::Set(textRemainingBoosterHP.get(),
                         totalBoosterHP > 0 ? TextFormat::Format("x{0:n0}", totalBoosterHP) : std::string());
    if (totalBoosterHP <= 0 && buttonUseBoosterHP) buttonUseBoosterHP->Disable();
    Post(EventID::UseBoosterHP);
}

void UIController::ActiveSkill() { Post(EventID::DudodActiveSkill); }

void UIController::SetActiveAllUnits(bool isActive) {
    // Found, never made: a HUD without a battle root (tests, previews) has no units.
    if (auto* root = engine::World::Get().FindObjectOfType<GameController>()) root->SetActiveAllUnits(isActive);
}

namespace {
// Leaving a battle that has no result yet abandons it: its mode hands up its end.
void AbandonRunningBattle() {
    if (auto* root = engine::World::Get().FindObjectOfType<GameController>())
        if (BaseModeController* mode = root->modeController.get()) mode->QuitGame();
}
}  // namespace

void UIController::Retry() {
    BattleTimeScale::Reset();
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    // The mode is ended while the units are still active; they are switched off next, before the
    // scene change is requested.
    AbandonRunningBattle();
    SetActiveAllUnits(false);
    if (SceneFading* fader = SceneFading::Instance()) fader->FadeOutAndLoadScene(StaticValue::SCENE_GAME_PLAY, true, 2);
}

// HudWin's home button comes through here as well, and plays its own click first.
void UIController::BackToMainMenu() {
    BattleTimeScale::Reset();
    AbandonRunningBattle();
    SetActiveAllUnits(false);
    BattleFlow::Leave(MainMenuNavigation::None);
}

// Only announces the end; the result travels as the event's value.
void UIController::InstantEndGame(bool isWin) {
    EventDispatcher::Instance()->PostEvent(EventID::GameEnd, nullptr, isWin);
}

// --- setters ---

void UIController::SetCooldownButtonGrenade(bool isDone) {
    if (buttonThrowGrenade) {
        if (isDone)
            buttonThrowGrenade->Enable();
        else
            buttonThrowGrenade->Disable();
    }
    // The cooldown picture and number are the reverse of the button: shown while it is disabled,
    // hidden once isDone is true.
    SetShown(imageCooldownGrenade, !isDone);
    SetShown(textCooldownGrenade, !isDone);
}

// Switches the button alone. Unlike SetCooldownButtonGrenade it leaves the cooldown picture and
// number as they are.
void UIController::ActiveButtonGrenade(bool isActive) {
    if (!buttonThrowGrenade) return;
    if (isActive)
        buttonThrowGrenade->Enable();
    else
        buttonThrowGrenade->Disable();
}

void UIController::UpdateGrenadeText(int remaining) {
    if (textNumberOfGrenade) DisplayText::Set(textNumberOfGrenade.get(), TextFormat::Format("x{0:n0}", remaining));
}

void UIController::UpdateGunTypeText(bool isUsingNormalGun, int specialAmmo) {
    // The symbol and the ammunition count replace each other. For the normal gun specialAmmo is
    // ignored and the hidden text keeps its old figure.
    SetShown(infinityAmmoSymbol, isUsingNormalGun);
    SetShown(textSpecialGunAmmo, !isUsingNormalGun);
    if (!isUsingNormalGun && textSpecialGunAmmo)
        DisplayText::Set(textSpecialGunAmmo.get(), TextFormat::Format("x{0:n0}", specialAmmo));
}

void UIController::UpdateCoinCollectedText(int value) {
    if (textCoinCollected) DisplayText::Set(textCoinCollected.get(), TextFormat::N0(value));
}

void UIController::UpdateGameTime(int min, int second) {
    // Seconds below zero are shown as 00, so a countdown that overshoots reads "00:00"; 1 and 5
    // give "01:05". Minutes are not limited.
    if (textGameTime)
        DisplayText::Set(textGameTime.get(), TextFormat::Format("{0:00}:{1:00}", min, std::max(second, 0)));
}

void UIController::UpdatePlayerHpBar(float percent) {
    if (hpPlayer) hpPlayer->fillAmount = percent;
}

// Moves the icon one step towards its target instead of placing it there, so it has to be called
// every frame for the icon to arrive.
void UIController::UpdateMapProgress(float percent) {
    engine::RectTransform* icon = iconDudodMapProgress.get();
    if (!icon) return;
    // percent is a fraction: 0.5 aims at half of kMapProgressWidth, and 1.2 is held at the full
    // width.
    float target = std::clamp(percent * kMapProgressWidth, 0.0f, kMapProgressWidth);
    engine::Vector2 p = icon->anchoredPosition;
    float step = kMapProgressSpeed * engine::Time::deltaTime;
    // min and max stop the step at the target. With the icon at 98, a target of 100 and a step of
    // 5, it ends at 100 and not 103; once there it stays, and a lower target moves it back at the
    // same speed.
    if (p.x < target)
        p.x = std::min(target, p.x + step);
    else
        p.x = std::max(target, p.x - step);
    icon->SetAnchoredPosition(p);
}

void UIController::ShowArrowGo(bool isRight) {
    SetShown(arrowGoRight, isRight);
    SetShown(arrowGoLeft, !isRight);
    // Drops the timer of an earlier arrow, which would otherwise hide this one too soon. Each call
    // gives the full kArrowSeconds.
    CancelInvoke("HideArrowGo");
    Invoke("HideArrowGo", kArrowSeconds, [this] {
        SetShown(arrowGoRight, false);
        SetShown(arrowGoLeft, false);
    });
}

bool UIController::IsAutoFireOffPicture() const {
    engine::Image* img = btnAutoFire ? btnAutoFire->GetComponent<engine::Image>() : nullptr;
    if (!img) return true;
    // Both languages' sprites are compared, so the state is still read correctly when the language
    // has changed but the picture has not. Without an image the answer is off.
    return img->sprite == sprAutoFireOff || img->sprite == sprAutoFireOff_Fa;
}

void UIController::OnToggleAutoFire() {
    engine::Image* img = btnAutoFire ? btnAutoFire->GetComponent<engine::Image>() : nullptr;
    if (!img) return;
    const engine::SpritePtr* on = nullptr;
    const engine::SpritePtr* off = nullptr;
    if (IsEnglish()) {
        on = &sprAutoFireOn;
        off = &sprAutoFireOff;
    } else if (IsPersian()) {
        on = &sprAutoFireOn_Fa;
        off = &sprAutoFireOff_Fa;
    } else {
        return;
    }
    // The old picture decides the new one: an off sprite in either language turns into the current
    // language's on sprite, and the reverse.
    img->sprite = IsAutoFireOffPicture() ? *on : *off;
    // The manual fire button is shown only while auto-fire is off.
    SetShown(btnFire, img->sprite == *off);
}

void UIController::ActiveIngameUI(bool isActive) {
    SetShown(panelIngameUI, isActive);
    if (!isActive) return;
    engine::Image* img = btnAutoFire ? btnAutoFire->GetComponent<engine::Image>() : nullptr;
    if (!img) return;
    // Read before the sprite is replaced, since the sprite is the only record of the state. A
    // Persian "on" picture becomes the English "on" picture, so a language change does not switch
    // auto-fire.
    bool off = IsAutoFireOffPicture();
    if (IsEnglish())
        img->sprite = off ? sprAutoFireOff : sprAutoFireOn;
    else if (IsPersian())
        img->sprite = off ? sprAutoFireOff_Fa : sprAutoFireOn_Fa;
}

void UIController::ActiveBoosters() {
    if (GameData::mode == GameMode::Survival) {
        // Survival has a single booster, taken from survivalUsingBooster, and no HP button.
        SetShown(buttonUseBoosterHP, false);
        for (auto& icon : activeBoosters) {
            if (!icon) continue;
            int n = 0;
            // NameAsInt must come first, as it fills n. An icon whose name is no number is turned
            // off instead of being compared as 0.
            icon->SetActive(NameAsInt(*icon, n) && n == static_cast<int>(GameData::survivalUsingBooster));
        }
        return;
    }
    auto chosen = [](BoosterType t) {
        const auto& sel = GameData::selectingBoosters;
        // With no selection list nothing counts as chosen, so all the icons go off and the HP
        // button is disabled.
        return sel && std::find(sel->begin(), sel->end(), t) != sel->end();
    };
    for (auto& icon : activeBoosters) {
        if (!icon) continue;
        int n = 0;
        icon->SetActive(NameAsInt(*icon, n) && chosen(static_cast<BoosterType>(n)));
    }
    // Shown in campaign even when the Hp booster was not chosen; in that case it is only disabled
    // below.
    SetShown(buttonUseBoosterHP, true);
    if (chosen(BoosterType::Hp)) {
        // The count restarts at 1 whenever boosters are applied. A single one is shown without a
        // number, so the text is empty here.
        totalBoosterHP = 1;
        if (buttonUseBoosterHP) buttonUseBoosterHP->Enable();
        if (textRemainingBoosterHP)
            DisplayText::Set(textRemainingBoosterHP.get(),
                             totalBoosterHP > 1 ? TextFormat::Format("x{0:n0}", totalBoosterHP) : std::string());
    } else if (buttonUseBoosterHP) {
        buttonUseBoosterHP->Disable();
    }
}

void UIController::InitDudodInfo() {
    // Stays 0 when the profile, the hero data or the hero's entry is missing; the label and the
    // full HP bar are set all the same.
    int level = 0;
    if (::UserProfile* profile = ProfileManager::UserProfile()) {
        // The hero chosen in the battle equipment goes before the one stored in the profile.
        int id = BattleFlow::Equipment().dudodId.value_or(static_cast<int>(profile->dudodId));
        if (GameData::playerDudods)
            if (const auto* hero = GameData::playerDudods->Find(id)) level = hero->level;
    }
    // The translation is itself the format pattern, and level is its argument, so each language
    // can place the number where it belongs.
    if (textLevelDudod)
        DisplayText::Set(textLevelDudod.get(),
                         TextFormat::Format(engine::Localization::GetTranslation("Gameplay.CharacterLevel"), level));
    if (hpPlayer) hpPlayer->fillAmount = 1;
}

void UIController::SetSkillIcon(int id) {
    engine::SpritePtr spr = engine::Sprite::Load(GameResourcesUtils::GetSkillUnlockImagePath(id));
    if (btnActiveSkill)
        if (auto* img = btnActiveSkill->GetComponent<engine::Image>()) img->sprite = spr;
    // The background gets the same picture. SetCooldownSkill changes the fill of the button's
    // image alone, so the whole icon stays visible behind it while the skill recharges.
    if (imgSkillBackground) imgSkillBackground->sprite = spr;
}

void UIController::EnableSkill(bool isActive) {
    if (btnActiveSkill) {
        btnActiveSkill->SetInteractable(isActive);
        if (auto* img = btnActiveSkill->GetComponent<engine::Image>()) {
            img->raycastTarget = isActive;
            // A skill made ready is drawn full whatever the last cooldown value was. On disabling,
            // the fill is left for SetCooldownSkill to set.
            if (isActive) img->fillAmount = 1;
        }
    }
    SetShown(textCooldownSkill, !isActive);
}

void UIController::SetCooldownSkill(float percent) {
    if (btnActiveSkill)
        if (auto* img = btnActiveSkill->GetComponent<engine::Image>()) img->fillAmount = percent;
}

void UIController::SetTextCooldownSkill(float remaining) {
    if (textCooldownSkill) DisplayText::Set(textCooldownSkill.get(), TextFormat::General(remaining));
}

void UIController::OnGameStart() {
    ActiveIngameUI(true);
    InitDudodInfo();
}

bool UIController::IsIngameUIActive() const {
    // activeInHierarchy also takes the parents into account, so a panel switched on under a hidden
    // parent does not count.
    if (!panelIngameUI || !panelIngameUI->activeInHierarchy()) return false;
    // An open pause screen counts as inactive even if the panel behind it is still on.
    if (hudPause && hudPause->IsOpen()) return false;
    return true;
}

// Reads back the flag that EnableSkill sets, so there is no separate ready state to keep in step;
// without a button the skill is never ready.
bool UIController::IsSkillReady() const { return btnActiveSkill && btnActiveSkill->IsInteractable(); }
