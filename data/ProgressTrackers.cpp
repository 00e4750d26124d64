/*
 * Keeps one list of tracker pointers in the order they registered and passes a save or a discard
 * on to each; it never deletes a tracker.
 */
#include "data/ProgressTrackers.h"

#include <algorithm>

std::vector<IProgressTracker*>& ProgressTrackers::trackers() {
    // Built on the first call, so a tracker registered during static initialisation already finds
    // a working list.
    static std::vector<IProgressTracker*> list;
    return list;
}

void ProgressTrackers::Register(IProgressTracker* tracker) {
    auto& list = trackers();
    if (tracker && std::find(list.begin(), list.end(), tracker) == list.end()) list.push_back(tracker);
}

void ProgressTrackers::Unregister(IProgressTracker* tracker) {
    auto& list = trackers();
    list.erase(std::remove(list.begin(), list.end(), tracker), list.end());
}

void ProgressTrackers::SaveAll() {
    // A copy: a tracker may unregister while saving.
    const std::vector<IProgressTracker*> list = trackers();
    for (IProgressTracker* tracker : list) tracker->Save();
}

void ProgressTrackers::DiscardAll() {
    // Copied as in SaveAll: a tracker that unregisters inside Discard would otherwise invalidate
    // the loop's iterators.
    const std::vector<IProgressTracker*> list = trackers();
    for (IProgressTracker* tracker : list) tracker->Discard();
}

size_t ProgressTrackers::Count() { return trackers().size(); }
