#pragma once
// How every player collection reaches the profile: the whole collection as
// JSON in one text value, written into the store's memory at once and to disk
// by the next commit of the action that changed it (see PlayerData).
//
// Loading never destroys progress. A value that cannot be read (its entry
// fails the profile's check, or its text is not the collection) is logged,
// its stored entry is copied aside under its tag + kAsideSuffix exactly as it
// is in the store (a later, different unreadable entry under the same name
// numbered ".2", ".3"...: no copy replaces another), and the collection starts from the new-player file in
// memory only: the stored entry stays until the player's next real change.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonIO.h"
#include "data/UserProfile.h"

// What a load found; Login applies a new player's equipped ids from it.
struct PlayerDataLoad {
    // The value was empty: the new-player file was used and stored into it.
    bool isNewPlayer = false;
    // The value could not be read: it was copied aside and left alone, and
    // the collection is the new-player file's, in memory only.
    bool isUnreadable = false;
};

// One collection's place in the profile and its log labels.
struct PlayerCollectionSlot {
    UserProfile::StringValue UserProfile::*value;
    const char* tag;            // the value's store tag (names the copy set aside)
    const char* newPlayerPath;  // nullptr: there is no new-player file
    const char* loadLabel;      // "PlayerGuns=" ...
    const char* saveLabel;      // "PlayerGunData=" ...
};

class PlayerCollectionStore {
public:
    static constexpr const char* kAsideSuffix = ".unreadable";

    // The slot's profile value; nullptr before the profile exists.
    static UserProfile::StringValue* Value(const PlayerCollectionSlot& slot);

    // Sets the value to the JSON (written only when it differs) and logs the
    // save label and the JSON; PlayerData commits it. Without a profile it logs
    // an error and the change stays in memory.
    static void SaveText(const PlayerCollectionSlot& slot, const std::string& json);
    template <class T>
    static void Save(const PlayerCollectionSlot& slot, const T& collection) {
        SaveText(slot, jsonio::Dump(collection));
    }

    // The collection held in the slot's value. An empty value is a new player:
    // the new-player file is parsed and, when it parses, stored into the value.
    // An unreadable value is copied aside and left alone (see above). Never
    // null when the slot has a new-player file (a missing or malformed file
    // gives an empty collection, logged); without one, null when the value is
    // empty or unreadable. Logs the load label and the JSON when asked.
    template <class T>
    static std::unique_ptr<T> Load(const PlayerCollectionSlot& slot, PlayerDataLoad* info, bool logLoaded) {
        PlayerDataLoad found;
        std::unique_ptr<T> result;
        std::string text;
        switch (ReadValue(slot, text)) {
            case Stored: {
                std::string error;
                if (auto parsed = jsonio::Parse<T>(text, &error)) {
                    result = std::make_unique<T>(std::move(*parsed));
                } else {
                    ReportUnreadable(slot, error);
                    found.isUnreadable = true;
                }
                break;
            }
            case Unreadable:
                ReportUnreadable(slot, "the stored entry fails its check");
                found.isUnreadable = true;
                break;
            case Empty: found.isNewPlayer = true; break;
            case NoProfile: break;
        }
        if (!result && slot.newPlayerPath) {
            result = std::make_unique<T>();
            std::string error;
            const std::optional<std::string> file = ReadNewPlayerFile(slot);
            if (!file) {
                // logged by ReadNewPlayerFile
            } else if (auto parsed = jsonio::Parse<T>(*file, &error)) {
                *result = std::move(*parsed);
                if (found.isNewPlayer) StoreNewPlayerText(slot, *file);
            } else {
                ReportBadNewPlayerFile(slot, error);
            }
        }
        if (result && logLoaded) LogLoaded(slot, jsonio::Dump(*result));
        if (info) *info = found;
        return result;
    }

    // The label and the JSON, as a load logs them.
    static void LogLoaded(const PlayerCollectionSlot& slot, const std::string& json);

    // The latest copy set aside for the slot, as it was in the store; nullopt
    // when there is none.
    static std::optional<std::string> ReadAside(const PlayerCollectionSlot& slot);
    // Every copy set aside for the slot, oldest first.
    static std::vector<std::string> ReadAsideAll(const PlayerCollectionSlot& slot);

private:
    enum ValueState { Stored, Empty, Unreadable, NoProfile };
    static ValueState ReadValue(const PlayerCollectionSlot& slot, std::string& text);
    // Logs the failure and copies the stored entry aside.
    static void ReportUnreadable(const PlayerCollectionSlot& slot, std::string_view why);
    static std::optional<std::string> ReadNewPlayerFile(const PlayerCollectionSlot& slot);
    static void ReportBadNewPlayerFile(const PlayerCollectionSlot& slot, std::string_view why);
    static void StoreNewPlayerText(const PlayerCollectionSlot& slot, const std::string& text);
};
