/*
 * Builds the profile's values from the macro table and copies them to and from a plain
 * RawUserProfile. Each pass defines one small macro per kind and lets the table pick it by token
 * pasting, so all fields are handled without being listed.
 */
#include "data/UserProfile.h"

#include "core/DebugCustom.h"
#include "core/StaticValue.h"

namespace {
// Wraps the literal because string values hold an optional; the text must not be null.
std::optional<std::string> TextDefault(const char* text) { return std::string(text); }
}  // namespace

#define USER_PROFILE_INIT_Int(field, tag, def) field(tag, def, enc, true)
#define USER_PROFILE_INIT_Bool(field, tag, def) field(tag, def, enc, true)
#define USER_PROFILE_INIT_Float(field, tag, def) field(tag, def, enc, true)
#define USER_PROFILE_INIT_Date(field, tag, def) field(tag, def, enc, true)
#define USER_PROFILE_INIT_String(field, tag, def) field(tag, TextDefault(def), enc, true)
// The leading comma continues the initialiser list, which is why dudodId is written out by hand
// below. Its tag and default therefore also stand in USER_PROFILE_VALUES_HEAD and must agree with
// it.
#define USER_PROFILE_INIT(kind, field, tag, def) , USER_PROFILE_INIT_##kind(field, tag, def)

UserProfile::UserProfile(const Kestrum::Sdk::SecurityHelper::DataEncryption& enc)
    : dudodId("current_dudod_id", 0, enc, true) USER_PROFILE_VALUES_GUNS(USER_PROFILE_INIT)
          USER_PROFILE_VALUES_REST(USER_PROFILE_INIT) {}

void UserProfile::ResetTo(const RawUserProfile* d) {
    // Without a record the current values stay and nothing is logged.
    if (!d) return;
#define USER_PROFILE_RESET_Int(field) field.Set(d->field);
#define USER_PROFILE_RESET_Bool(field) field.Set(d->field);
#define USER_PROFILE_RESET_Float(field) field.Set(d->field);
#define USER_PROFILE_RESET_Date(field) field.Set(d->field);
#define USER_PROFILE_RESET_String(field) field.Set(std::optional<std::string>(d->field));
#define USER_PROFILE_RESET(kind, field, tag, def) USER_PROFILE_RESET_##kind(field)
    USER_PROFILE_VALUES(USER_PROFILE_RESET)
    DebugCustom::Log("**** RESTORE DATA COMPLETE ****");
}

RawUserProfile UserProfile::GetRawUserProfile() const {
    RawUserProfile r;
#define USER_PROFILE_RAW_Int(field) r.field = field.data();
#define USER_PROFILE_RAW_Bool(field) r.field = field.data();
#define USER_PROFILE_RAW_Float(field) r.field = field.data();
#define USER_PROFILE_RAW_Date(field) r.field = field.data();
// An absent string becomes an empty one here, so a later ResetTo from this record sets it as
// present but empty.
#define USER_PROFILE_RAW_String(field) r.field = field.data().value_or(std::string());
#define USER_PROFILE_RAW(kind, field, tag, def) USER_PROFILE_RAW_##kind(field)
    USER_PROFILE_VALUES(USER_PROFILE_RAW)
    return r;
}

std::string UserProfile::GetRawUserProfileJsonString() const { return Json(GetRawUserProfile()).dump(); }
