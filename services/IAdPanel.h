#pragma once
// The full-screen panel the local ad provider shows its ads on. It lives on a
// UI floor; it registers itself here so the ads service, below the UI, can
// reach it.
#include <functional>

class IAdPanel {
public:
    virtual ~IAdPanel() = default;
    // Shows an ad: after `countdownSeconds` of real time a rewarded one calls
    // onEarned; the close button is offered then and calls onClosed. False
    // when it cannot show now.
    virtual bool ShowAd(bool rewarded, float countdownSeconds, std::function<void()> onEarned,
                        std::function<void()> onClosed) = 0;
    virtual bool IsShowing() const = 0;

    static IAdPanel* Current() { return current_; }
    static void Register(IAdPanel* panel) { current_ = panel; }
    static void Unregister(IAdPanel* panel) {
        if (current_ == panel) current_ = nullptr;
    }

private:
    static inline IAdPanel* current_ = nullptr;
};
