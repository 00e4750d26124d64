/*
 * Runs the weapon screen: tabs, a scrolling list of weapons, a preview, and the buttons that
 * equip, unlock, upgrade and refill. Opening it builds rows from the static tables joined with the
 * player's records, then SwitchTab picks the list and the selected weapon. From there
 * UpdateWeaponInformation draws the stats, and UpdatePrices fills the require... fields, which the
 * purchase handlers later charge. currentWeaponTab decides which selected id, list and collection
 * a method works on, so it has to be right before any redraw. Purchases change both the row and
 * the player's record, then redraw.
 */
#include "menus/UpgradeWeaponController.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerGrenadeData.h"
#include "data/PlayerGunData.h"
#include "data/PlayerMeleeWeaponData.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerTutorialData.h"
#include "data/ProfileManager.h"
#include "data/StaticGrenadeData.h"
#include "data/StaticGunData.h"
#include "data/StaticMeleeWeaponData.h"
#include "data/UserProfile.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/text/Localization.h"
#include "menus/CellViewWeapon.h"
#include "menus/UpgradeSoldierController.h"
#include "progression/TutorialMenuController.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(UpgradeWeaponController)

namespace {

constexpr const char* kNotEnoughCoins = "MainMenu.NotEnoughCoins";
constexpr const char* kNotEnoughGems = "MainMenu.NotEnoughGems";
constexpr const char* kNotEnoughMedals = "MainMenu.NotEnoughMedals";
constexpr const char* kGunHasMaxAmmo = "MainMenu.GunHasMaxAmmo";

// Dereferences without a test, so the player's resources must be loaded before the screen is used.
_PlayerResourcesData& Wallet() { return *GameData::playerResources; }

void Toast(const char* term) {
    if (Popup* popup = Popup::Instance())
        popup->ShowToastMessage(engine::Localization::GetTranslation(term), ToastLength::Normal);
}
void Sfx(const char* name) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(name, 0);
}
void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}
// Draws the eye to the named currency counter by playing its default clip; does nothing when the
// scene has no such object or it has no animation.
void PlayCounter(const char* name) {
    if (engine::GameObject* go = engine::GameObject::Find(name))
        if (auto* anim = go->GetComponent<engine::ClipAnimation>()) anim->Play(anim->defaultClip);
}
// A price text's holder is its parent.
void ShowHolder(engine::Text* t, bool on) {
    if (!t) return;
    // Switching the parent hides whatever else sits in the holder along with the number. A text
    // without a parent is switched itself.
    engine::Transform* parent = t->transform()->parent();
    (parent ? parent->gameObject() : t->gameObject())->SetActive(on);
}
void ShowObject(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
// The number turns to the warning colour when the player holds less than the price; holding
// exactly the price stays white.
void WritePrice(engine::Text* t, int price, int have) {
    if (!t) return;
    t->SetText(UpgradeSoldierController::GroupedNumber(static_cast<float>(price)));
    t->color = have < price ? StaticValue::colorNotEnoughMoney : engine::Color::White();
}
bool Has(const std::vector<WayToObtain>& ways, WayToObtain w) {
    return std::find(ways.begin(), ways.end(), w) != ways.end();
}
UserProfile* Profile() { return ProfileManager::UserProfile(); }

// One entry per level, so the length is the top level. A missing record gives 0, which
// UpgradeWeapon treats as nothing left to buy.
template <class Record>
int TopLevel(const Record* r) {
    return r ? static_cast<int>(r->upgradeInfo.size()) : 0;
}

}  // namespace

// Ties the names used in scene data to the members; renaming a string here breaks the link to data
// saved under the old name.
void UpgradeWeaponController::DeclareFields(engine::Fields<UpgradeWeaponController>& f) {
    using C = UpgradeWeaponController;
    f.Add("scroller", &C::scroller)
        .Add("cellViewUpgradeWeapon", &C::cellViewUpgradeWeapon)
        .Add("tabs", &C::tabs)
        .Add("previewPicture", &C::previewPicture)
        .Add("previewStage", &C::previewStage)
        .Add("previewView", &C::previewView)
        .Add("dudod", &C::dudod)
        .Add("priceBuyByCoin", &C::priceBuyByCoin)
        .Add("priceBuyByGem", &C::priceBuyByGem)
        .Add("priceBuyByMedal", &C::priceBuyByMedal)
        .Add("priceUpgrade", &C::priceUpgrade)
        .Add("priceBuyFullAmmo", &C::priceBuyFullAmmo)
        .Add("pricePerGrenade", &C::pricePerGrenade)
        .Add("remainingAmmo", &C::remainingAmmo)
        .Add("quantityGrenade", &C::quantityGrenade)
        .Add("textBattlePower", &C::textBattlePower)
        .Add("textWeaponName", &C::textWeaponName)
        .Add("btnBuyGrenade", &C::btnBuyGrenade)
        .Add("btnEquip", &C::btnEquip)
        .Add("btnGetFromDailyGift", &C::btnGetFromDailyGift)
        .Add("btnBuyByBigSalePacks", &C::btnBuyByBigSalePacks)
        .Add("btnBuyByStarterPack", &C::btnBuyByStarterPack)
        .Add("btnUnlockByCoin", &C::btnUnlockByCoin)
        .Add("btnUnlockByGem", &C::btnUnlockByGem)
        .Add("btnUnlockByMedal", &C::btnUnlockByMedal)
        .Add("btnUpgrade", &C::btnUpgrade)
        .Add("btnBuyFullAmmo", &C::btnBuyFullAmmo)
        .Add("nameStats", &C::nameStats)
        .Add("curStats", &C::curStats)
        .Add("maxStats", &C::maxStats)
        .Add("crossStats", &C::crossStats)
        .Add("gradeStats", &C::gradeStats)
        .Add("sprGrades", &C::sprGrades)
        .Add("colorStatsNormal", &C::colorStatsNormal)
        .Add("colorStatsMax", &C::colorStatsMax);
}

