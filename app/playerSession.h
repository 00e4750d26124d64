#pragma once
// Carries the free-gift countdown across runs. At quit it stores the time of
// quitting ("dateQuit", a plain preference key) and the seconds left
// ("NextGiftTime", in the enciphered profile: data/FreeGiftWait); at the next
// start it takes off the seconds the game was closed. One instance is kept for the whole run; a later copy removes
// itself.
//
// "dateQuit" holds "yyyy-MM-dd HH:mm:ss" in the device's local time. A text
// that does not read back, and a quit time later than now (the clock was set
// back), count as no time passed; the key is cleared either way.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class playerSession : public engine::Component {
public:
    static constexpr const char* kKeyDateQuit = "dateQuit";
    static constexpr const char* kKeyNextGiftTime = "NextGiftTime";

    // Whole seconds between the last quit and this start; 0 when none is stored.
    int secondPassedAfterQuiteGame = 0;

    // The kept instance, or none.
    static playerSession* Instace();

    const char* TypeName() const override { return "playerSession"; }
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    bool isKept_ = false;
    static engine::Ref<playerSession> instace_;
};
