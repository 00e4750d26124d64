/*
 * Runs the popup in front of a battle, where the player picks boosters, refills the special gun
 * and starts. Open redraws the whole popup from the profile and GameData, and events for a
 * selected booster, a bought booster or spent coins later refresh just the parts they touch. The
 * chosen boosters live in GameData::selectingBoosters, which is read here for the highlights and
 * used up when the battle starts. SetBuyAmmoInfo leaves the price and the magazine size in fields
 * that BuyFullAmmo relies on, so it has to run before a purchase.
 */
#include "hud/HudSelectBooster.h"

#include <algorithm>
#include <cstdlib>

#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerData.h"
#include "data/ProfileManager.h"
#include "data/TutorialType.h"
#include "data/Wallet.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "hud/IBattleTutorial.h"
#include "hud/UIController.h"
#include "ui/Popup.h"
#include "ui/ResourcesChangeText.h"

REGISTER_COMPONENT(HudSelectBooster)

void HudSelectBooster::DeclareFields(engine::Fields<HudSelectBooster>& f) {
    // These strings are the keys by which the fields are declared to the engine; a key has to stay
    // in step with the scene data when a member is renamed.
    f.Add("popup", &HudSelectBooster::popup)
        .Add("rectTransBoosters", &HudSelectBooster::rectTransBoosters)
        .Add("changeTextPrefab", &HudSelectBooster::changeTextPrefab)
        .Add("textCoin", &HudSelectBooster::textCoin)
        .Add("textGem", &HudSelectBooster::textGem)
        .Add("textBoosterName", &HudSelectBooster::textBoosterName)
        .Add("textBoosterDescription", &HudSelectBooster::textBoosterDescription)
        .Add("textIntroduce", &HudSelectBooster::textIntroduce)
        .Add("textStageNameId", &HudSelectBooster::textStageNameId)
        .Add("textDifficulty", &HudSelectBooster::textDifficulty)
        .Add("colorDifficultyNormal", &HudSelectBooster::colorDifficultyNormal)
        .Add("colorDifficultyHard", &HudSelectBooster::colorDifficultyHard)
        .Add("colorDifficultyCrazy", &HudSelectBooster::colorDifficultyCrazy)
        .Add("imgGun", &HudSelectBooster::imgGun)
        .Add("textPriceAmmo", &HudSelectBooster::textPriceAmmo)
        .Add("textCurrentAmmo", &HudSelectBooster::textCurrentAmmo)
        .Add("textMaxAmmo", &HudSelectBooster::textMaxAmmo)
        .Add("btnBuyFullAmmo", &HudSelectBooster::btnBuyFullAmmo)
        .Add("labelNoSpecialGun", &HudSelectBooster::labelNoSpecialGun)
        .Add("colorFullAmmo", &HudSelectBooster::colorFullAmmo)
        .Add("textDudodLevel", &HudSelectBooster::textDudodLevel)
        .Add("textGrenadeQuantity", &HudSelectBooster::textGrenadeQuantity)
        .Add("selectedBoosters", &HudSelectBooster::selectedBoosters)
        .Add("btnStart", &HudSelectBooster::btnStart)
        .Add("btnHome", &HudSelectBooster::btnHome);
}