// Connects the screen to its sources of input. Tabs and list cells reach it through events instead
// of direct calls, and the buttons through listeners. The scroller gets this object as its data
// source here, ahead of the first reload in SwitchTab.
void UpgradeWeaponController::Awake() {
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener<CellViewWeaponData>(
        EventID::SelectWeaponCellView, [this](engine::Component*, CellViewWeaponData& d) { OnSelectWeapon(d); }, this);
    bus->RegisterListener<WeaponTab>(
        EventID::SwichTabUpgradeWeapon, [this](engine::Component*, WeaponTab& t) { OnSwitchTab(t); }, this);
    if (scroller) scroller->SetDataSource(this);
    // Buttons not assigned in the scene are skipped, so a layout may leave some out.
    auto bind = [](const engine::Ref<engine::Button>& b, std::function<void()> f) {
        if (b) b->onClick.AddListener(std::move(f));
    };
    bind(btnEquip, [this] { EquipWeapon(); });
    bind(btnUnlockByCoin, [this] { UnlockWeaponByCoin(); });
    bind(btnUnlockByGem, [this] { UnlockWeaponByGem(); });
    bind(btnUnlockByMedal, [this] { UnlockWeaponByMedal(); });
    bind(btnUpgrade, [this] { UpgradeWeapon(); });
    bind(btnBuyFullAmmo, [this] { BuyFullAmmo(); });
    bind(btnBuyGrenade, [this] { BuyGrenade(); });
}

// Creates the preview stage on first opening and keeps it for later ones: once dudod is set, the
// call returns at once. With no stage path the screen works with flat pictures, since ShowPreview
// accepts a missing figure.
void UpgradeWeaponController::MakeStage() {
    if (dudod || previewStage.path.empty()) return;
    stage_ = previewStage.Instantiate(kStagePosition);
    if (!stage_) return;
    dudod = stage_->GetComponentInChildren<DudodPreview>(true);
    if (!dudod) DebugCustom::LogError("Weapon screen: no DudodPreview in " + previewStage.path);
    // The preview view is centred on the new stage, so it shows the figure placed at
    // kStagePosition.
    if (previewView) previewView->center = stage_->transform();
}

void UpgradeWeaponController::OnDisable() {
    // With no current tab, a later SwitchTab to the same tab is not taken for a repeat.
    currentWeaponTab = WeaponTab::None;
    // Nothing of the stage runs while the screen is closed.
    if (stage_) stage_->SetActive(false);
}

// The order matters. The stage must exist before SwitchTab equips the figure, the selected ids
// must be known before the rows are built because isSelected is compared with them, and the rows
// must exist before the tab shows them.
void UpgradeWeaponController::OnEnable() {
    MakeStage();
    if (stage_) stage_->SetActive(true);
    if (UserProfile* p = Profile()) {
        SelectingGunId = static_cast<int>(p->gunNormalId);
        SelectingGrenadeId = static_cast<int>(p->grenadeId);
        SelectingMeleeWeaponId = static_cast<int>(p->meleeWeaponId);
    }
    BuildGunRows();
    BuildGrenadeRows();
    BuildMeleeRows();
    // Gives GetCellView a valid list before SwitchTab chooses one.
    currentWeaponData = &normalGunData;
    // SwitchTab ignores a switch to the current tab, so None makes the call below run in full.
    currentWeaponTab = WeaponTab::None;
    SwitchTab(WeaponTab::Rifle);  // the menu button that opened the screen has clicked already
    UpdateTabNotifications();
    CheckTutorial();
}

// Joins the gun table with the player's guns: the table decides which rows exist, the player's
// record whether a row is locked, its level and its new mark. A gun not owned gets level 0 and a
// lock. Without the table the lists end up empty.
void UpgradeWeaponController::BuildGunRows() {
    gunData.clear();
    normalGunData.clear();
    specialGunData.clear();
    if (!GameData::staticGunData) return;
    UserProfile* p = Profile();
    for (const auto& [id, g] : *GameData::staticGunData) {
        // One row object is shared by gunData and one of the two kind lists. A change made through
        // gunData therefore shows in the list on screen, with no copying back. Keep this sharing,
        // since MarkRows, OnSelectWeapon and Unlock write through gunData.
        auto row = std::make_shared<CellViewWeaponData>();
        row->id = id;
        row->weaponName = g.gunName;
        row->statsPath = g.statsPath;
        row->weaponImage = GameResourcesUtils::GetGunImage(id);
        const PlayerGunData* owned = GameData::playerGuns ? GameData::playerGuns->Find(id) : nullptr;
        row->isLock = owned == nullptr;
        row->level = owned ? owned->level : 0;
        row->isNew = owned && owned->isNew;
        row->isSelected = id == SelectingGunId;
        // Normal and special guns have separate slots in the profile, so a gun is compared with
        // the slot of its own kind.
        row->isEquipped =
            p && id == (g.isSpecialGun ? static_cast<int>(p->gunSpecialId) : static_cast<int>(p->gunNormalId));
        (g.isSpecialGun ? specialGunData : normalGunData).push_back(row);
        gunData.push_back(row);
    }
}

// Same join as for guns, but grenades have a single list and a single equipped slot.
void UpgradeWeaponController::BuildGrenadeRows() {
    grenadeData.clear();
    if (!GameData::staticGrenadeData) return;
    UserProfile* p = Profile();
    for (const auto& [id, g] : *GameData::staticGrenadeData) {
        auto row = std::make_shared<CellViewWeaponData>();
        row->id = id;
        row->weaponName = g.grenadeName;
        row->statsPath = g.statsPath;
        row->weaponImage = GameResourcesUtils::GetGrenadeImage(id);
        const PlayerGrenadeData* owned = GameData::playerGrenades ? GameData::playerGrenades->Find(id) : nullptr;
        row->isLock = owned == nullptr;
        row->level = owned ? owned->level : 0;
        row->isNew = owned && owned->isNew;
        row->isSelected = id == SelectingGrenadeId;
        // Without a profile no row is marked as equipped.
        row->isEquipped = p && id == static_cast<int>(p->grenadeId);
        grenadeData.push_back(row);
    }
}

