#pragma once
// The weapon screen: four tabs (rifles, special guns, grenades, melee
// weapons) listing the tables' weapons in a recycling scroll list; the
// selected weapon's stats (WeaponStatsRows) and prices; unlock with coins,
// gems or medals, upgrade with coins, equip, refill a special gun's
// ammunition and buy grenades one at a time. "PreviewFrame" beside the list
// shows the hero figure of the preview stage (`dudod`) firing the selected
// weapon at its dummy; the weapon's still picture stands in for a weapon
// with no preview.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldView.h"
#include "menus/CellViewWeaponData.h"
#include "menus/UpgradeTab.h"
#include "menus/WeaponStatsRows.h"
#include "menus/WeaponTab.h"
#include "menus/preview/DudodPreview.h"

class UpgradeWeaponController : public engine::Component, public engine::ScrollListDataSource {
public:
    using Rows = std::vector<std::shared_ptr<CellViewWeaponData>>;
    static constexpr float kRowHeight = 126;

    engine::Ref<engine::ScrollList> scroller;
    engine::TemplateRef cellViewUpgradeWeapon;
    std::vector<engine::Ref<UpgradeTab>> tabs;
    static constexpr engine::Vector3 kStagePosition{0, -500, 0};  // far from the menu's own camera

    engine::Ref<engine::Image> previewPicture;   // the fallback in the preview frame
    engine::TemplateRef previewStage;            // made once at kStagePosition
    engine::Ref<engine::WorldView> previewView;  // the frame's window onto the stage
    engine::Ref<DudodPreview> dudod;
    engine::Ref<engine::Text> priceBuyByCoin, priceBuyByGem, priceBuyByMedal, priceUpgrade, priceBuyFullAmmo,
        pricePerGrenade, remainingAmmo, quantityGrenade, textBattlePower, textWeaponName;
    engine::Ref<engine::Button> btnBuyGrenade, btnEquip, btnGetFromDailyGift, btnBuyByBigSalePacks, btnBuyByStarterPack,
        btnUnlockByCoin, btnUnlockByGem, btnUnlockByMedal, btnUpgrade, btnBuyFullAmmo;
    std::vector<engine::Ref<engine::Text>> nameStats, curStats, maxStats;
    std::vector<engine::Ref<engine::GameObject>> crossStats;
    std::vector<engine::Ref<engine::Image>> gradeStats;
    std::vector<engine::SpritePtr> sprGrades;
    engine::Color colorStatsNormal = engine::Color::White();
    engine::Color colorStatsMax{1.0f, 0.84f, 0.29f, 1.0f};

    Rows gunData, normalGunData, specialGunData, grenadeData, meleeWeaponData;
    Rows* currentWeaponData = &normalGunData;
    WeaponTab currentWeaponTab = WeaponTab::None;
    int SelectingGunId = 0, SelectingGrenadeId = 500, SelectingMeleeWeaponId = 600;
    int requireCoinBuyWeapon = 0, requireGemBuyWeapon = 0, requireMedalBuyWeapon = 0, requireCoinUpgrade = 0,
        requireCoinBuyFullAmmo = 0, requireCoinBuyPerGrenade = 0;

    static void DeclareFields(engine::Fields<UpgradeWeaponController>& f);
    const char* TypeName() const override { return "UpgradeWeaponController"; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int GetNumberOfCells(engine::ScrollList&) override { return static_cast<int>(currentWeaponData->size()); }
    float GetCellViewSize(engine::ScrollList&, int) override { return kRowHeight; }
    engine::ScrollCell* GetCellView(engine::ScrollList& list, int dataIndex, int cellIndex) override;

    void OnSwitchTab(WeaponTab tab);
    void OnSelectWeapon(const CellViewWeaponData& d);
    void EquipWeapon();
    void UnlockWeaponByCoin();
    void UnlockWeaponByGem();
    void UnlockWeaponByMedal();
    void UpgradeWeapon();
    void BuyFullAmmo();
    void BuyGrenade();
    void Refresh();
    void UpdateWeaponInformation();
    // The stats side's layout of a kind: row names, comparison marks, and the
    // grenade and ammunition holders. The values follow in UpdateWeaponInformation.
    void UpdateGunLayout();
    void UpdateGrenadeLayout();
    void UpdateMeleeWeaponLayout();
    // The weapon lesson: nothing once done; marked done when it cannot be
    // followed (gun 0 past level 1, gun 107 owned, or too few coins for two
    // upgrades). True when it should show.
    bool CheckTutorial();
    void UpdateTabNotifications();

    // The row of the selected weapon of the current tab, or nullptr.
    CellViewWeaponData* SelectedRow();
    // The first row with that id, or nullptr.
    CellViewWeaponData* GetGunData(int id);
    CellViewWeaponData* GetGrenadeData(int id);
    CellViewWeaponData* GetMeleeWeaponData(int id);
    // Whether the frame shows the live stage (else the still picture).
    bool IsPreviewLive() const { return previewLive_; }

private:
    void SwitchTab(WeaponTab tab);
    void BuildGunRows();
    void BuildGrenadeRows();
    void BuildMeleeRows();
    void ShowRows(Rows& rows);
    void MarkRows();
    void Redraw();
    void ApplyStats(const WeaponStatsRows::Information& info);
    template <class Layout>
    void ApplyLayout(const Layout& layout);
    void UpdatePrices();
    void Unlock();
    void ShowPreview();
    void MakeStage();
    engine::Ref<engine::GameObject> stage_;
    bool previewLive_ = false;
    bool IsGunTab() const { return currentWeaponTab == WeaponTab::Rifle || currentWeaponTab == WeaponTab::Special; }
};
