#include "data/ProfileManager.h"

#include "core/DebugCustom.h"
#include "core/SoundManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/core/Resources.h"

namespace {
std::unique_ptr<Kestrum::Sdk::SecurityHelper::DataEncryption>& Cipher() {
    static std::unique_ptr<Kestrum::Sdk::SecurityHelper::DataEncryption> c;
    return c;
}
std::unique_ptr<UserProfile>& Profile() {
    static std::unique_ptr<UserProfile> p;
    return p;
}
}  // namespace

void ProfileManager::Init(std::string_view password, std::string_view saltKey) {
    if (!Profile()) Cipher() = std::make_unique<Kestrum::Sdk::SecurityHelper::DataEncryption>(password, saltKey);
    Load();
}

void ProfileManager::Load() {
    if (Profile() || !Cipher()) return;
    Profile() = std::make_unique<::UserProfile>(*Cipher());
    SoundManager::savedVolumes = []() -> std::optional<std::pair<float, float>> {
        if (::UserProfile* p = ProfileManager::UserProfile())
            return std::make_pair(float(p->musicVolume), float(p->soundVolume));
        return std::nullopt;
    };
}

void ProfileManager::Load(const RawUserProfile* newData) {
    if (Profile()) Profile()->ResetTo(newData);
}

void ProfileManager::SaveAll() { engine::PlayerPrefs::Save(); }

void ProfileManager::DeleteAll() { engine::PlayerPrefs::DeleteAll(); }

::UserProfile* ProfileManager::UserProfile() { return Profile().get(); }

const Kestrum::Sdk::SecurityHelper::DataEncryption* ProfileManager::dataEncryption() { return Cipher().get(); }

bool ProfileManager::ReadSettings(std::string& password, std::string& saltKey) {
    auto j = engine::Resources::LoadJson("Settings/profile");
    if (!j || !j->is_object() || !(*j)["password"].is_string() || !(*j)["saltKey"].is_string()) {
        DebugCustom::LogError("[ProfileManager] Settings/profile lacks the cipher settings");
        return false;
    }
    password = (*j)["password"].get<std::string>();
    saltKey = (*j)["saltKey"].get<std::string>();
    return true;
}

void ProfileManager::ResetForTests() {
    Profile().reset();
    Cipher().reset();
}
