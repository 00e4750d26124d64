#pragma once
// Activates the game-services platform and signs the local player in when
// its scene starts.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class GooglePlayService : public engine::Component {
public:
    bool isConnectToGooglePlayServices() const { return connected_; }
    // Starts a sign-in unless one succeeded; the state at the moment it returns.
    bool ConnectToGooglePlayService();
    const char* TypeName() const override { return "GooglePlayService"; }
    void Awake() override;

private:
    bool connected_ = false;
};
