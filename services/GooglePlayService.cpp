/*
 * Turns on the platform's debug log, activates it and then asks for a sign-in, whose answer sets
 * connected_.
 */
#include "services/GooglePlayService.h"

#include "engine/core/Object.h"
#include "services/GameServicesPlatform.h"

REGISTER_COMPONENT(GooglePlayService)

void GooglePlayService::Awake() {
    GameServicesPlatform& platform = GameServicesPlatform::Current();
    platform.DebugLogEnabled(true);
    platform.Activate();
    ConnectToGooglePlayService();
}

bool GooglePlayService::ConnectToGooglePlayService() {
    if (connected_) return true;
    engine::Ref<GooglePlayService> self(this);
    GameServicesPlatform::Current().Authenticate([self](bool success) {
        if (self) self->connected_ = success;
    });
    // True only if the answer came during the call; a later one shows through
    // isConnectToGooglePlayServices.
    return connected_;
}
