#pragma once
// Registers for push messages and logs what arrives. The registration token
// is never logged, shown or kept.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class PushNotification : public engine::Component {
public:
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from);
    const char* TypeName() const override { return "PushNotification"; }
    void Start() override;
};
