#pragma once
// A survival support button: charges the price of its next use (gems or
// coins), counts its uses, shows whether the next one is free or what it
// costs, greys out when used up, and posts the event the hero or the mode
// answers. A press without enough currency does nothing; the price in the
// not-enough colour is the only sign.
#include "core/EventID.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BaseSupportItem : public engine::Component {
public:
    static constexpr engine::Color kAffordable{1.0f, 0.86f, 0.2f, 1.0f};

    engine::Ref<engine::Button> icon;
    engine::Ref<engine::GameObject> groupFree;
    engine::Ref<engine::GameObject> groupPrice;
    engine::Ref<engine::Text> textPrice;
    int countUsed = 0;
    int priceUse = 0;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("icon", &BaseSupportItem::icon)
            .Add("groupFree", &BaseSupportItem::groupFree)
            .Add("groupPrice", &BaseSupportItem::groupPrice)
            .Add("textPrice", &BaseSupportItem::textPrice);
    }
    const char* TypeName() const override { return "BaseSupportItem"; }

    virtual void Init();
    virtual void OnCompleteWave() {}
    virtual void Consume() { ++countUsed; }
    virtual void Active(bool isActive);

    bool IsActive() const { return active_; }

protected:
    static int Gems();
    static int Coins();
    // The price in plain digits, coloured by what the player has.
    void WritePrice(int have);
    void ShowPriced();
    // The gem items: free, then once more at `secondPrice` gems, then gone.
    // Posts `used` after each use.
    void InitFreeThenGems();
    void ConsumeFreeThenGems(int secondPrice, EventID used);

private:
    bool active_ = true;
    bool hooked_ = false;
};
