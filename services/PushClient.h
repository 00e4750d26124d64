#pragma once
// The push-messaging client. No push service is reachable here: the local
// form takes the subscriptions and never receives anything. A test installs
// its own client to deliver a token or a message.
#include <functional>
#include <string>

class PushClient {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::string& from)>;
    virtual ~PushClient() = default;
    virtual void SubscribeTokenReceived(TokenHandler handler) { token = std::move(handler); }
    virtual void SubscribeMessageReceived(MessageHandler handler) { message = std::move(handler); }

    static PushClient& Current();
    static void Install(PushClient* client);

    TokenHandler token;
    MessageHandler message;
};
