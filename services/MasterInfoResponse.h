#pragma once
// The server clock's reply: {"code": 0, "data": {"dateTime": "2018-04-08T15:29:32Z"}}.
#include <optional>
#include <string>
#include <string_view>

#include "core/JsonIO.h"
#include "sdk/DateTime.h"

struct MasterInfoData {
    DateTime dateTime{};
};

struct MasterInfoResponse {
    int code = 0;
    MasterInfoData data;

    // Nullopt (and the reason in *error) when the text is not such a reply,
    // a reply without "data"."dateTime" included.
    static std::optional<MasterInfoResponse> Parse(std::string_view json, std::string* error = nullptr);
};

// ISO 8601 "YYYY-MM-DDTHH:MM:SS" with an optional fraction and zone suffix;
// the fields are taken as they stand.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);