// Same join again for melee weapons. The old rows are dropped first, so a pointer got earlier from
// GetMeleeWeaponData must not be kept across this call.
void UpgradeWeaponController::BuildMeleeRows() {
    meleeWeaponData.clear();
    if (!GameData::staticMeleeWeaponData) return;
    UserProfile* p = Profile();
    for (const auto& [id, m] : *GameData::staticMeleeWeaponData) {
        auto row = std::make_shared<CellViewWeaponData>();
        row->id = id;
        row->weaponName = m.weaponName;
        row->statsPath = m.statsPath;
        row->weaponImage = GameResourcesUtils::GetMeleeWeaponImage(id);
        const PlayerMeleeWeaponData* owned =
            GameData::playerMeleeWeapons ? GameData::playerMeleeWeapons->Find(id) : nullptr;
        row->isLock = owned == nullptr;
        row->level = owned ? owned->level : 0;
        row->isNew = owned && owned->isNew;
        row->isSelected = id == SelectingMeleeWeaponId;
        row->isEquipped = p && id == static_cast<int>(p->meleeWeaponId);
        meleeWeaponData.push_back(row);
    }
}

// Called by the scroller for a visible position. The index counts in the list currentWeaponData
// points to, so the same number means different weapons on different tabs.
engine::ScrollCell* UpgradeWeaponController::GetCellView(engine::ScrollList& list, int dataIndex, int) {
    auto* cell = dynamic_cast<CellViewWeapon*>(list.GetCellView(cellViewUpgradeWeapon));
    // A cell asked for outside the list is returned without data, and a template of another type
    // gives null.
    if (cell == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(currentWeaponData->size())) return cell;
    const auto& row = (*currentWeaponData)[static_cast<size_t>(dataIndex)];
    cell->gameObject()->name = row->weaponName;
    cell->SetData(row);
    return cell;
}

// Keeps a pointer to the member list, not a copy. Rebuilding clears and refills the same vector,
// so the pointer stays valid.
void UpgradeWeaponController::ShowRows(Rows& rows) { currentWeaponData = &rows; }

// isSelected of the shown kind's rows follows its selected id.
void UpgradeWeaponController::MarkRows() {
    auto mark = [](Rows& rows, int id) {
        for (auto& r : rows) r->isSelected = r->id == id;
    };
    // Marking all of gunData covers both gun tabs, as their lists share the same row objects.
    if (IsGunTab()) mark(gunData, SelectingGunId);
    if (currentWeaponTab == WeaponTab::Grenade) mark(grenadeData, SelectingGrenadeId);
    if (currentWeaponTab == WeaponTab::MeleeWeapon) mark(meleeWeaponData, SelectingMeleeWeaponId);
}

// The way in for a pressed tab. The click sounds even when the tab is already open, while
// SwitchTab by itself is silent for use from OnEnable.
void UpgradeWeaponController::OnSwitchTab(WeaponTab tab) {
    Click();
    SwitchTab(tab);
}

// Moves the screen to another kind of weapon. The selection goes back to the equipped weapon of
// that kind, so a weapon merely looked at earlier is forgotten. Then the rows, preview, tab
// highlights, list and details are redone in that order.
void UpgradeWeaponController::SwitchTab(WeaponTab tab) {
    if (tab == currentWeaponTab) return;
    UserProfile* p = Profile();
    switch (tab) {
        case WeaponTab::Rifle:
            SelectingGunId = p ? static_cast<int>(p->gunNormalId) : 0;
            ShowRows(normalGunData);
            break;
        case WeaponTab::Special: {
            const int special = p ? static_cast<int>(p->gunSpecialId) : -1;
            // A slot value of -1 means no special gun is equipped; gun 100 is then selected so
            // that the panel has something to describe.
            SelectingGunId = special == -1 ? 100 : special;
            ShowRows(specialGunData);
            // Lets the tutorial move on. The event is posted before currentWeaponTab changes.
            if (GameData::isShowingTutorial)
                EventDispatcher::Instance()->PostEvent(EventID::SubStepSwitchSpecialTab, this);
            break;
        }
        case WeaponTab::Grenade:
            // Without a profile a fixed id takes the place of the equipped one, here and for melee
            // weapons.
            SelectingGrenadeId = p ? static_cast<int>(p->grenadeId) : 500;
            ShowRows(grenadeData);
            break;
        case WeaponTab::MeleeWeapon:
            SelectingMeleeWeaponId = p ? static_cast<int>(p->meleeWeaponId) : 600;
            ShowRows(meleeWeaponData);
            break;
        default: return;
    }
    // Must come before the calls below: they all look at currentWeaponTab to choose the selected
    // id or the highlight.
    currentWeaponTab = tab;
    MarkRows();
    ShowPreview();
    // The tabs are listed in the order of the enum, whose value 0 is not a tab: tabs[0] lights up
    // for value 1, tabs[1] for value 2. Reordering either side would light the wrong tab.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->Highlight(static_cast<int>(currentWeaponTab) == static_cast<int>(i) + 1);
    if (scroller) scroller->ReloadData(0);
    UpdateWeaponInformation();
}

// Handles a pressed row: first its new mark is cleared, then the selection moves. A locked weapon
// can be selected too, which is how its unlock prices come up.
void UpgradeWeaponController::OnSelectWeapon(const CellViewWeaponData& d) {
    Click();
    // Clears the mark in both places that hold it, the player's record and the row, so the tab's
    // dot and the cell agree. A weapon not owned has no record and is left alone.
    auto clearNew = [&](auto& collection, Rows& rows) {
        if (!collection) return;
        auto* owned = collection->Find(d.id);
        if (owned == nullptr || !owned->isNew) return;
        collection->SetNew(d.id, false);
        for (auto& r : rows)
            if (r->id == d.id && r->isNew) {
                r->isNew = false;
                break;
            }
    };
    if (IsGunTab()) clearNew(GameData::playerGuns, gunData);
    if (currentWeaponTab == WeaponTab::Grenade) clearNew(GameData::playerGrenades, grenadeData);
    if (currentWeaponTab == WeaponTab::MeleeWeapon) clearNew(GameData::playerMeleeWeapons, meleeWeaponData);
    // Runs after the marks are cleared, and before the early return below, so pressing the weapon
    // already selected still updates the dots.
    UpdateTabNotifications();
    // Points at the selected id of the current kind, so one comparison and one assignment serve
    // all the tabs. It is null when no tab is open.
    int* selected = IsGunTab()                                   ? &SelectingGunId
                    : currentWeaponTab == WeaponTab::Grenade     ? &SelectingGrenadeId
                    : currentWeaponTab == WeaponTab::MeleeWeapon ? &SelectingMeleeWeaponId
                                                                 : nullptr;
    if (selected == nullptr || *selected == d.id) return;
    *selected = d.id;
    MarkRows();
    ShowPreview();
    Redraw();
}