namespace {

int Coins() { return Wallet::Coins(); }
// -1 stands for no special gun, and a missing profile gives the same answer. Callers test for -1
// before they use the id for a lookup.
int SpecialGunId() {
    ::UserProfile* p = ProfileManager::UserProfile();
    return p ? static_cast<int>(p->gunSpecialId) : -1;
}
engine::Color ToColor(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
// A missing selection list means that nothing is chosen.
bool Chosen(BoosterType t) {
    const auto& sel = GameData::selectingBoosters;
    return sel && std::find(sel->begin(), sel->end(), t) != sel->end();
}
// Switches the whole object of the text, so anything placed under it appears and disappears with
// it.
void Show(const engine::Ref<engine::Text>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

}  // namespace

void HudSelectBooster::Start() {
    if (btnStart) btnStart->onClick.AddListener([this] { ClosePowerUpAndStartGame(); });
    if (btnHome) btnHome->onClick.AddListener([this] { Home(); });
    if (btnBuyFullAmmo) btnBuyFullAmmo->onClick.AddListener([this] { BuyFullAmmo(); });
    // The type given to each registration is the payload its handler receives, so it has to agree
    // with what the sender of that event posts. The last argument names this component as the
    // owner of the listener.
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener<StaticBoosterData>(
        EventID::SelectBooster, [this](EventDispatcher::Sender, StaticBoosterData& d) { OnSelectBooster(d); }, this);
    bus->RegisterListener<int>(
        EventID::ConsumeCoin, [this](EventDispatcher::Sender, int& amount) { OnConsumeCoin(amount); }, this);
    bus->RegisterListener<BoosterType>(
        EventID::BuyBooster, [this](EventDispatcher::Sender, BoosterType& t) { OnBuyBooster(t); }, this);
}

// The layout and the ammo panel both depend on whether a special gun is equipped, and both read it
// afresh on each opening. The stage texts are hidden outside the campaign, and the return below
// keeps the stage info and the booster lesson to campaign battles.
void HudSelectBooster::Open() {
    if (popup) popup->SetActive(true);
    SetLayout();
    SetCoinAndGem();
    SetPlayerInfo();
    SetBuyAmmoInfo();
    SetActiveBoosters();
    ShowGuideText(true);
    bool campaign = GameData::mode == GameMode::Campaign;
    Show(textStageNameId, campaign);
    Show(textDifficulty, campaign);
    if (!campaign) return;
    SetStageInfo();
    bool stepDone = GameData::playerTutorials && GameData::playerTutorials->IsCompletedStep(TutorialType::Booster);
    // The lesson is offered only to a player who has not completed it and carries no special gun.
    if (!stepDone && SpecialGunId() == -1)
        if (UIController* ui = UIController::Instance())
            if (IBattleTutorial* tutorial = ui->tutorialGamePlay()) tutorial->ShowTutorialBooster();
}

void HudSelectBooster::Close() {
    if (popup) popup->SetActive(false);
}

// Changes the layout only when there is no special gun: the booster block moves to x = 0 and the
// parent of the label is hidden. Nothing here moves them back, so a gun equipped later needs a
// freshly loaded popup.
void HudSelectBooster::SetLayout() {
    if (SpecialGunId() != -1) return;
    if (rectTransBoosters) {
        engine::Vector3 p = rectTransBoosters->transform()->localPosition();
        p.x = 0;
        rectTransBoosters->transform()->SetLocalPosition(p);
    }
    if (labelNoSpecialGun)
        if (engine::Transform* parent = labelNoSpecialGun->transform()->parent())
            parent->gameObject()->SetActive(false);
}

// Without player resources the old numbers stay on screen.
void HudSelectBooster::SetCoinAndGem() {
    if (!GameData::playerResources) return;
    if (textCoin) DisplayText::Set(textCoin.get(), TextFormat::N0(GameData::playerResources->coin));
    if (textGem) DisplayText::Set(textGem.get(), TextFormat::N0(GameData::playerResources->gem));
}

// The level and the grenade count stay 0 when the profile, the collection or the entry is missing,
// so the texts are still written. Only the equipped character and grenade are looked up.
void HudSelectBooster::SetPlayerInfo() {
    int level = 0;
    int grenades = 0;
    if (::UserProfile* p = ProfileManager::UserProfile()) {
        if (GameData::playerDudods)
            if (const auto* hero = GameData::playerDudods->Find(static_cast<int>(p->dudodId))) level = hero->level;
        if (GameData::playerGrenades)
            if (const auto* g = GameData::playerGrenades->Find(static_cast<int>(p->grenadeId))) grenades = g->quantity;
    }
    if (textDudodLevel)
        DisplayText::Set(textDudodLevel.get(),
                         TextFormat::Format(engine::Localization::GetTranslation("Gameplay.CharacterLevel"), level));
    // The format groups thousands, so 12 grenades read x12 and 1200 read x1,200.
    if (textGrenadeQuantity) DisplayText::Set(textGrenadeQuantity.get(), TextFormat::Format("x{0:n0}", grenades));
}

// Draws the ammo panel and works out what a full refill costs. Without a special gun it hides the
// gun's panel and returns early, before the price and the magazine size are touched.
void HudSelectBooster::SetBuyAmmoInfo() {
    int id = SpecialGunId();
    if (id == -1) {
        if (labelNoSpecialGun) labelNoSpecialGun->SetActive(true);
        if (imgGun)
            if (engine::Transform* parent = imgGun->transform()->parent()) parent->gameObject()->SetActive(false);
        return;
    }
    if (imgGun) {
        imgGun->sprite = engine::Sprite::Load(GameResourcesUtils::GetGunImagePath(id));
        // Sized after the sprite is set, because the native size comes from the sprite and guns
        // differ in shape.
        imgGun->SetNativeSize();
    }
    // Missing gun data falls back to level 1 and no ammo. Without base stats the maximum is 0,
    // which also makes the price 0.
    int level = GameData::playerGuns ? GameData::playerGuns->GetGunLevel(id) : 1;
    int ammo = GameData::playerGuns ? GameData::playerGuns->GetGunAmmo(id) : 0;
    auto stats = GameData::staticGunData ? GameData::staticGunData->GetBaseStats(id, level) : nullptr;
    const StaticGunData* row = GameData::staticGunData ? GameData::staticGunData->GetData(id) : nullptr;
    int max = stats ? stats->Ammo() : 0;
    // The price covers only the missing rounds: at 5 coins a round, with 60 of 100 loaded, it is
    // 40 * 5 = 200. Ammo above the maximum counts as nothing missing, so the price cannot turn
    // negative through it.
    costBuyFullAmmo = row ? row->ammoPrice * std::max(0, max - ammo) : 0;
    maxAmmoCount = max;
    if (textMaxAmmo) DisplayText::Set(textMaxAmmo.get(), TextFormat::N0(max));
    if (textCurrentAmmo) {
        DisplayText::Set(textCurrentAmmo.get(), TextFormat::N0(ammo));
        textCurrentAmmo->color = max - ammo <= 0 ? colorFullAmmo : ToColor(StaticValue::color32NotEnoughMoney);
    }
    if (textPriceAmmo) {
        DisplayText::Set(textPriceAmmo.get(), TextFormat::N0(costBuyFullAmmo));
        textPriceAmmo->color = Coins() < costBuyFullAmmo ? StaticValue::colorNotEnoughMoney : engine::Color::White();
    }
    // A full magazine costs 0, so the button stays enabled for it and the press is answered by the
    // toast in BuyFullAmmo.
    if (btnBuyFullAmmo) btnBuyFullAmmo->SetInteractable(Coins() >= costBuyFullAmmo);
}

// Each highlight object has to be named with the number of its BoosterType. The whole name must
// parse: 2 stands for the type with value 2, while 2a or an empty name is never chosen and gets
// hidden. A chosen object that is already visible is left alone, so its animation does not restart
// with every selection.
void HudSelectBooster::SetActiveBoosters() {
    for (auto& go : selectedBoosters) {
        if (!go) continue;
        char* end = nullptr;
        long n = std::strtol(go->name.c_str(), &end, 10);
        bool chosen = end != go->name.c_str() && *end == '\0' && Chosen(static_cast<BoosterType>(n));
        if (!chosen)
            go->SetActive(false);
        else if (!go->activeSelf()) {
            // Hidden and shown again so its appearing animation plays.
            go->SetActive(false);
            go->SetActive(true);
        }
    }
}

// The introduction and the booster texts exclude each other: Open starts with the introduction,
// and selecting or buying a booster swaps it for the name and description.
void HudSelectBooster::ShowGuideText(bool isShow) {
    Show(textIntroduce, isShow);
    Show(textBoosterName, !isShow);
    Show(textBoosterDescription, !isShow);
}

void HudSelectBooster::SetStageInfo() {
    if (!GameData::currentStage) return;
    const StageData& stage = *GameData::currentStage;
    if (textStageNameId)
        DisplayText::Set(textStageNameId.get(),
                         TextFormat::Format(engine::Localization::GetTranslation("MainMenu.Stage.Info"), stage.id));
    if (!textDifficulty) return;
    // Normal is the starting value, so a difficulty other than Hard or Crazy is shown as Normal.
    // DifficultyTitleTerm in HudPause.cpp uses the same keys, and a renamed key has to change in
    // both places.
    const char* term = "GamePlay.Difficulity.Nornal.Title";
    engine::Color c = colorDifficultyNormal;
    if (stage.difficulty == Difficulty::Hard) {
        term = "GamePlay.Difficulity.Hard.Title";
        c = colorDifficultyHard;
    } else if (stage.difficulty == Difficulty::Crazy) {
        term = "GamePlay.Difficulity.Crazy.Title";
        c = colorDifficultyCrazy;
    }
    DisplayText::Set(textDifficulty.get(), engine::Localization::GetTranslation(term));
    textDifficulty->color = c;
}

// The data is kept in dataLan so that the texts can be written again in another language without a
// new selection. The flag has to be set before OnLanugageChanges, which returns at once while it
// is false.
void HudSelectBooster::OnSelectBooster(const StaticBoosterData& data) {
    dataLan = data;
    shown_ = true;
    ShowGuideText(false);
    OnLanugageChanges();
    SetActiveBoosters();
}

void HudSelectBooster::OnBuyBooster(BoosterType type) {
    // The grenade count on the popup belongs to the equipped grenade, so buying grenades redraws
    // it only when the one with id 500 is equipped.
    if (type == BoosterType::Grenade)
        if (::UserProfile* p = ProfileManager::UserProfile())
            if (static_cast<int>(p->grenadeId) == 500) SetPlayerInfo();
    if (GameData::staticBoosterData)
        if (const StaticBoosterData* row = GameData::staticBoosterData->GetData(type)) dataLan = *row;
    shown_ = true;
    ShowGuideText(false);
    OnLanugageChanges();
    SetActiveBoosters();
}

// Refreshes the balance, then shows the spent amount at the coin counter. A label from the pool is
// preferred and the prefab is instantiated only when the pool gives none. If neither yields a
// label, the balance is still up to date.
void HudSelectBooster::OnConsumeCoin(int amount) {
    SetCoinAndGem();
    if (!textCoin || !popup) return;
    ResourcesChangeText* label = ResourcesChangeText::pool.New();
    if (!label && changeTextPrefab)
        if (engine::GameObject* made = changeTextPrefab.Instantiate(popup->transform()))
            label = made->GetComponent<ResourcesChangeText>();
    if (!label) return;
    engine::Vector3 at = textCoin->transform()->position();
    label->Active(false, amount, {at.x, at.y}, popup->transform());
}

// Rewrites the name and description of the last booster shown. The translation keys count from 1
// while the type counts from 0, so type 0 reads GamePlay.BoosterName1 and type 5 reads
// GamePlay.BoosterName6. Types outside that range leave the texts as they are.
void HudSelectBooster::OnLanugageChanges() {
    if (!shown_) return;
    int n = static_cast<int>(dataLan.type) + 1;
    if (n < 1 || n > 6) return;
    // Persian is written from right to left, so its texts are aligned to the right edge.
    bool persian = engine::Localization::CurrentLanguage() == engine::Localization::kPersian;
    auto align = persian ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    if (textBoosterName) {
        DisplayText::Set(textBoosterName.get(),
                         engine::Localization::GetTranslation("GamePlay.BoosterName" + std::to_string(n)));
        textBoosterName->alignment = align;
    }
    if (textBoosterDescription) {
        DisplayText::Set(textBoosterDescription.get(),
                         engine::Localization::GetTranslation("GamePlay.BoosterDescription" + std::to_string(n)));
        textBoosterDescription->alignment = align;
    }
}

// Fills the magazine at the price SetBuyAmmoInfo worked out, and returns true only when the coins
// were spent. A price of 0 or less means there is nothing to buy and gives a toast; a failed
// payment returns before the ammo, the sound and the event.
bool HudSelectBooster::BuyFullAmmo() {
    if (costBuyFullAmmo <= 0) {
        if (Popup* p = Popup::Instance())
            p->ShowToastMessage(engine::Localization::GetTranslation("MainMenu.GunMaxAmmo"), ToastLength::Normal);
        return false;
    }
    {
        // The coins and the full magazine reach the disk together.
        PlayerData::Action buy("ammo bought");
        if (!Wallet::TrySpend(RewardType::Coin, costBuyFullAmmo, "ammo bought")) return false;
        if (GameData::playerGuns) GameData::playerGuns->SetGunAmmo(SpecialGunId(), maxAmmoCount);
    }
    // Reached after the scope above has ended, so the sound, the texts and the event follow a
    // finished purchase.
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_PURCHASE_SUCCESS);
    if (textCurrentAmmo) {
        DisplayText::Set(textCurrentAmmo.get(), TextFormat::N0(maxAmmoCount));
        textCurrentAmmo->color = colorFullAmmo;
    }
    // With the price at 0, another press ends in the toast and does not charge the player again.
    costBuyFullAmmo = 0;
    if (textPriceAmmo) DisplayText::Set(textPriceAmmo.get(), TextFormat::N0(0));
    EventDispatcher::Instance()->PostEvent(EventID::BuyAmmo, nullptr);
    return true;
}

// Uses one of each chosen booster and lets the battle begin. HudPreview calls this too, so a
// preview also uses up the selected boosters.
void HudSelectBooster::ClosePowerUpAndStartGame() {
    Close();
    if (GameData::selectingBoosters) {
        // The action spans the loop and the save, so the used boosters and the selection are
        // handled as one step.
        PlayerData::Action take("boosters taken into battle");
        for (BoosterType t : *GameData::selectingBoosters) Wallet::TryUseBooster(t, 1);
        GameData::selectingBoosters->Save();
    }
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_START_MISSION);
    EventDispatcher::Instance()->PostEvent(EventID::SelectBoosterDone, nullptr);
    // Only stage 1.1 with a running tutorial completes the Booster lesson, and the event for it
    // goes out after SelectBoosterDone.
    if (GameData::isShowingTutorial && GameData::currentStage && GameData::currentStage->id == "1.1")
        EventDispatcher::Instance()->PostEvent(EventID::CompleteStep, nullptr, TutorialType::Booster);
}

// Leaves without touching the selection: boosters are used up only in ClosePowerUpAndStartGame.
void HudSelectBooster::Home() {
    if (UIController* ui = UIController::Instance()) ui->BackToMainMenu();
}
