/*
 * Serves both ad kinds from the registered panel, with a loaded flag for each. Load answers inside
 * the call, and Show uses the flag up, so every further show needs another Load.
 */
#include "services/LocalAdProvider.h"

#include "services/IAdPanel.h"

void LocalAdProvider::Load(Kind kind, const std::string&, std::function<void(bool, const std::string&)> result) {
    IAdPanel* panel = IAdPanel::Current();
    loaded_[Index(kind)] = panel != nullptr;
    if (result) result(panel != nullptr, panel ? std::string() : std::string("no ad panel in this run"));
}

bool LocalAdProvider::CanShow(Kind kind) const {
    IAdPanel* panel = IAdPanel::Current();
    // The panel is looked up again because it may have unregistered since the load, or may be busy
    // with an ad of either kind.
    return loaded_[Index(kind)] && panel && !panel->IsShowing();
}

void LocalAdProvider::Show(Kind kind, std::function<void(const engine::AdReward&)> onReward,
                           std::function<void(const std::string&)> onClosed) {
    IAdPanel* panel = IAdPanel::Current();
    if (!CanShow(kind) || !panel) {
        if (onClosed) onClosed("the ad is not ready");
        return;
    }
    loaded_[Index(kind)] = false;  // one show per load, as a network's ads
    const bool rewarded = kind == Kind::Rewarded;
    // A copy, so events replaced during ShowAd do not affect this show.
    engine::AdEvents events = events_[Index(kind)];
    auto earned = [onReward] {
        if (onReward) onReward({kRewardType, 1});
    };
    if (!panel->ShowAd(rewarded, countdownSeconds_, earned, [onClosed] {
            if (onClosed) onClosed("");
        })) {
        if (onClosed) onClosed("the ad panel could not open");
        return;
    }
    if (events.opened) events.opened();
    if (events.impression) events.impression();
    if (events.paid) events.paid(0, "USD");
}