// For changes inside existing rows. A change of list needs the scroller's ReloadData instead, as
// SwitchTab and Refresh do.
void UpgradeWeaponController::Redraw() {
    if (scroller) scroller->RefreshActiveCellViews();
    UpdateWeaponInformation();
}

// Gives the row behind the current selection, or null when no tab is open or the id is not in the
// tables. The list owns the row, so the pointer is good until the rows are next rebuilt.
CellViewWeaponData* UpgradeWeaponController::SelectedRow() {
    if (IsGunTab()) return GetGunData(SelectingGunId);
    if (currentWeaponTab == WeaponTab::Grenade) return GetGrenadeData(SelectingGrenadeId);
    if (currentWeaponTab == WeaponTab::MeleeWeapon) return GetMeleeWeaponData(SelectingMeleeWeaponId);
    return nullptr;
}

// Searches the combined gun list, so it finds normal and special guns alike whichever gun tab is
// open.
CellViewWeaponData* UpgradeWeaponController::GetGunData(int id) {
    for (auto& r : gunData)
        if (r->id == id) return r.get();
    return nullptr;
}

CellViewWeaponData* UpgradeWeaponController::GetGrenadeData(int id) {
    for (auto& r : grenadeData)
        if (r->id == id) return r.get();
    return nullptr;
}

CellViewWeaponData* UpgradeWeaponController::GetMeleeWeaponData(int id) {
    for (auto& r : meleeWeaponData)
        if (r->id == id) return r.get();
    return nullptr;
}

void UpgradeWeaponController::ShowPreview() {
    // The figure equips the selection; a weapon without a preview template
    // leaves it empty-handed (said once by the figure) and the frame falls
    // back to the weapon's picture.
    previewLive_ = false;
    // The figure is asked to equip the weapon and then checked: a weapon pointer still null
    // afterwards means there is no model to show, and previewLive_ stays false.
    if (dudod) {
        if (IsGunTab()) {
            dudod->EquipGun(SelectingGunId);
            previewLive_ = dudod->gun != nullptr;
        } else if (currentWeaponTab == WeaponTab::Grenade) {
            dudod->EquipGrenade(SelectingGrenadeId);
            previewLive_ = dudod->grenade != nullptr;
        } else if (currentWeaponTab == WeaponTab::MeleeWeapon) {
            dudod->EquipMeleeWeapon(SelectingMeleeWeaponId);
            previewLive_ = dudod->meleeWeapon != nullptr;
        }
    }
    if (previewView) previewView->gameObject()->SetActive(previewLive_);
    if (!previewPicture) return;
    engine::SpritePtr s;
    // With a live model the picture stays null, and the last line then hides its object. View and
    // picture are thus not shown together.
    if (!previewLive_) {
        if (IsGunTab()) s = GameResourcesUtils::GetGunImage(SelectingGunId);
        if (currentWeaponTab == WeaponTab::Grenade) s = GameResourcesUtils::GetGrenadeImage(SelectingGrenadeId);
        if (currentWeaponTab == WeaponTab::MeleeWeapon)
            s = GameResourcesUtils::GetMeleeWeaponImage(SelectingMeleeWeaponId);
    }
    previewPicture->sprite = s;
    previewPicture->gameObject()->SetActive(s != nullptr);
}

// Writes the selected id into the profile slot of the current kind and marks the rows to match.
// UpdatePrices shows the button for unlocked weapons that are not yet equipped.
void UpgradeWeaponController::EquipWeapon() {
    UserProfile* p = Profile();
    if (p != nullptr) {
        if (IsGunTab()) {
            (currentWeaponTab == WeaponTab::Special ? p->gunSpecialId : p->gunNormalId).Set(SelectingGunId);
            // Both gun slots count here, so equipping a special gun keeps the mark on the equipped
            // normal gun.
            for (auto& r : gunData)
                r->isEquipped = r->id == static_cast<int>(p->gunNormalId) || r->id == static_cast<int>(p->gunSpecialId);
        } else if (currentWeaponTab == WeaponTab::Grenade) {
            p->grenadeId.Set(SelectingGrenadeId);
            for (auto& r : grenadeData) r->isEquipped = r->id == SelectingGrenadeId;
        } else if (currentWeaponTab == WeaponTab::MeleeWeapon) {
            p->meleeWeaponId.Set(SelectingMeleeWeaponId);
            for (auto& r : meleeWeaponData) r->isEquipped = r->id == SelectingMeleeWeaponId;
        }
        if (currentWeaponTab != WeaponTab::None) Redraw();
    }
    Sfx("sfx_equip_weapon");
}

// Hands over the selected weapon and equips it at once. It charges nothing; the three callers
// check the price and pay first. The row is changed in place, so the list needs no rebuild, and
// the closing redraw replaces the unlock prices with the upgrade price.
void UpgradeWeaponController::Unlock() {
    UserProfile* p = Profile();
    CellViewWeaponData* row = SelectedRow();
    if (p == nullptr || row == nullptr) return;
    row->level = 1;
    row->isLock = false;
    if (IsGunTab()) {
        (currentWeaponTab == WeaponTab::Special ? p->gunSpecialId : p->gunNormalId).Set(SelectingGunId);
        GameData::playerGuns->ReceiveNewGun(SelectingGunId);
        for (auto& r : gunData) {
            r->isEquipped = r->id == static_cast<int>(p->gunNormalId) || r->id == static_cast<int>(p->gunSpecialId);
            r->isSelected = r->id == SelectingGunId;
        }
    } else if (currentWeaponTab == WeaponTab::Grenade) {
        p->grenadeId.Set(SelectingGrenadeId);
        // Unlocking a grenade gives one piece. Later pieces come through the same call in
        // BuyGrenade.
        GameData::playerGrenades->Receive(SelectingGrenadeId, 1);
        for (auto& r : grenadeData) r->isEquipped = r->isSelected = r->id == SelectingGrenadeId;
    } else if (currentWeaponTab == WeaponTab::MeleeWeapon) {
        p->meleeWeaponId.Set(SelectingMeleeWeaponId);
        GameData::playerMeleeWeapons->ReceiveNewMeleeWeapon(SelectingMeleeWeaponId);
        for (auto& r : meleeWeaponData) r->isEquipped = r->isSelected = r->id == SelectingMeleeWeaponId;
    }
    Redraw();
}

