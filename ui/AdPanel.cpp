/*
 * Runs one ad at a time as a countdown followed by a close button. ShowAd stores the callbacks and
 * freezes the time scale, Update counts down, Finish pays the reward and reveals the button, and
 * Close restores time and reports back. showing_ spans the whole ad, counting_ only the part that
 * cannot be closed.
 */
#include "ui/AdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DisplayText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(AdPanel)

void AdPanel::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (buttonClose) {
        engine::Ref<AdPanel> self(this);
        buttonClose->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
    if (panel) panel->SetActive(false);
    IAdPanel::Register(this);
}

void AdPanel::OnDestroy() { IAdPanel::Unregister(this); }

bool AdPanel::ShowAd(bool rewarded, float countdownSeconds, std::function<void()> onEarned,
                     std::function<void()> onClosed) {
    // A refused request stores and calls neither callback; the running ad keeps its own.
    if (showing_ || !panel) return false;
    showing_ = true;
    rewarded_ = rewarded;
    onEarned_ = std::move(onEarned);
    onClosed_ = std::move(onClosed);
    left_ = std::max(0.0f, countdownSeconds);
    counting_ = true;
    // The game stands still behind a full-screen ad, as a phone's does behind
    // the ad's own screen: no countdown of the screen that asked runs out.
    savedTimeScale_ = engine::Time::timeScale;
    engine::Time::timeScale = 0;
    panel->SetActive(true);
    if (textKind) Caption(rewarded ? "Ads.Panel.WatchToEnd" : "Ads.Panel.Advertisement");
    if (buttonClose) buttonClose->gameObject()->SetActive(false);
    if (textCountdown) textCountdown->gameObject()->SetActive(true);
    // With no countdown the ad finishes here, so onEarned can run before ShowAd returns.
    if (left_ <= 0)
        Finish();
    else if (textCountdown)
        textCountdown->SetText(std::to_string(static_cast<int>(std::ceil(left_))));
    return true;
}

void AdPanel::Update() {
    if (!showing_ || !counting_) return;
    // Real time: the battle behind may stand still.
    left_ -= engine::Time::unscaledDeltaTime;
    if (left_ <= 0) {
        Finish();
        return;
    }
    // Rounded up: 4.2 seconds left reads 5, and 0 is never shown because Finish takes over first.
    if (textCountdown) textCountdown->SetText(std::to_string(static_cast<int>(std::ceil(left_))));
}

void AdPanel::Finish() {
    counting_ = false;
    if (textCountdown) textCountdown->gameObject()->SetActive(false);
    if (buttonClose) buttonClose->gameObject()->SetActive(true);
    if (textKind && rewarded_) Caption("Ads.Panel.Earned");
    if (rewarded_ && onEarned_) {
        auto earned = std::move(onEarned_);
        onEarned_ = nullptr;
        earned();
    }
}

void AdPanel::Close() {
    if (!showing_ || counting_) return;
    showing_ = false;
    if (panel) panel->SetActive(false);
    // Unless the reward already set the game going again (a revive).
    if (engine::Time::timeScale == 0) engine::Time::timeScale = savedTimeScale_;
    // showing_ is already false and the member is emptied before the call, so the callback may
    // start another ad without its new onClosed_ being wiped.
    auto closed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (closed) closed();
}

void AdPanel::Caption(const char* term) {
    DisplayText::Set(textKind.get(), engine::Localization::GetTranslation(term));
}
