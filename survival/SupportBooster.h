#pragma once
// A random booster (damage, critical or speed) for the current wave: the
// first free, then 20 gems, at most one per wave and five per battle. Each
// completed wave offers a new roll.
#include "data/BoosterType.h"
#include "engine/ui/Button.h"
#include "survival/BaseSupportItem.h"

class SupportBooster : public BaseSupportItem {
public:
    static constexpr int kMaxUses = 5;
    static constexpr int kPaidPrice = 20;

    engine::Ref<engine::Button> boosterImage;
    BoosterType type = BoosterType::Damage;
    bool isUsedCurrentWave = false;

    static void DeclareFields(engine::Fields<SupportBooster>& f) {
        BaseSupportItem::DeclareFields(f);
        f.Add("boosterImage", &SupportBooster::boosterImage);
    }
    const char* TypeName() const override { return "SupportBooster"; }

    void Init() override;
    void OnCompleteWave() override;
    void Consume() override;
    void Active(bool isActive) override;
    void RandomBooster();
};
