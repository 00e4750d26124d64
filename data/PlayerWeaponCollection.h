#pragma once
// What the owned guns, grenades and melee weapons share: entries keyed by
// weapon id with a level and a "new" badge, kept in one profile value. A
// collection derives from this with itself as Collection and gives its slot:
//   static const PlayerCollectionSlot kSlot;
#include <algorithm>
#include <memory>
#include <string>

#include "core/DebugCustom.h"
#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"

template <class Collection, class Record>
class PlayerWeaponCollection : public Dictionary<int, Record> {
public:
    // From the collection's profile value (see PlayerCollectionStore).
    static std::unique_ptr<Collection> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true) {
        return PlayerCollectionStore::Load<Collection>(Collection::kSlot, info, logLoaded);
    }
    void Save() const { PlayerCollectionStore::Save(Collection::kSlot, static_cast<const Collection&>(*this)); }

    void SetNew(int id, bool isNew) {
        Record* weapon = this->Find(id);
        if (weapon == nullptr) {
            DebugCustom::Log("[SetNew] Key not found=" + std::to_string(id));
            return;
        }
        weapon->isNew = isNew;
        Save();
    }

    friend void to_json(Json& j, const Collection& t) { j = static_cast<const Dictionary<int, Record>&>(t); }
    friend void from_json(const Json& j, Collection& t) { j.get_to(static_cast<Dictionary<int, Record>&>(t)); }

protected:
    // The owned weapon's level; 1 with the error "[<operation>] Key not found=<id>" when not owned.
    int LevelOf(int id, const char* operation) const {
        if (const Record* weapon = this->Find(id)) return weapon->level;
        DebugCustom::LogError(std::string("[") + operation + "] Key not found=" + std::to_string(id));
        return 1;
    }
    // One level up, no upper bound, and saved; a weapon not owned is logged.
    void RaiseLevel(int id, const char* operation) {
        Record* weapon = this->Find(id);
        if (weapon == nullptr) {
            DebugCustom::Log(std::string("[") + operation + "] Key not found=" + std::to_string(id));
            return;
        }
        weapon->level++;
        Save();
    }
    // A weapon given again rises two levels within its table's top level; one
    // above that top (an older table) is not lowered by a gift.
    static void RaiseByGift(Record& owned, int topLevel) {
        const int raised = std::max(1, std::min(owned.level + 2, topLevel));
        if (raised > owned.level) owned.level = raised;
    }
};
