/*
 * Fills the panel for the hero equipped in the profile and sells that hero's next level for coins.
 * Opening the panel copies the profile's hero id into SelectingDudodId, and the other methods work
 * from that id. UpdateDudodInfomation is the centre: it turns the saved level into texts, colours
 * and requireCoinUpgrade. A purchase runs it twice, once before paying so that the price is
 * current, and once after the level has risen. DudodLevel keeps the level last drawn, so the
 * caption can be rebuilt when the language changes.
 */
#include "menus/UpgradeSoldierController.h"

#include <cmath>

#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/PlayerDudodData.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerTutorialData.h"
#include "data/ProfileManager.h"
#include "data/SO_BaseUnitStats.h"
#include "data/StatAssetCache.h"
#include "data/StaticDudodData.h"
#include "data/UserProfile.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/text/Localization.h"
#include "progression/TutorialMenuController.h"
#include "services/GameServices.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(UpgradeSoldierController)

namespace {

int Coins() { return GameData::playerResources ? GameData::playerResources->coin : 0; }

const StaticDudodData* Hero(int id) {
    return GameData::staticDudodData ? GameData::staticDudodData->GetData(id) : nullptr;
}

// The asset path is built from both id and level, so the level has to be one the hero really has;
// UpdateDudodInfomation caps it before calling.
std::shared_ptr<const SO_BaseUnitStats> HeroStats(int id, int level) {
    return SO_BaseUnitStats::Load(StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_DUDOD, {id, level}));
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

std::string UpgradeSoldierController::GroupedNumber(float value) {
    // Halves round away from zero, so 2.5 is written as 3.
    long long n = std::llround(static_cast<double>(value));
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come form whole groups of three: 12500 gets it
        // at i = 2, with three digits left. The i > 0 test keeps 500 from turning into ",500".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string UpgradeSoldierController::LevelCaption(const std::string& term, int level, const std::string& language) {
    if (language == engine::Localization::kEnglish) return term + std::to_string(level);
    if (language == engine::Localization::kPersian) return std::to_string(level) + term;
    // Any other language gets the bare term, without the number.
    return term;
}

void UpgradeSoldierController::Awake() {
    if (btnUpgrade) btnUpgrade->onClick.AddListener([this] { UpgradeDudod(); });
}

void UpgradeSoldierController::OnEnable() {
    // The id has to be set before the two calls below, which both read it. Without a profile the
    // previous id stays, 0 at first.
    if (UserProfile* profile = ProfileManager::UserProfile()) SelectingDudodId = static_cast<int>(profile->dudodId);
    UpdateDudodInfomation();
    CheckTutorial();
}

// upgradeInfo has one entry per level, level 1 included, so its length is the top level. An
// unknown hero gives 0, which makes UpgradeDudod stop at its level test.
int UpgradeSoldierController::TopLevel() const {
    const StaticDudodData* hero = Hero(SelectingDudodId);
    return hero ? static_cast<int>(hero->upgradeInfo.size()) : 0;
}

bool UpgradeSoldierController::Owned() const {
    return GameData::playerDudods && GameData::playerDudods->Find(SelectingDudodId) != nullptr;
}

// For a hero that is unknown or not owned, this refreshes just the name and the dot; the level,
// stats and price keep their last values.
void UpgradeSoldierController::UpdateDudodInfomation() {
    const StaticDudodData* hero = Hero(SelectingDudodId);
    DisplayText::Set(textDudodName.get(), engine::Localization::GetTranslation(kTermName));
    if (hero != nullptr && Owned()) {
        const int level = GameData::playerDudods->GetDudodLevel(SelectingDudodId);
        const int cap = static_cast<int>(hero->upgradeInfo.size());
        // A saved level above the table still finds stats: level 12 with 10 entries loads those of
        // level 10.
        auto cur = HeroStats(SelectingDudodId, std::min(level, cap));
        auto max = HeroStats(SelectingDudodId, cap);
        if (textDudodLevel) Show(textDudodLevel->gameObject(), true);
        // Must be set before OnLanguageChanges, which builds the caption from it.
        DudodLevel = level;
        OnLanguageChanges();
        if (cur && max) {
            const engine::Color c = level < cap ? colorNormal : colorMax;
            if (textCurHp) {
                // The panel shows stats on a larger scale than the asset holds: an HP of 12.5
                // appears as 125, and speed is multiplied by 100.
                textCurHp->SetText(GroupedNumber(cur->HP() * 10));
                textCurHp->color = c;
            }
            if (textMaxHp) textMaxHp->SetText(GroupedNumber(max->HP() * 10));
            if (textCurSpeed) {
                textCurSpeed->SetText(GroupedNumber(cur->MoveSpeed() * 100));
                textCurSpeed->color = c;
            }
            if (textMaxSpeed) textMaxSpeed->SetText(GroupedNumber(max->MoveSpeed() * 100));
        }
        // At the top level there is no next price to read: the block hides.
        const bool belowCap = level >= 1 && level < cap;
        if (textCoinUpgrade) {
            engine::Transform* parent = textCoinUpgrade->transform()->parent();
            Show(parent ? parent->gameObject() : textCoinUpgrade->gameObject(), belowCap);
        }
        // The current level is the index of the next level's price, because entry 0 belongs to
        // level 1. With 10 entries, level 9 reads entry 9, the last one.
        requireCoinUpgrade = belowCap ? hero->upgradeInfo[level] : 0;
        if (belowCap && textCoinUpgrade) {
            textCoinUpgrade->SetText(GroupedNumber(static_cast<float>(requireCoinUpgrade)));
            textCoinUpgrade->color =
                Coins() < requireCoinUpgrade ? StaticValue::colorNotEnoughMoney : engine::Color::White();
        }
    }
    CheckNotification();
}

// Update calls this every frame, so it works from the stored DudodLevel and does not look up the
// player data again.
void UpgradeSoldierController::OnLanguageChanges() {
    if (!textDudodLevel) return;
    DisplayText::Set(textDudodLevel.get(), LevelCaption(engine::Localization::GetTranslation(kTermLevel), DudodLevel,
                                                        engine::Localization::CurrentLanguage()));
}

bool UpgradeSoldierController::CheckTutorial() {
    auto& tutorials = GameData::playerTutorials;
    if (!tutorials || tutorials->IsCompletedStep(TutorialType::Character)) return false;
    const StaticDudodData* hero = Hero(SelectingDudodId);
    // Entry 1 is the price of going from level 1 to level 2, the step the lesson teaches.
    const int firstPrice = hero && hero->upgradeInfo.size() > 1 ? hero->upgradeInfo[1] : 0;
    if (hero == nullptr || hero->upgradeInfo.size() < 2 || Coins() < firstPrice) {
        tutorials->SetComplete(TutorialType::Character);
        return false;
    }
    if (TutorialMenuController::Exists()) TutorialMenuController::Instance()->ShowTutorial(TutorialType::Character);
    return true;
}

void UpgradeSoldierController::CheckNotification() {
    const bool points =
        GameData::playerDudodSkills && GameData::playerDudodSkills->GetUnusedSkillPoints(SelectingDudodId) > 0;
    Show(notification.get(), points);
}

// The level test comes before the refresh, so at the top level a press ends without a toast or a
// charge.
void UpgradeSoldierController::UpgradeDudod() {
    if (!Owned()) return;
    const int level = GameData::playerDudods->GetDudodLevel(SelectingDudodId);
    if (level >= TopLevel()) return;
    UpdateDudodInfomation();  // the price of the level as saved now
    // Holding exactly the price is enough to buy.
    if (Coins() < requireCoinUpgrade) {
        if (Popup* popup = Popup::Instance())
            popup->ShowToastMessage(engine::Localization::GetTranslation(kTermNotEnoughCoins), ToastLength::Normal);
        if (engine::GameObject* coin = engine::GameObject::Find("Coin"))
            if (auto* anim = coin->GetComponent<engine::ClipAnimation>()) anim->Play(anim->defaultClip);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxClick();
        return;
    }
    GameData::playerResources->ConsumeCoin(requireCoinUpgrade);
    UpgradeDudodSuccess();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_upgrade_success", 0);
}

// Expects the coins to be paid already. The level is raised first and the panel redrawn next,
// because the redraw stores the new level in DudodLevel, which both tests below compare.
void UpgradeSoldierController::UpgradeDudodSuccess() {
    GameData::playerDudods->IncreaseDudodLevel(SelectingDudodId);
    UpdateDudodInfomation();
    if (GameData::isShowingTutorial && DudodLevel == 2)
        EventDispatcher::Instance()->PostEvent(EventID::SubStepUpgradeDudodToLevel2, this);
    if (DudodLevel == kAchievementLevel) GameServices::ReportProgress(kAchievementMaxLevel, 100, [](bool) {});
}
