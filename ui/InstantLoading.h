#pragma once
// The wait overlay, under the popup root: covers the screen with the seconds
// left while the game waits for an outside answer, and closes itself when the
// count reaches 0 unless hidden first.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class InstantLoading : public engine::Component {
public:
    engine::Ref<engine::Text> labelTimeout;  // a setting
    int timeout = 15;                        // seconds left

    static void DeclareFields(engine::Fields<InstantLoading>& f) {
        f.Add("labelTimeout", &InstantLoading::labelTimeout);
    }
    const char* TypeName() const override { return "InstantLoading"; }

    // Restarts the count at `timeout` and shows the overlay.
    void Show(int timeout);
    void Hide();

private:
    engine::Coroutine Countdown();
    void ShowTimeout();
    engine::CoroutineId countdown_;
};
