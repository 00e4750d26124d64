#pragma once
// The registered progression trackers; the end of a battle saves or discards
// them all.
#include <cstddef>
#include <vector>

#include "data/IProgressTracker.h"

class ProgressTrackers {
public:
    ProgressTrackers() = delete;
    // A tracker registered twice is kept once.
    static void Register(IProgressTracker* tracker);
    static void Unregister(IProgressTracker* tracker);
    static void SaveAll();
    static void DiscardAll();
    static size_t Count();

private:
    static std::vector<IProgressTracker*>& trackers();
};
