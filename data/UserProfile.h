#pragma once
// The player's profile: 59 typed values in the preferences store, each under
// its enciphered tag. Read a value through its conversion (`int(p.gunNormalId)`
// or `.data()`), change it only through `Set`, which writes only on a change.
#include <memory>
#include <optional>
#include <string>

#include "data/RawUserProfile.h"
#include "data/UserProfileValues.h"
#include "sdk/BoolProfileData.h"
#include "sdk/DataEncryption.h"
#include "sdk/DateTimeProfileData.h"
#include "sdk/FloatProfileData.h"
#include "sdk/IntProfileData.h"
#include "sdk/StringProfileData.h"

class UserProfile {
public:
    using IntValue = Kestrum::Sdk::PlayerPrefsHelper::IntProfileData;
    using StringValue = Kestrum::Sdk::PlayerPrefsHelper::StringProfileData;
    using BoolValue = Kestrum::Sdk::PlayerPrefsHelper::BoolProfileData;
    using FloatValue = Kestrum::Sdk::PlayerPrefsHelper::FloatProfileData;
    using DateValue = Kestrum::Sdk::PlayerPrefsHelper::DateTimeProfileData;

    // Creates the values in table order; each reads its entry or writes its default.
    explicit UserProfile(const Kestrum::Sdk::SecurityHelper::DataEncryption& dataEncryption);

#define USER_PROFILE_DECLARE(kind, field, tag, def) kind##Value field;
    USER_PROFILE_VALUES(USER_PROFILE_DECLARE)
#undef USER_PROFILE_DECLARE

    // Sets every value from the record, then logs the restore; nothing for no record.
    void ResetTo(const RawUserProfile* newData);
    RawUserProfile GetRawUserProfile() const;
    std::string GetRawUserProfileJsonString() const;

    static constexpr int kValueCount = 59;
};
