#pragma once
// A screen that a rewarded video pays into. The ads service finds it as the
// active scene object of its fixed name ("HUD Win", "HUD Save Me") when the
// video pays out; a screen that has closed by then is not found, so a late
// payout grants nothing.
class IRewardedAdReceiver {
public:
    virtual ~IRewardedAdReceiver() = default;
    virtual void OnRewardedAdPaid() = 0;
};