void UpgradeWeaponController::UnlockWeaponByCoin() {
    // UpdatePrices sets this price above zero just for a locked row that is sold for coins. After
    // a purchase the redraw returns it to 0, so a second press stops here.
    if (requireCoinBuyWeapon <= 0 || SelectedRow() == nullptr || !SelectedRow()->isLock) return;
    if (Wallet().coin < requireCoinBuyWeapon) {
        Toast(kNotEnoughCoins);
        PlayCounter("Coin");
        Click();
        return;
    }
    // Paid before Unlock, because its redraw colours the next price by what is left in the wallet.
    Wallet().ConsumeCoin(requireCoinBuyWeapon);
    Unlock();
    Sfx("sfx_purchase_success");
}

// Works like the coin unlock, with the gem price and gem balance. A weapon may carry several
// prices, and paying one of them is enough.
void UpgradeWeaponController::UnlockWeaponByGem() {
    if (requireGemBuyWeapon <= 0 || SelectedRow() == nullptr || !SelectedRow()->isLock) return;
    if (Wallet().gem < requireGemBuyWeapon) {
        Toast(kNotEnoughGems);
        PlayCounter("Gem");
        Click();
        return;
    }
    Wallet().ConsumeGem(requireGemBuyWeapon);
    Unlock();
    Sfx("sfx_purchase_success");
}

// Every kind can be bought with medals when its table gives a medal price, so
// a shown medal price always has a working button.
void UpgradeWeaponController::UnlockWeaponByMedal() {
    if (requireMedalBuyWeapon <= 0 || SelectedRow() == nullptr || !SelectedRow()->isLock) return;
    if (Wallet().medal < requireMedalBuyWeapon) {
        // Short of medals, the player gets just the message and the click; no counter is animated
        // as for coins and gems.
        Toast(kNotEnoughMedals);
        Click();
        return;
    }
    Wallet().ConsumeMedal(requireMedalBuyWeapon);
    Unlock();
    Sfx("sfx_purchase_success");
}

// Raises the selected weapon by one level for requireCoinUpgrade, the price last worked out by
// UpdatePrices. That price is 0 for locked weapons and at the top level, so the first test turns
// those away.
void UpgradeWeaponController::UpgradeWeapon() {
    CellViewWeaponData* row = SelectedRow();
    if (row == nullptr || row->isLock || requireCoinUpgrade <= 0) return;
    if (Wallet().coin < requireCoinUpgrade) {
        Toast(kNotEnoughCoins);
        PlayCounter("Coin");
        Click();
        return;
    }
    int top = 0;
    // The length of the price list is the top level: with 5 entries a weapon at level 4 can still
    // rise to 5, and one at level 5 cannot. This is settled before any coins are taken.
    if (IsGunTab()) top = TopLevel(GameData::staticGunData->GetData(row->id));
    if (currentWeaponTab == WeaponTab::Grenade) top = TopLevel(GameData::staticGrenadeData->GetData(row->id));
    if (currentWeaponTab == WeaponTab::MeleeWeapon) top = TopLevel(GameData::staticMeleeWeaponData->GetData(row->id));
    if (row->level >= top) return;  // at the top level: nothing to buy
    Wallet().ConsumeCoin(requireCoinUpgrade);
    // The row's copy of the level has to follow the player's record changed below, because the
    // stats and prices are drawn from the row.
    row->level = std::min(row->level + 1, top);
    if (IsGunTab()) {
        GameData::playerGuns->IncreaseGunLevel(row->id);
        // Set for guns alone, and before the redraw, so the refreshed cell can see it.
        row->isUpgrading = true;
    } else if (currentWeaponTab == WeaponTab::Grenade) {
        GameData::playerGrenades->IncreaseGrenadeLevel(row->id);
    } else if (GameData::playerMeleeWeapons->Find(row->id) != nullptr) {
        GameData::playerMeleeWeapons->IncreaseMeleeWeaponLevel(row->id);
    } else {
        DebugCustom::Log("[UpgradeMeleeWeaponSuccess] Key not found=" + std::to_string(row->id));
    }
    // Comes after both levels are raised, so the panel shows the new stats and requireCoinUpgrade
    // already holds the following level's price.
    Redraw();
    // The lesson has the player raise gun 0 twice, and reaching level 2 and level 3 are separate
    // steps. Other guns and higher levels post nothing.
    if (IsGunTab() && GameData::isShowingTutorial && SelectingGunId == 0) {
        const int level = GameData::playerGuns->GetGunLevel(0);
        if (level == 2)
            EventDispatcher::Instance()->PostEvent(EventID::SubStepUpgradeUziTolevel2, this);
        else if (level == 3)
            EventDispatcher::Instance()->PostEvent(EventID::SubStepUpgradeUziTolevel3, this);
    }
    Sfx("sfx_upgrade_success");
}

// Fills the selected special gun to its full ammo for a price covering the missing rounds.
// UpdatePrices works out that price, so it must have run for this selection.
void UpgradeWeaponController::BuyFullAmmo() {
    if (currentWeaponTab != WeaponTab::Special) return;
    if (Wallet().coin < requireCoinBuyFullAmmo) {
        Toast(kNotEnoughCoins);
        PlayCounter("Coin");
        Click();
        return;
    }
    // A price of 0 passes the coin test above even with an empty wallet, so a full gun gets its
    // own message here.
    if (requireCoinBuyFullAmmo <= 0) {
        Toast(kGunHasMaxAmmo);
        Click();
        return;
    }
    // The record and the stats are both looked up before paying, so a failed lookup costs nothing.
    const PlayerGunData* owned = GameData::playerGuns->Find(SelectingGunId);
    if (owned == nullptr) return;
    auto stats = GameData::staticGunData->GetBaseStats(SelectingGunId, owned->level);
    if (!stats) return;
    Wallet().ConsumeCoin(requireCoinBuyFullAmmo);
    GameData::playerGuns->SetGunAmmo(SelectingGunId, stats->Ammo());
    // The price and texts are set by hand in place of a full redraw. With the price at 0, another
    // press ends in the message that the gun is full.
    requireCoinBuyFullAmmo = 0;
    if (priceBuyFullAmmo) priceBuyFullAmmo->SetText("0");
    if (remainingAmmo) {
        remainingAmmo->SetText(std::to_string(stats->Ammo()) + "/" + std::to_string(stats->Ammo()));
        remainingAmmo->color = engine::Color::White();
    }
    Sfx("sfx_purchase_success");
    EventDispatcher::Instance()->PostEvent(EventID::BuyAmmo, this);
}

