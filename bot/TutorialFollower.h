#pragma once
// The test player's way through the tutorial: while a lesson's hint shows it
// does what the hint asks, as a new player would, through the input layer
// (Input::Click): first the real button the hint's arrow points at, then the
// hint's own button if it has one. A hint still up a while after its button
// was pressed is pressed again (a press the screen refused, a row not made
// yet). The caller steps it once a frame; it keeps its own pace between clicks.
#include <string>
#include <vector>

#include "data/TutorialType.h"

class TutorialStep;

class TutorialFollower {
public:
    static constexpr int kClickInterval = 20;   // frames between two clicks
    static constexpr int kRetryInterval = 120;  // frames before pressing a hint's target again

    // One frame; true when it clicked something.
    bool Update();

    // Whether a lesson is on screen now.
    static bool HintShowing();

    // Every (lesson, hint index) it acted on, in order, without repeats.
    struct Followed {
        TutorialType type;
        int index;
        bool operator==(const Followed&) const = default;
    };
    const std::vector<Followed>& followed() const { return followed_; }
    int clicks() const { return clicks_; }

private:
    bool Click(const std::string& path);

    const TutorialStep* step_ = nullptr;
    int index_ = -1;
    int sinceTarget_ = -1;  // frames since the target was pressed; -1: not yet
    int cooldown_ = kClickInterval;
    int clicks_ = 0;
    std::vector<Followed> followed_;
};
