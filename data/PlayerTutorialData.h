#pragma once
// The tutorial steps done, by step (stored by member name).
#include <memory>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"
#include "data/TutorialType.h"

class _PlayerTutorialData : public Dictionary<TutorialType, bool> {
public:
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_tutorial_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerTutorialData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    // The stored flag. A step without an entry gets one, false, in memory
    // only (the next save writes it), and reads false.
    bool IsCompletedStep(TutorialType type);
    // The step done (added when missing), and save.
    void SetComplete(TutorialType type);
    // SetComplete, then save once more.
    void SkipTutorial(TutorialType type);

    void Save() const;
};

inline void to_json(Json& j, const _PlayerTutorialData& t) {
    j = static_cast<const Dictionary<TutorialType, bool>&>(t);
}
inline void from_json(const Json& j, _PlayerTutorialData& t) {
    j.get_to(static_cast<Dictionary<TutorialType, bool>&>(t));
}
