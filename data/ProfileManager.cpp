/*
 * Owns the one cipher and the one user profile of the process. ReadSettings supplies the password
 * and salt, Init makes the cipher from such a pair, and Load then creates the profile with that
 * cipher and lets the sound manager read its volumes. Once created, the profile object stays until
 * ResetForTests; the Load overload that takes raw data resets it in place.
 */
#include "data/ProfileManager.h"

#include "core/DebugCustom.h"
#include "core/SoundManager.h"
#include "engine/core/Resources.h"
#include "engine/storage/PlayerPrefs.h"

namespace {
std::unique_ptr<Kestrum::Sdk::SecurityHelper::DataEncryption>& Cipher() {
    static std::unique_ptr<Kestrum::Sdk::SecurityHelper::DataEncryption> c;
    return c;
}
std::unique_ptr<UserProfile>& Profile() {
    static std::unique_ptr<UserProfile> p;
    return p;
}

// "<hex digest>.<Base64>": the shape of every key the profile writes.
bool LooksLikeStoredForm(std::string_view key) {
    const size_t dot = key.find(Kestrum::Sdk::SecurityHelper::DataEncryption::delimiter);
    // A key without the delimiter gives npos, which is neither 32 nor 64 and so fails here too; a
    // digest with nothing after the delimiter fails as well.
    if ((dot != 32 && dot != 64) || dot + 1 == key.size()) return false;
    for (size_t i = 0; i < dot; ++i)
        if (!((key[i] >= '0' && key[i] <= '9') || (key[i] >= 'a' && key[i] <= 'f'))) return false;
    for (size_t i = dot + 1; i < key.size(); ++i) {
        const char c = key[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
              c == '='))
            return false;
    }
    return true;
}

// False when the store holds profile entries and not one of them deciphers
// with `cipher`: they were written with another password or salt.
bool ProfileReadableWith(const engine::PrefsStore& store, const Kestrum::Sdk::SecurityHelper::DataEncryption& cipher) {
    bool anyProfileEntry = false;
    for (const std::string& key : store.Keys()) {
        if (!LooksLikeStoredForm(key)) continue;
        // One readable key is enough; unreadable entries beside it do not matter.
        if (cipher.Decrypt(key)) return true;
        anyProfileEntry = true;
    }
    // A store with no profile entries counts as readable, so a first start logs no error.
    return !anyProfileEntry;
}
}  // namespace

namespace {
unsigned& Generation() {
    static unsigned g = 0;
    return g;
}
}  // namespace

unsigned ProfileManager::CipherGeneration() { return Generation(); }

void ProfileManager::Init(std::string_view password, std::string_view saltKey) {
    // Once a profile exists its cipher is kept, so a later Init ignores its arguments.
    if (!Profile()) {
        Cipher() = std::make_unique<Kestrum::Sdk::SecurityHelper::DataEncryption>(password, saltKey);
        ++Generation();
    }
    Load();
}

void ProfileManager::Load() {
    if (Profile() || !Cipher()) return;
    const engine::PrefsStore& store = engine::PlayerPrefs::Store();
    if (!store.IsOpen()) {
        DebugCustom::LogError(
            "[ProfileManager] The profile is unavailable: its store could not be opened, the saved player is not "
            "loaded and nothing of this run will be saved");
    } else if (!ProfileReadableWith(store, *Cipher())) {
        // Never the password or salt themselves.
        DebugCustom::LogError(
            "[ProfileManager] The stored profile could not be read with the configured password/salt: a new player "
            "starts, the old entries stay in the store");
    }
    Profile() = std::make_unique<::UserProfile>(*Cipher());
    // The callback looks the profile up on each call, so it yields nullopt after the profile is
    // gone.
    SoundManager::savedVolumes = []() -> std::optional<std::pair<float, float>> {
        if (::UserProfile* p = ProfileManager::UserProfile())
            return std::make_pair(float(p->musicVolume), float(p->soundVolume));
        return std::nullopt;
    };
}

void ProfileManager::Load(const RawUserProfile* newData) {
    if (Profile()) Profile()->ResetTo(newData);
}

bool ProfileManager::SaveAll() { return engine::PlayerPrefs::Save(); }

void ProfileManager::DeleteAll() { engine::PlayerPrefs::DeleteAll(); }

::UserProfile* ProfileManager::UserProfile() { return Profile().get(); }

const Kestrum::Sdk::SecurityHelper::DataEncryption* ProfileManager::dataEncryption() { return Cipher().get(); }

bool ProfileManager::ReadSettings(std::string& password, std::string& saltKey) {
    auto j = engine::Resources::LoadJson("Settings/profile");
    // On a non-const object, operator[] adds a null for a missing key, so an absent setting fails
    // is_string instead of throwing; is_object has to be tested first.
    if (!j || !j->is_object() || !(*j)["password"].is_string() || !(*j)["saltKey"].is_string()) {
        DebugCustom::LogError("[ProfileManager] Settings/profile lacks the cipher settings");
        return false;
    }
    password = (*j)["password"].get<std::string>();
    saltKey = (*j)["saltKey"].get<std::string>();
    return true;
}

void ProfileManager::ResetForTests() {
    // The profile goes before the cipher it was built with.
    Profile().reset();
    Cipher().reset();
    ++Generation();
}
