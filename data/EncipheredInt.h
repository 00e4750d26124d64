#pragma once
// One whole number kept in the enciphered profile under its own key, so it
// cannot be edited like a plain value: the rewarded-video points, the free
// gift's wait, the week's tournament score. It lives over the current profile
// cipher (a reset makes a new cipher, and a new value over it). A plain value
// of the key left by an older build is taken over once and removed.
#include <memory>
#include <string>

#include "sdk/IntProfileData.h"

class EncipheredInt {
public:
    // `who` names the value in the log.
    EncipheredInt(std::string key, std::string who);

    // None without a profile cipher (tests of a session alone).
    Kestrum::Sdk::PlayerPrefsHelper::IntProfileData* Value();
    const std::string& key() const { return key_; }

private:
    std::string key_, who_;
    std::unique_ptr<Kestrum::Sdk::PlayerPrefsHelper::IntProfileData> value_;
    unsigned generation_ = 0;
};