// Buys a single grenade of the selected kind. It must already be owned: the record is checked
// before the coins are taken, and the first one comes from Unlock.
void UpgradeWeaponController::BuyGrenade() {
    if (currentWeaponTab != WeaponTab::Grenade) return;
    if (Wallet().coin < requireCoinBuyPerGrenade) {
        Toast(kNotEnoughCoins);
        PlayCounter("Coin");
        Click();
        return;
    }
    if (GameData::playerGrenades->Find(SelectingGrenadeId) == nullptr) {
        DebugCustom::Log("[BuyGrenadeSuccess] Key not found=" + std::to_string(SelectingGrenadeId));
        return;
    }
    Wallet().ConsumeCoin(requireCoinBuyPerGrenade);
    GameData::playerGrenades->Receive(SelectingGrenadeId, 1);
    // Read again after Receive, so the text shows the total including the new piece.
    const int q = GameData::playerGrenades->Find(SelectingGrenadeId)->quantity;
    if (quantityGrenade) {
        quantityGrenade->SetText(UpgradeSoldierController::GroupedNumber(static_cast<float>(q)));
        quantityGrenade->color = q <= 0 ? StaticValue::colorNotEnoughMoney : engine::Color::White();
    }
    Sfx("sfx_purchase_success");
    EventDispatcher::Instance()->PostEvent(EventID::BuyGrenade, this);
}

// Brings an open screen up to date after the player's data changed elsewhere. A closed one is
// skipped, since OnEnable rebuilds everything on opening. The tab and selected ids are kept, and
// the rebuilt rows take their selected mark from those ids.
void UpgradeWeaponController::Refresh() {
    if (!gameObject()->activeInHierarchy()) return;
    BuildGunRows();
    BuildGrenadeRows();
    BuildMeleeRows();
    // Chooses the list directly, because SwitchTab would return at once for the tab already open.
    switch (currentWeaponTab) {
        case WeaponTab::Rifle: ShowRows(normalGunData); break;
        case WeaponTab::Special: ShowRows(specialGunData); break;
        case WeaponTab::Grenade: ShowRows(grenadeData); break;
        case WeaponTab::MeleeWeapon: ShowRows(meleeWeaponData); break;
        default: break;
    }
    if (scroller) scroller->ReloadData(0);
    UpdateWeaponInformation();
    UpdateTabNotifications();
}

void UpgradeWeaponController::UpdateTabNotifications() {
    for (auto& t : tabs)
        if (t) t->UpdateNotification();
}

// Starts the weapon lesson if the player can really follow it, and otherwise marks it complete so
// that it is not tried again. Returns true when the lesson should run.
bool UpgradeWeaponController::CheckTutorial() {
    auto& steps = GameData::playerTutorials;
    if (!steps || steps->IsCompletedStep(TutorialType::Weapon)) return false;
    const StaticGunData* uzi = GameData::staticGunData ? GameData::staticGunData->Find(0) : nullptr;
    // The lesson needs gun 0 owned at level 1 with at least three levels, gun 107 not yet owned,
    // and coins for both upgrades. Entries 1 and 2 are the prices of levels 2 and 3: at 100 and
    // 200 the player needs 300. The size test comes first so that those entries exist when read.
    const bool followable = uzi && uzi->upgradeInfo.size() >= 3 && GameData::playerGuns &&
                            GameData::playerGuns->Find(0) && GameData::playerGuns->GetGunLevel(0) == 1 &&
                            GameData::playerGuns->Find(107) == nullptr &&
                            Wallet().coin >= uzi->upgradeInfo[1] + uzi->upgradeInfo[2];
    if (!followable) {
        steps->SetComplete(TutorialType::Weapon);
        return false;
    }
    if (TutorialMenuController::Exists()) TutorialMenuController::Instance()->ShowTutorial(TutorialType::Weapon);
    return true;
}

namespace {
// What a kind's layout shows: the row names (an empty term leaves the row
// without one), which rows compare with the top level, and the two holders.
struct StatsLayout {
    // The four positions match the four stats rows on screen and the rows of
    // WeaponStatsRows::Information.
    std::array<const char*, 4> names;
    std::array<bool, 4> cross;
    bool buyGrenade;
    bool ammo;
};
// Ammo is on for guns in general; UpdatePrices hides it again for normal guns and for locked ones.
constexpr StatsLayout kGunLayout{{WeaponStatsRows::kTermDamage, WeaponStatsRows::kTermFireRate,
                                  WeaponStatsRows::kTermCritRate, WeaponStatsRows::kTermCritDamage},
                                 {true, false, false, false},
                                 false,
                                 true};
// Grenades have three named rows; the fourth has an empty term and no comparison.
constexpr StatsLayout kGrenadeLayout{
    {WeaponStatsRows::kTermDamage, WeaponStatsRows::kTermFireRate, WeaponStatsRows::kTermCritRate, ""},
    {true, true, true, false},
    true,
    false};
constexpr StatsLayout kMeleeLayout{{WeaponStatsRows::kTermDamage, WeaponStatsRows::kTermFireRate,
                                    WeaponStatsRows::kTermCritRate, WeaponStatsRows::kTermCritDamage},
                                   {true, false, false, false},
                                   false,
                                   false};
}  // namespace

void UpgradeWeaponController::UpdateGunLayout() { ApplyLayout(kGunLayout); }
void UpgradeWeaponController::UpdateGrenadeLayout() { ApplyLayout(kGrenadeLayout); }
void UpgradeWeaponController::UpdateMeleeWeaponLayout() { ApplyLayout(kMeleeLayout); }

