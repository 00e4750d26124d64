#pragma once
// The local ad provider's full-screen panel: the game's own poster, a
// countdown and a close button, over every scene. It registers itself with
// the ads service's panel holder (services/IAdPanel.h) and lives for the run.
// The game's time stands still while an ad shows.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/IAdPanel.h"

class AdPanel : public engine::Component, public IAdPanel {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> textCountdown;
    engine::Ref<engine::Text> textKind;
    engine::Ref<engine::Button> buttonClose;

    static constexpr const char* kTemplate = "UI/Ad Panel";
    // The close button's path, for clicks by tests and input scripts.
    static constexpr const char* kClosePath = "Ad Panel/Panel/ButtonClose";

    bool ShowAd(bool rewarded, float countdownSeconds, std::function<void()> onEarned,
                std::function<void()> onClosed) override;
    bool IsShowing() const override { return showing_; }
    // The close button's action.
    void Close();

    static void DeclareFields(engine::Fields<AdPanel>& f) {
        f.Add("panel", &AdPanel::panel)
            .Add("textCountdown", &AdPanel::textCountdown)
            .Add("textKind", &AdPanel::textKind)
            .Add("buttonClose", &AdPanel::buttonClose);
    }
    const char* TypeName() const override { return "AdPanel"; }
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Finish();
    void Caption(const char* term);  // textKind, in the current language
    bool showing_ = false;
    bool rewarded_ = false;
    bool counting_ = false;
    float left_ = 0;
    float savedTimeScale_ = 1;
    std::function<void()> onEarned_;
    std::function<void()> onClosed_;
};
