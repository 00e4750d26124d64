#pragma once
// One booster on the booster selection: its stock, its price, whether it is
// chosen; tap to choose or drop it, buy one more for coins. The Grenade entry
// is sold here (one grenade of id 500) but is never chosen.
#include "data/BoosterType.h"
#include "data/StaticBoosterData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BoosterButton : public engine::Component, public engine::LanguageListener {
public:
    static constexpr int kGrenadeId = 500;

    BoosterType type = BoosterType::None;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> textRemaining;
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::Image> labelEquip;
    engine::SpritePtr sprEquip;
    engine::SpritePtr sprEquip_FA;
    engine::SpritePtr sprUnequip;
    engine::SpritePtr sprUnequip_FA;
    engine::Ref<engine::Button> buyButton;
    StaticBoosterData data;

    static void DeclareFields(engine::Fields<BoosterButton>& f) {
        // "type" names the component in a template, so the setting is "boosterType".
        f.Add("boosterType", &BoosterButton::type)
            .Add("selectButton", &BoosterButton::selectButton)
            .Add("textPrice", &BoosterButton::textPrice)
            .Add("textRemaining", &BoosterButton::textRemaining)
            .Add("highlight", &BoosterButton::highlight)
            .Add("labelEquip", &BoosterButton::labelEquip)
            .Add("sprEquip", &BoosterButton::sprEquip)
            .Add("sprEquip_FA", &BoosterButton::sprEquip_FA)
            .Add("sprUnequip", &BoosterButton::sprUnequip)
            .Add("sprUnequip_FA", &BoosterButton::sprUnequip_FA)
            .Add("buyButton", &BoosterButton::buyButton);
    }
    const char* TypeName() const override { return "BoosterButton"; }

    void Start() override;
    void Load();
    void SetPriceTextColor();
    void Highlight();
    void OnLanguageChanges();
    void OnLanguageChanged() override { OnLanguageChanges(); }
    void Select();
    // False, and nothing spent, when the coins do not reach the price.
    bool Buy();

    bool IsChosen() const;
};
