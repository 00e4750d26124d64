/*
 * Creates the stored value on first use and again whenever the cipher generation changes. That
 * replacement destroys the previous object, so callers should ask Value() each time instead of
 * keeping its pointer.
 */
#include "data/EncipheredInt.h"

#include "core/DebugCustom.h"
#include "data/ProfileManager.h"
#include "engine/storage/PlayerPrefs.h"

using Kestrum::Sdk::PlayerPrefsHelper::IntProfileData;

EncipheredInt::EncipheredInt(std::string key, std::string who) : key_(std::move(key)), who_(std::move(who)) {}

IntProfileData* EncipheredInt::Value() {
    const auto* cipher = ProfileManager::dataEncryption();
    if (!cipher) return nullptr;
    if (value_ && generation_ == ProfileManager::CipherGeneration()) return value_.get();
    generation_ = ProfileManager::CipherGeneration();
    value_ = std::make_unique<IntProfileData>(key_, 0, *cipher, true);
    if (engine::PlayerPrefs::HasKey(key_)) {
        const int plain = engine::PlayerPrefs::GetInt(key_, 0);
        // Added, not overwritten: 30 stored and 20 plain give 50. Deleting the key keeps a later
        // rebuild from adding it again.
        value_->Set(value_->data() + plain);
        engine::PlayerPrefs::DeleteKey(key_);
        engine::PlayerPrefs::Save();
        DebugCustom::Log("[" + who_ + "] Plain value moved into the profile=" + std::to_string(plain));
    }
    return value_.get();
}