// Sets up the parts that depend on the kind of weapon and not on the weapon chosen. It runs before
// ApplyStats and UpdatePrices, which may then hide or show the same holders for the particular
// weapon.
template <class Layout>
void UpgradeWeaponController::ApplyLayout(const Layout& layout) {
    // Gives null past the end, so a scene with fewer than four entries in a list simply leaves
    // those rows out.
    auto at = [](auto& v, size_t i) { return i < v.size() ? v[i].get() : nullptr; };
    for (size_t k = 0; k < 4; ++k) {
        const std::string term = layout.names[k];
        if (engine::Text* name = at(nameStats, k))
            DisplayText::Set(name, term.empty() ? "" : engine::Localization::GetTranslation(term));
        if (engine::GameObject* cross = at(crossStats, k)) cross->SetActive(layout.cross[k]);
    }
    ShowObject(btnBuyGrenade.get(), layout.buyGrenade);
    ShowHolder(remainingAmmo.get(), layout.ammo);
}

// Writes computed stats into the four rows. The layout decides what the rows are called; info
// decides their values and whether they are seen. When info is not valid, the rows, grades,
// grenade button and ammo holder are hidden.
void UpgradeWeaponController::ApplyStats(const WeaponStatsRows::Information& info) {
    for (size_t k = 0; k < 4; ++k) {
        const auto& row = info.rows[k];
        auto at = [](auto& v, size_t i) { return i < v.size() ? v[i].get() : nullptr; };
        if (engine::Text* name = at(nameStats, k)) {
            engine::Transform* parent = name->transform()->parent();
            // The parent of the name text holds the row, so switching it hides name, values and
            // grade together.
            if (parent) parent->gameObject()->SetActive(info.valid && row.shown);
        }
        if (engine::Text* cur = at(curStats, k)) {
            cur->SetText(row.current);
            cur->color = row.currentAtMax ? colorStatsMax : colorStatsNormal;
        }
        if (engine::Text* max = at(maxStats, k)) max->SetText(row.highest);
        if (engine::Image* grade = at(gradeStats, k)) {
            // As an unsigned index a negative grade would become huge, so one test covers both
            // ends of the range. A grade without a picture hides its image.
            const auto g = static_cast<size_t>(row.grade);
            grade->sprite = g < sprGrades.size() ? sprGrades[g] : nullptr;
            grade->gameObject()->SetActive(info.valid && row.shown && grade->sprite != nullptr);
            if (grade->sprite) grade->SetNativeSize();
        }
    }
    if (textBattlePower) textBattlePower->SetText(info.battlePower);
    if (!info.valid) {
        ShowObject(btnBuyGrenade.get(), false);
        ShowHolder(remainingAmmo.get(), false);
    }
}

// Redraws the details of the selected weapon in three steps: layout, stats, prices. Later steps
// refine what earlier ones switched on, so their order must stay. With no tab open or no table, it
// stops after the name.
void UpgradeWeaponController::UpdateWeaponInformation() {
    CellViewWeaponData* row = SelectedRow();
    if (textWeaponName)
        DisplayText::Set(
            textWeaponName.get(),
            row ? CellViewWeapon::DisplayName(row->weaponName, engine::Localization::CurrentLanguage()) : "");
    WeaponStatsRows::Information info;
    if (IsGunTab() && GameData::staticGunData) {
        UpdateGunLayout();
        // A selection without a row is described at level 0, the same level a locked weapon has.
        info = WeaponStatsRows::ForGun(*GameData::staticGunData, SelectingGunId, row ? row->level : 0);
    } else if (currentWeaponTab == WeaponTab::Grenade && GameData::staticGrenadeData) {
        UpdateGrenadeLayout();
        info = WeaponStatsRows::ForGrenade(*GameData::staticGrenadeData, SelectingGrenadeId, row ? row->level : 0);
    } else if (currentWeaponTab == WeaponTab::MeleeWeapon && GameData::staticMeleeWeaponData) {
        UpdateMeleeWeaponLayout();
        info = WeaponStatsRows::ForMeleeWeapon(*GameData::staticMeleeWeaponData, SelectingMeleeWeaponId,
                                               row ? row->level : 0);
    } else {
        return;
    }
    ApplyStats(info);
    UpdatePrices();
}

