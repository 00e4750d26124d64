/*
 * Logs sample data: a date parsed from a fixed reply on start, and two JSON texts of 50 entries
 * when their builders are called.
 */
#include "testkit/OsbrueTest.h"

#include "core/DebugCustom.h"
#include "core/JsonIO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "sdk/DateTimeProfileData.h"
#include "services/MasterInfoResponse.h"

REGISTER_COMPONENT(OsbrueTest)

void OsbrueTest::Start() {
    auto r = MasterInfoResponse::Parse(R"({"code":2,"data":{"dateTime":"2018-04-08T15:29:32Z"}})");
    // A reply that can't be parsed ends the check without a log line.
    if (!r) return;
    DebugCustom::Log(Kestrum::Sdk::PlayerPrefsHelper::DateTimeProfileData::Format(r->data.dateTime));
}

std::string OsbrueTest::BuildUsersJson() {
    Json users = Json::object();
    for (int i = 0; i < 50; ++i) {
        Json profile = {{"name", "Name User " + std::to_string(i)},
                        {"email", std::to_string(i) + "@test.example"},
                        {"authId", std::to_string(i)}};
        // The keys are the strings "0" to "49", so the result is a JSON object and not an array.
        users[std::to_string(i)] = Json{{"profile", profile}};
    }
    std::string text = users.dump();
    DebugCustom::Log(text);
    return text;
}

std::string OsbrueTest::BuildTournamentJson() {
    Json rows = Json::object();
    // Scores fall as the keys rise, from 49 at "0" to 0 at "49", so no two rows tie. The gun ids
    // are random, so the text can differ between calls.
    for (int i = 0; i < 50; ++i)
        rows[std::to_string(i)] =
            Json{{"score", 49 - i}, {"primaryGunId", engine::Random::Range(0, 99)}, {"received", false}};
    std::string text = rows.dump();
    DebugCustom::Log(text);
    return text;
}
