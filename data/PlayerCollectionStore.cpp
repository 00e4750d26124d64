#include "data/PlayerCollectionStore.h"

#include "core/DebugCustom.h"
#include "data/ProfileManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/core/Resources.h"

namespace {
std::string Name(const PlayerCollectionSlot& slot) { return slot.tag ? slot.tag : "?"; }
}  // namespace

UserProfile::StringValue* PlayerCollectionStore::Value(const PlayerCollectionSlot& slot) {
    ::UserProfile* profile = ProfileManager::UserProfile();
    if (profile == nullptr || slot.value == nullptr) return nullptr;
    return &(profile->*slot.value);
}

void PlayerCollectionStore::SaveText(const PlayerCollectionSlot& slot, const std::string& json) {
    UserProfile::StringValue* value = Value(slot);
    if (value == nullptr) {
        DebugCustom::LogError("[SavePlayerData] No profile, not saved: " + Name(slot));
        return;
    }
    value->Set(std::optional<std::string>(json));
    ProfileManager::SaveAll();
    DebugCustom::Log(std::string(slot.saveLabel) + json);
}

void PlayerCollectionStore::LogLoaded(const PlayerCollectionSlot& slot, const std::string& json) {
    DebugCustom::Log(std::string(slot.loadLabel) + json);
}

PlayerCollectionStore::ValueState PlayerCollectionStore::ReadValue(const PlayerCollectionSlot& slot,
                                                                   std::string& text) {
    UserProfile::StringValue* value = Value(slot);
    if (value == nullptr) {
        DebugCustom::LogError("[LoadPlayerData] No profile, new-player data in memory: " + Name(slot));
        return NoProfile;
    }
    std::optional<std::string> held = value->data();
    if (!held) return Unreadable;
    if (held->empty()) return Empty;
    text = std::move(*held);
    return Stored;
}

void PlayerCollectionStore::ReportUnreadable(const PlayerCollectionSlot& slot, std::string_view why) {
    DebugCustom::LogError("[LoadPlayerData] Unreadable " + Name(slot) + ", kept aside, new-player data in memory: " +
                          std::string(why));
    const auto* cipher = ProfileManager::dataEncryption();
    if (cipher == nullptr || slot.tag == nullptr) return;
    const std::optional<std::string> key = cipher->Encrypt(slot.tag);
    const std::optional<std::string> asideKey = cipher->Encrypt(std::string(slot.tag) + kAsideSuffix);
    if (!key || !asideKey || !engine::PlayerPrefs::HasKey(*key)) return;
    // The entry as it is in the store: whatever it holds, nothing of it is decoded or lost.
    engine::PlayerPrefs::SetString(*asideKey, engine::PlayerPrefs::GetString(*key));
    ProfileManager::SaveAll();
}

std::optional<std::string> PlayerCollectionStore::ReadAside(const PlayerCollectionSlot& slot) {
    const auto* cipher = ProfileManager::dataEncryption();
    if (cipher == nullptr || slot.tag == nullptr) return std::nullopt;
    const std::optional<std::string> asideKey = cipher->Encrypt(std::string(slot.tag) + kAsideSuffix);
    if (!asideKey || !engine::PlayerPrefs::HasKey(*asideKey)) return std::nullopt;
    return engine::PlayerPrefs::GetString(*asideKey);
}

std::optional<std::string> PlayerCollectionStore::ReadNewPlayerFile(const PlayerCollectionSlot& slot) {
    std::optional<std::string> text = engine::Resources::LoadText(slot.newPlayerPath);
    if (!text) DebugCustom::LogError(std::string("[LoadPlayerData] New-player file missing: ") + slot.newPlayerPath);
    return text;
}

void PlayerCollectionStore::ReportBadNewPlayerFile(const PlayerCollectionSlot& slot, std::string_view why) {
    DebugCustom::LogError(std::string("[LoadPlayerData] New-player file unreadable: ") + slot.newPlayerPath + ": " +
                          std::string(why));
}

void PlayerCollectionStore::StoreNewPlayerText(const PlayerCollectionSlot& slot, const std::string& text) {
    if (UserProfile::StringValue* value = Value(slot)) value->Set(std::optional<std::string>(text));
}
