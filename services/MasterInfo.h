#pragma once
// The server clock. Carries the game's version number, which it sends with
// each request and which the login screen shows.
#include <functional>
#include <optional>

#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"
#include "services/MasterInfoResponse.h"

class MasterInfo : public Singleton<MasterInfo> {
public:
    static constexpr const char* kSingletonName = "MasterInfo";
    float version = 1;  // a setting
    float Version() const { return version; }

    static void DeclareFields(engine::Fields<MasterInfo>& f) { f.Add("version", &MasterInfo::version); }
    const char* TypeName() const override { return "MasterInfo"; }
    void Awake() override;

    // Asks for the server's reply; the callback gets it, or none when there
    // is no reply. No web service is reached from this build yet, so the
    // answer is none unless a reply source is set (tests script one).
    using ResponseCallback = std::function<void(const std::optional<MasterInfoResponse>& response)>;
    using ReplySource = std::function<void(bool forceRenew, ResponseCallback callback)>;
    inline static ReplySource replySource;
    void StartGetData(bool forceRenew, ResponseCallback callback);
};
