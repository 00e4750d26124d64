#pragma once
// A tab of the weapon screen: posts the switch when pressed; its background
// and caption pictures follow the highlight and the language; its dot says a
// new weapon waits in it.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/WeaponTab.h"

class UpgradeTab : public engine::Component {
public:
    WeaponTab tab = WeaponTab::None;
    engine::Ref<engine::Image> bg, label;
    engine::Ref<engine::GameObject> notification;
    engine::Ref<engine::Button> button;
    engine::SpritePtr bgSelect, bgUnselect, labelSelect, labelUnselect, labelSelectFa, labelUnselectFa;

    static void DeclareFields(engine::Fields<UpgradeTab>& f) {
        f.Add("tab", &UpgradeTab::tab)
            .Add("bg", &UpgradeTab::bg)
            .Add("label", &UpgradeTab::label)
            .Add("notification", &UpgradeTab::notification)
            .Add("button", &UpgradeTab::button)
            .Add("bgSelect", &UpgradeTab::bgSelect)
            .Add("bgUnselect", &UpgradeTab::bgUnselect)
            .Add("labelSelect", &UpgradeTab::labelSelect)
            .Add("labelUnselect", &UpgradeTab::labelUnselect)
            .Add("labelSelectFa", &UpgradeTab::labelSelectFa)
            .Add("labelUnselectFa", &UpgradeTab::labelUnselectFa);
    }
    const char* TypeName() const override { return "UpgradeTab"; }
    void Awake() override;

    void OnClick();
    void Highlight(bool on);
    void OnlanguageChange();
    // Whether some owned weapon of this tab is marked new.
    static bool HasNew(WeaponTab tab);
    void UpdateNotification();

private:
    bool highlighted_ = false;
};
