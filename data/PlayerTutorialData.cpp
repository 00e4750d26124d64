/*
 * Keeps a done flag for tutorial steps in a dictionary stored under one profile slot. Asking about
 * a step can add an entry, so even a query may change the dictionary, while completing or skipping
 * a step sets the flag and saves at once.
 */
#include "data/PlayerTutorialData.h"

const PlayerCollectionSlot _PlayerTutorialData::kSlot{&UserProfile::playerTutorialData, "player_tutorial_data",
                                                      "JSON/New Player Data/new_player_tutorial_data",
                                                      "PlayerTutorialData=", "PlayerTutorial="};

std::unique_ptr<_PlayerTutorialData> _PlayerTutorialData::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerTutorialData>(kSlot, info, logLoaded);
}

void _PlayerTutorialData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

bool _PlayerTutorialData::IsCompletedStep(TutorialType type) {
    if (const bool* done = Find(type)) return *done;
    Set(type, false);
    return false;
}

void _PlayerTutorialData::SetComplete(TutorialType type) {
    Set(type, true);
    Save();
}

void _PlayerTutorialData::SkipTutorial(TutorialType type) {
    SetComplete(type);
    Save();
}
