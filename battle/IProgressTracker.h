#pragma once
// A progression tracker (daily quests, achievements) that the campaign's win
// saves. The trackers live on a floor above the battle and register here.
class IProgressTracker {
public:
    virtual ~IProgressTracker() = default;
    // Commit what this battle counted.
    virtual void Save() = 0;
    // Drop what this battle counted (a lost campaign battle).
    virtual void Discard() {}
};