// Decides which buttons and prices the selected weapon gets and stores the amounts the purchase
// handlers charge. The first part gathers the facts from the table of the current kind; the rest
// is shared and splits into unknown, owned and locked weapons.
void UpgradeWeaponController::UpdatePrices() {
    CellViewWeaponData* row = SelectedRow();
    UserProfile* p = Profile();
    // These point into the static tables and stay null when the weapon is not found there, which
    // is what the test for an unknown row relies on.
    const std::vector<int>* prices = nullptr;
    const std::vector<WayToObtain>* ways = nullptr;
    int coinUnlock = 0, gemUnlock = 0, medalUnlock = 0;
    bool equipped = false;
    const StaticGunData* gun = nullptr;
    const StaticGrenadeData* grenade = nullptr;
    if (row != nullptr && IsGunTab()) {
        gun = GameData::staticGunData->Find(row->id);
        // Either slot counts, whichever gun tab is open.
        equipped = p && (row->id == static_cast<int>(p->gunNormalId) || row->id == static_cast<int>(p->gunSpecialId));
        if (gun)
            prices = &gun->upgradeInfo, ways = &gun->otherWayObtain, coinUnlock = gun->coinUnlock,
            gemUnlock = gun->gemUnlock, medalUnlock = gun->medalUnlock;
    } else if (row != nullptr && currentWeaponTab == WeaponTab::Grenade) {
        grenade = GameData::staticGrenadeData->Find(row->id);
        equipped = p && row->id == static_cast<int>(p->grenadeId);
        if (grenade)
            prices = &grenade->upgradeInfo, ways = &grenade->otherWayObtain, coinUnlock = grenade->coinUnlock,
            gemUnlock = grenade->gemUnlock, medalUnlock = grenade->medalUnlock;
    } else if (row != nullptr && currentWeaponTab == WeaponTab::MeleeWeapon) {
        const StaticMeleeWeaponData* m = GameData::staticMeleeWeaponData->Find(row->id);
        equipped = p && row->id == static_cast<int>(p->meleeWeaponId);
        if (m)
            prices = &m->upgradeInfo, ways = &m->otherWayObtain, coinUnlock = m->coinUnlock, gemUnlock = m->gemUnlock,
            medalUnlock = m->medalUnlock;
    }
    // Cleared first, so a price from the previous weapon cannot be charged for this one. The
    // branches below set just those that apply.
    requireCoinBuyWeapon = requireGemBuyWeapon = requireMedalBuyWeapon = requireCoinUpgrade = 0;
    requireCoinBuyFullAmmo = requireCoinBuyPerGrenade = 0;
    if (prices == nullptr) {  // a row the tables do not know: nothing to buy
        for (engine::Text* t : {priceBuyByCoin.get(), priceBuyByGem.get(), priceBuyByMedal.get(), priceUpgrade.get()})
            ShowHolder(t, false);
        ShowObject(btnEquip.get(), false);
        return;
    }
    const int top = static_cast<int>(prices->size());
    // From here on this level, and not the row's own, picks the upgrade price and the ammo stats.
    const int n = WeaponStatsRows::ShownLevel(row->level, top);
    const auto& wallet = Wallet();
    if (!row->isLock) {
        // An owned weapon is no longer for sale, so the unlock prices and the other ways to get it
        // disappear.
        for (engine::Text* t : {priceBuyByCoin.get(), priceBuyByGem.get(), priceBuyByMedal.get()}) ShowHolder(t, false);
        for (engine::Button* b : {btnGetFromDailyGift.get(), btnBuyByBigSalePacks.get(), btnBuyByStarterPack.get()})
            ShowObject(b, false);
        // At the top level no price is read past the end of the list: the holder hides.
        const bool canUpgrade = n < top;
        ShowHolder(priceUpgrade.get(), canUpgrade);
        if (canUpgrade) {
            // The entry at index n is the price of level n + 1, as entry 0 stands for level 1.
            // With 5 entries, level 4 reads the last one, and at level 5 the test above keeps the
            // read from happening.
            requireCoinUpgrade = (*prices)[static_cast<size_t>(n)];
            WritePrice(priceUpgrade.get(), requireCoinUpgrade, wallet.coin);
        }
        ShowObject(btnEquip.get(), !equipped);
        if (gun && gun->isSpecialGun) {
            ShowHolder(remainingAmmo.get(), true);
            auto stats = GameData::staticGunData->GetBaseStats(row->id, n);
            const PlayerGunData* owned = GameData::playerGuns->Find(row->id);
            const int full = stats ? stats->Ammo() : 0;
            // Keeps the shown ammo between 0 and full, so the refill price below cannot come from
            // a negative shortage: 250 saved rounds with room for 200 count as 200. Missing stats
            // give 0 of 0 and a price of 0.
            const int a = std::clamp(owned ? owned->ammo : 0, 0, full);
            if (remainingAmmo) {
                remainingAmmo->SetText(std::to_string(a) + "/" + std::to_string(full));
                // The warning colour starts at a tenth of the full load: 20 of 200 has it, 21 does
                // not. Testing full first avoids dividing by zero.
                remainingAmmo->color = full > 0 && static_cast<float>(a) / static_cast<float>(full) <= 0.1f
                                           ? StaticValue::colorNotEnoughMoney
                                           : engine::Color::White();
            }
            // Just the missing rounds are paid for: at 3 coins a round, 50 left of 200 costs 3 *
            // 150 = 450.
            requireCoinBuyFullAmmo = gun->ammoPrice * (full - a);
            WritePrice(priceBuyFullAmmo.get(), requireCoinBuyFullAmmo, wallet.coin);
        } else if (gun) {
            // The gun layout switched the holder on; a normal gun has no ammo to buy.
            ShowHolder(remainingAmmo.get(), false);
        }
        if (grenade) {
            ShowObject(btnBuyGrenade.get(), true);
            const PlayerGrenadeData* owned = GameData::playerGrenades->Find(row->id);
            const int q = owned ? owned->quantity : 0;
            if (quantityGrenade) {
                quantityGrenade->SetText(UpgradeSoldierController::GroupedNumber(static_cast<float>(q)));
                quantityGrenade->color = q <= 0 ? StaticValue::colorNotEnoughMoney : engine::Color::White();
            }
            requireCoinBuyPerGrenade = grenade->pricePerUnit;
            WritePrice(pricePerGrenade.get(), requireCoinBuyPerGrenade, wallet.coin);
            // Stays pressable without enough coins, as BuyGrenade answers that case with a
            // message.
            if (btnBuyGrenade) btnBuyGrenade->interactable = true;
        }
        return;
    }
    // From here on the weapon is locked: it can be bought, but not upgraded, equipped or refilled.
    ShowHolder(priceUpgrade.get(), false);
    ShowObject(btnEquip.get(), false);
    if (gun)
        ShowHolder(remainingAmmo.get(), false);
    else
        ShowObject(btnBuyGrenade.get(), false);
    // The currencies are independent, so a weapon priced in both coins and gems shows two buttons,
    // and one with no price shows none.
    ShowHolder(priceBuyByCoin.get(), coinUnlock > 0);
    ShowHolder(priceBuyByGem.get(), gemUnlock > 0);
    ShowHolder(priceBuyByMedal.get(), medalUnlock > 0);
    WritePrice(priceBuyByCoin.get(), coinUnlock, wallet.coin);
    WritePrice(priceBuyByGem.get(), gemUnlock, wallet.gem);
    WritePrice(priceBuyByMedal.get(), medalUnlock, wallet.medal);
    // These amounts arm the unlock handlers; a currency left at 0 makes its handler return at
    // once.
    requireCoinBuyWeapon = coinUnlock;
    requireGemBuyWeapon = gemUnlock;
    requireMedalBuyWeapon = medalUnlock;
    // The table's other ways to obtain the weapon each bring up their own button, beside any
    // prices.
    ShowObject(btnGetFromDailyGift.get(), Has(*ways, WayToObtain::DailyQuest));
    ShowObject(btnBuyByBigSalePacks.get(), Has(*ways, WayToObtain::BigSalePacks));
    ShowObject(btnBuyByStarterPack.get(), Has(*ways, WayToObtain::StarterPack));
}
