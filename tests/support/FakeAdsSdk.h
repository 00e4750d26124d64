#pragma once
// A scriptable ads SDK for tests (ads, menus, gifts, the shop): install it
// with engine::Ads::SetProvider and decide what each load and show does.
// Loads answer at once (`loadOk`, `loadError`); a show stays open until the
// test calls Earn(), Close() or FailToOpen(). Nothing is drawn.
//
//   auto* sdk = new FakeAdsSdk;
//   engine::Ads::SetProvider(std::unique_ptr<engine::AdsProvider>(sdk));
//   ... ads->ShowRewardedAd(mode); sdk->Earn(); sdk->Close();
#include <functional>
#include <string>

#include "engine/platform/Ads.h"

class FakeAdsSdk final : public engine::AdsProvider {
public:
    bool loadOk[2] = {true, true};  // interstitial, rewarded
    std::string loadError = "no fill";
    int loads[2] = {0, 0};
    int shows[2] = {0, 0};
    int destroys = 0;

    static int I(Kind k) { return k == Kind::Rewarded ? 1 : 0; }
    void SetEvents(Kind k, engine::AdEvents e) override { events_[I(k)] = std::move(e); }
    void Load(Kind k, const std::string&, std::function<void(bool, const std::string&)> result) override {
        ++loads[I(k)];
        loaded_[I(k)] = loadOk[I(k)];
        if (result) result(loadOk[I(k)], loadOk[I(k)] ? std::string() : loadError);
    }
    bool CanShow(Kind k) const override { return loaded_[I(k)] && !open_; }
    void Show(Kind k, std::function<void(const engine::AdReward&)> onReward,
              std::function<void(const std::string&)> onClosed) override {
        ++shows[I(k)];
        loaded_[I(k)] = false;
        open_ = true;
        onReward_ = std::move(onReward);
        onClosed_ = std::move(onClosed);
        if (events_[I(k)].opened) events_[I(k)].opened();
    }
    void Destroy(Kind k) override {
        ++destroys;
        loaded_[I(k)] = false;
    }
    std::string ResponseInfo(Kind) const override { return "fake"; }

    bool isOpen() const { return open_; }
    void Earn(double amount = 1) {
        if (onReward_) onReward_({"Reward", amount});
        onReward_ = nullptr;
    }
    void Close() { End(""); }
    void FailToOpen(const std::string& error) { End(error); }

private:
    void End(const std::string& error) {
        open_ = false;
        auto closed = std::move(onClosed_);
        onClosed_ = nullptr;
        if (closed) closed(error);
    }
    bool loaded_[2] = {false, false};
    bool open_ = false;
    engine::AdEvents events_[2];
    std::function<void(const engine::AdReward&)> onReward_;
    std::function<void(const std::string&)> onClosed_;
};
