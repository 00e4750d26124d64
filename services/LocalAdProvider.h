#pragma once
// The default ads provider when no ads network is reachable: the game's own
// full-screen ad panel. Its ads load at once when a panel is there, show the
// game's picture with a countdown and a close button, earn their reward when
// the countdown ends and close when the player closes them.
#include "engine/platform/Ads.h"

class LocalAdProvider final : public engine::AdsProvider {
public:
    // Real seconds before the reward and the close button; headless runs use 0.
    explicit LocalAdProvider(float countdownSeconds) : countdownSeconds_(countdownSeconds) {}
    void SetEvents(Kind kind, engine::AdEvents events) override { events_[Index(kind)] = std::move(events); }
    void Load(Kind kind, const std::string& unitId,
              std::function<void(bool loaded, const std::string& error)> result) override;
    bool CanShow(Kind kind) const override;
    void Show(Kind kind, std::function<void(const engine::AdReward&)> onReward,
              std::function<void(const std::string& error)> onClosed) override;
    void Destroy(Kind kind) override { loaded_[Index(kind)] = false; }
    std::string ResponseInfo(Kind kind) const override { return "local ad panel"; }

    float countdownSeconds() const { return countdownSeconds_; }
    static constexpr const char* kRewardType = "Reward";

private:
    static int Index(Kind kind) { return kind == Kind::Rewarded ? 1 : 0; }
    float countdownSeconds_;
    bool loaded_[2] = {false, false};
    engine::AdEvents events_[2];
};
