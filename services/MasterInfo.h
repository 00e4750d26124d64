#pragma once
// The server clock. Carries the game's version number, which it sends with
// each request and which the login screen shows.
#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"

class MasterInfo : public Singleton<MasterInfo> {
public:
    static constexpr const char* kSingletonName = "MasterInfo";
    float version = 1;  // a setting
    float Version() const { return version; }

    static void DeclareFields(engine::Fields<MasterInfo>& f) { f.Add("version", &MasterInfo::version); }
    const char* TypeName() const override { return "MasterInfo"; }
    void Awake() override;
};
