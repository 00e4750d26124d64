/*
 * Subscribes to the current push client at Start and logs what its handlers report, so a client
 * has to be installed before then.
 */
#include "services/PushNotification.h"

#include "core/DebugCustom.h"
#include "engine/core/Object.h"
#include "services/PushClient.h"

REGISTER_COMPONENT(PushNotification)

void PushNotification::Start() {
    // The client keeps the handlers and may outlive this component, hence a Ref tested at each
    // call.
    engine::Ref<PushNotification> self(this);
    PushClient& client = PushClient::Current();
    client.SubscribeTokenReceived([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
    client.SubscribeMessageReceived([self](const std::string& from) {
        if (self) self->OnMessageReceived(from);
    });
}

void PushNotification::OnTokenReceived(const std::string&) { DebugCustom::Log("Received Registration Token: "); }

void PushNotification::OnMessageReceived(const std::string& from) {
    DebugCustom::Log("Received a new message from: " + from);
}
