/*
 * Turns a reply's text into a MasterInfoResponse. Each failed check in Parse throws, and the one
 * catch, which also takes the parser's own errors, turns that into nullopt plus a reason.
 * ParseIsoDateTime reads the date by fixed positions.
 */
#include "services/MasterInfoResponse.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/JsonLimits.h"

std::optional<DateTime> ParseIsoDateTime(std::string_view s) {
    auto num = [&](size_t pos, size_t len, int& out) {
        if (pos + len > s.size()) return false;
        // from_chars stops at the first non-digit without an error, so the end is compared too:
        // "1x" is refused.
        auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
        return r.ec == std::errc() && r.ptr == s.data() + pos + len;
    };
    DateTime d{};
    // Length is tested first, which keeps the indexes in range. Text after the 19th character is
    // not read, so a suffix of "+02:00" shifts nothing.
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ') || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    if (!num(0, 4, d.year) || !num(5, 2, d.month) || !num(8, 2, d.day) || !num(11, 2, d.hour) ||
        !num(14, 2, d.minute) || !num(17, 2, d.second))
        return std::nullopt;
    if (!d.IsValid()) return std::nullopt;
    return d;
}

std::optional<MasterInfoResponse> MasterInfoResponse::Parse(std::string_view json, std::string* error) {
    try {
        // Checked before parsing, so a text over the limits never reaches the parser.
        if (std::string problem = engine::JsonLimits::Check(json); !problem.empty()) throw std::runtime_error(problem);
        Json j = Json::parse(json);
        if (!j.is_object()) throw std::runtime_error("reply is not an object");
        MasterInfoResponse r;
        // A missing or non-integer code stays 0.
        if (j.contains("code") && j["code"].is_number_integer()) r.code = j["code"].get<int>();
        // A reply without its date is no reply: there is nothing to hold.
        if (!j.contains("data") || !j["data"].is_object()) throw std::runtime_error("reply has no data");
        const Json& data = j["data"];
        if (!data.contains("dateTime")) throw std::runtime_error("reply has no data.dateTime");
        const auto& dt = data["dateTime"];
        if (!dt.is_string()) throw std::runtime_error("dateTime is not a text");
        auto d = ParseIsoDateTime(dt.get<std::string>());
        if (!d) throw std::runtime_error("dateTime is not an ISO 8601 date: " + dt.get<std::string>());
        r.data.dateTime = *d;
        return r;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
