#pragma once
// Test component: reads a canned server-clock reply and logs its date-time;
// two helpers build JSON test data for users and tournament rows.
#include <string>

#include "engine/core/Component.h"

class OsbrueTest : public engine::Component {
public:
    float timer = 0;
    const char* TypeName() const override { return "OsbrueTest"; }
    void Start() override;
    static std::string BuildUsersJson();
    static std::string BuildTournamentJson();
};
