/*
 * Runs a countdown on an overlay. Show replaces a running count, Countdown lowers the number after
 * each wait and hides the overlay at 0, and Hide ends the count early.
 */
#include "ui/InstantLoading.h"

#include <string>

#include "core/StaticValue.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(InstantLoading)

void InstantLoading::Show(int seconds) {
    // Two routines would both lower `timeout`, and the count would run too fast.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    timeout = seconds;
    ShowTimeout();
    gameObject()->SetActive(true);
    // A routine only runs on a shown overlay.
    if (isActiveAndEnabled()) countdown_ = StartCoroutine(Countdown());
}

void InstantLoading::Hide() {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    gameObject()->SetActive(false);
}

engine::Coroutine InstantLoading::Countdown() {
    while (timeout > 0) {
        co_await StaticValue::waitOneSec;
        --timeout;
        ShowTimeout();
    }
    // Cleared so that the next Show or Hide does not try to stop a routine that has ended.
    countdown_ = {};
    gameObject()->SetActive(false);
}

void InstantLoading::ShowTimeout() {
    if (labelTimeout) labelTimeout->SetText(std::to_string(timeout));
}
