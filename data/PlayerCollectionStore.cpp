/*
 * Moves player collections as JSON text between the profile, the new-player files and the
 * preference store. A slot says which profile member, key name, file and log labels belong to a
 * collection, and every access to the profile goes through Value. Loading starts with ReadValue,
 * whose result tells apart a missing profile, an unreadable value, an empty one and stored text.
 * An unreadable entry is copied under a separate key before anything else can replace it, and the
 * ReadAside methods return those copies.
 */
#include "data/PlayerCollectionStore.h"

#include "core/DebugCustom.h"
#include "data/PlayerData.h"
#include "data/ProfileManager.h"
#include "engine/core/Resources.h"
#include "engine/storage/PlayerPrefs.h"

namespace {
std::string Name(const PlayerCollectionSlot& slot) { return slot.tag ? slot.tag : "?"; }
}  // namespace

// Looked up anew on each call, so no pointer into a profile is held here. The result is nullptr
// when there is no profile or the slot names no member.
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
    // Into the store's memory only: the action that made the change commits it.
    value->Set(std::optional<std::string>(json));
    DebugCustom::Log(std::string(slot.saveLabel) + json);
}

void PlayerCollectionStore::LogLoaded(const PlayerCollectionSlot& slot, const std::string& json) {
    DebugCustom::Log(std::string(slot.loadLabel) + json);
}

// Writes text only when it returns Stored; in the other three states the caller's string is left
// untouched.
PlayerCollectionStore::ValueState PlayerCollectionStore::ReadValue(const PlayerCollectionSlot& slot,
                                                                   std::string& text) {
    UserProfile::StringValue* value = Value(slot);
    if (value == nullptr) {
        DebugCustom::LogError("[LoadPlayerData] No profile, new-player data in memory: " + Name(slot));
        return NoProfile;
    }
    std::optional<std::string> held = value->data();
    // No value at all means the entry could not be read, while an empty string means nothing is
    // stored yet. Merging the two would let an unreadable entry pass for a new player's.
    if (!held) return Unreadable;
    if (held->empty()) return Empty;
    text = std::move(*held);
    return Stored;
}

namespace {
// The store key of the slot's n-th copy set aside (n from 1): the first under
// tag + suffix, later ones numbered, so an earlier copy is never overwritten.
std::optional<std::string> AsideKey(const PlayerCollectionSlot& slot, int n) {
    const auto* cipher = ProfileManager::dataEncryption();
    if (cipher == nullptr || slot.tag == nullptr) return std::nullopt;
    std::string name = std::string(slot.tag) + PlayerCollectionStore::kAsideSuffix;
    if (n > 1) name += "." + std::to_string(n);
    return cipher->Encrypt(name);
}
}  // namespace

void PlayerCollectionStore::ReportUnreadable(const PlayerCollectionSlot& slot, std::string_view why) {
    DebugCustom::LogError("[LoadPlayerData] Unreadable " + Name(slot) +
                          ", kept aside, new-player data in memory: " + std::string(why));
    const auto* cipher = ProfileManager::dataEncryption();
    if (cipher == nullptr || slot.tag == nullptr) return;
    const std::optional<std::string> key = cipher->Encrypt(slot.tag);
    // Without an entry under the slot's key there is nothing to preserve, so no copy is made.
    if (!key || !engine::PlayerPrefs::HasKey(*key)) return;
    // The entry as it is in the store: whatever it holds, nothing of it is decoded or lost.
    const std::string entry = engine::PlayerPrefs::GetString(*key);
    // Takes the first free number. If copy 1 holds different text and number 2 is free, the entry
    // becomes copy 2.
    for (int n = 1;; ++n) {
        const std::optional<std::string> asideKey = AsideKey(slot, n);
        if (!asideKey) return;
        if (!engine::PlayerPrefs::HasKey(*asideKey)) {
            engine::PlayerPrefs::SetString(*asideKey, entry);
            // Committed at once, unlike SaveText, so the copy does not depend on a later action.
            PlayerData::Commit("unreadable entry kept aside");
            return;
        }
        // Stops repeated loads of the same unreadable entry from adding a copy each time.
        if (engine::PlayerPrefs::GetString(*asideKey) == entry) return;  // kept already
    }
}

std::vector<std::string> PlayerCollectionStore::ReadAsideAll(const PlayerCollectionSlot& slot) {
    std::vector<std::string> copies;
    for (int n = 1;; ++n) {
        const std::optional<std::string> asideKey = AsideKey(slot, n);
        // Stops at the first unused number, which relies on the copies being numbered without
        // gaps; removing one from the middle would hide those after it.
        if (!asideKey || !engine::PlayerPrefs::HasKey(*asideKey)) return copies;
        copies.push_back(engine::PlayerPrefs::GetString(*asideKey));
    }
}

std::optional<std::string> PlayerCollectionStore::ReadAside(const PlayerCollectionSlot& slot) {
    std::vector<std::string> copies = ReadAsideAll(slot);
    if (copies.empty()) return std::nullopt;
    // The highest-numbered copy is the one added last. An entry equal to an earlier copy adds
    // none, so this need not match the latest report.
    return std::move(copies.back());
}

// Needs a slot with a new-player path, since the error text is built from it.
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
    // Without a profile this does nothing and logs nothing; ReadValue already reports that case.
    if (UserProfile::StringValue* value = Value(slot)) value->Set(std::optional<std::string>(text));
}
