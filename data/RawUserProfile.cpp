/*
 * Turns the plain profile record into a JSON object and back, with field names as keys and dates
 * as text.
 */
#include "data/RawUserProfile.h"

#include "core/StaticValue.h"
#include "data/UserProfileValues.h"
#include "sdk/DateTimeProfileData.h"

void to_json(Json& j, const DateTime& d) { j = Kestrum::Sdk::PlayerPrefsHelper::DateTimeProfileData::Format(d); }

void from_json(const Json& j, DateTime& d) {
    // Error id 302 is the library's own type error, so callers can catch a bad date like any other
    // mismatch.
    if (!j.is_string()) throw nlohmann::json::type_error::create(302, "date must be a text", &j);
    auto parsed = Kestrum::Sdk::PlayerPrefsHelper::DateTimeProfileData::Parse(j.get<std::string>());
    if (!parsed) throw nlohmann::json::type_error::create(302, "not a date: " + j.get<std::string>(), &j);
    d = *parsed;
}

#define RAW_PUT(kind, field, tag, def) j[#field] = p.field;
// A missing or null key leaves the field as it was, so a partial object read into a fresh record
// keeps that record's defaults.
#define RAW_GET(kind, field, tag, def) \
    if (auto it = j.find(#field); it != j.end() && !it->is_null()) it->get_to(p.field);

void to_json(Json& j, const RawUserProfile& p) {
    j = Json::object();
    // Declaration order: the normal gun before the special one.
    USER_PROFILE_VALUES_HEAD(RAW_PUT)
    j["gunNormalId"] = p.gunNormalId;
    j["gunSpecialId"] = p.gunSpecialId;
    USER_PROFILE_VALUES_REST(RAW_PUT)
}

void from_json(const Json& j, RawUserProfile& p) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "profile must be an object", &j);
    USER_PROFILE_VALUES(RAW_GET)
}
