#pragma once
// The profile of the run: one cipher and one UserProfile, built once.
#include <memory>
#include <string>
#include <string_view>

#include "data/UserProfile.h"

class ProfileManager {
public:
    // Builds the cipher and the profile unless they exist already.
    static void Init(std::string_view password, std::string_view saltKey);
    // Creates the profile if there is none (needs Init's cipher).
    static void Load();
    // UserProfile::ResetTo(newData).
    static void Load(const RawUserProfile* newData);
    // Flushes the preferences store to storage in one transaction; false on
    // failure. Only PlayerData commits: everything else asks it.
    static bool SaveAll();
    // Deletes every entry of the store; the values in memory stay as they are.
    static void DeleteAll();

    // The profile (none before Init).
    static ::UserProfile* UserProfile();
    static const Kestrum::Sdk::SecurityHelper::DataEncryption* dataEncryption();
    // Counts the ciphers made (and resets): a value kept over the cipher
    // compares it to know the cipher it was made over is gone, which an
    // address cannot tell (a new cipher may take a freed one's place).
    static unsigned CipherGeneration();

    // Reads the cipher's password and salt from "Settings/profile"; never logs them.
    static bool ReadSettings(std::string& password, std::string& saltKey);
    // Forgets the profile and the cipher, as a new run would (tests).
    static void ResetForTests();
};
