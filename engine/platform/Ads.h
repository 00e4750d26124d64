#pragma once
// The mobile ads facility: interstitial and rewarded video ads. No ads network
// is reachable from a desktop or a test machine, so the default provider never
// loads an ad; a provider that serves ads at once can be installed for
// development and tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AdReward {
    std::string type;
    double amount = 0;
};

// What a shown ad reports besides its reward and its end (an ads SDK's events).
struct AdEvents {
    std::function<void(int64_t valueMicros, const std::string& currencyCode)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
};

// Every callback comes on the frame loop: a provider whose SDK answers on
// another thread hands the call over first.
class AdsProvider {
public:
    enum class Kind { Interstitial, Rewarded };
    virtual ~AdsProvider() = default;
    // The loaded ad's events, until it is destroyed.
    virtual void SetEvents(Kind kind, AdEvents events) {}
    // Forgets the loaded ad of that kind.
    virtual void Destroy(Kind kind) {}
    // What the network said about the loaded ad (for the log).
    virtual std::string ResponseInfo(Kind kind) const { return {}; }
    virtual void Initialize(std::function<void()> done) {
        if (done) done();
    }
    // Result: loaded (true) or the load error text.
    virtual void Load(Kind kind, const std::string& unitId,
                      std::function<void(bool loaded, const std::string& error)> result) = 0;
    virtual bool CanShow(Kind kind) const = 0;
    // onReward is called at most once; onClosed ends every show (with an error
    // text when the ad failed to open).
    virtual void Show(Kind kind, std::function<void(const AdReward&)> onReward,
                      std::function<void(const std::string& error)> onClosed) = 0;
};

class Ads {
public:
    static AdsProvider& Provider();
    static void SetProvider(std::unique_ptr<AdsProvider> provider);
};

// Never loads an ad.
class NullAdsProvider final : public AdsProvider {
public:
    void Load(Kind, const std::string&, std::function<void(bool, const std::string&)> result) override {
        if (result) result(false, "no ads network");
    }
    bool CanShow(Kind) const override { return false; }
    void Show(Kind, std::function<void(const AdReward&)>, std::function<void(const std::string&)> onClosed) override {
        if (onClosed) onClosed("no ad loaded");
    }
};

// Loads at once and pays every rewarded ad (development and tests).
class InstantAdsProvider final : public AdsProvider {
public:
    void Load(Kind kind, const std::string&, std::function<void(bool, const std::string&)> result) override {
        loaded_[static_cast<int>(kind)] = true;
        if (result) result(true, "");
    }
    bool CanShow(Kind kind) const override { return loaded_[static_cast<int>(kind)]; }
    void Show(Kind kind, std::function<void(const AdReward&)> onReward,
              std::function<void(const std::string&)> onClosed) override {
        loaded_[static_cast<int>(kind)] = false;
        ++shown;
        if (kind == Kind::Rewarded && onReward) onReward({"Reward", 1});
        if (onClosed) onClosed("");
    }
    int shown = 0;

private:
    bool loaded_[2] = {false, false};
};

}  // namespace engine
