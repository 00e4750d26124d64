#pragma once
// The rating prompt held by the popup root: shown after the first win of
// certain stages until the player rates. The rate button records the rating
// only when the store page really opened.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Rate : public engine::Component {
public:
    engine::Ref<engine::Button> buttonRate;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Text> textRate;

    static constexpr const char* kTermTitle = "Rate.Title";
    static constexpr const char* kTermContent = "Rate.Content";
    static constexpr const char* kTermButton = "Rate.Button";
    static constexpr const char* kTermStoreUnavailable = "Game.Notice.StoreUnavailable";

    void Show();
    void Hide();
    void GoToRate();

    static void DeclareFields(engine::Fields<Rate>& f) {
        f.Add("buttonRate", &Rate::buttonRate)
            .Add("buttonClose", &Rate::buttonClose)
            .Add("textTitle", &Rate::textTitle)
            .Add("textContent", &Rate::textContent)
            .Add("textRate", &Rate::textRate);
    }
    const char* TypeName() const override { return "Rate"; }
    void Awake() override;
};
