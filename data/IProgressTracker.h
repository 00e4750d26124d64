#pragma once
// A progression tracker (daily quests, achievements). It counts a battle's
// notices on the bus while the battle runs; at the battle's end the result's
// one place tells it to keep them (Save: into its collection, committed with
// the rest of the end) or to drop them (Discard: a lost campaign battle
// counts for nothing). The trackers live on a floor above the battle and
// register with ProgressTrackers.
class IProgressTracker {
public:
    virtual ~IProgressTracker() = default;
    virtual void Save() = 0;
    // The counts of the battle that just ended are forgotten.
    virtual void Discard() {}
};
