#pragma once
// A new player's road through the tutorial, as one engine system: the
// TutorialFollower does what each hint asks; between lessons it presses only
// what the hints leave to the player (Login's play, the daily gift's back, a
// panel's back, the road to stage 1.1, the booster screen's start). In a
// battle the hero stands still, so he loses and the lose screen's lessons
// come. Used by the end-to-end test and by `--bot tutorial`, which also takes
// a picture of each lesson's first hint (`--screenshot X.png` gives
// X_<Lesson>.png) and of the hints the Persian rewrite fills
// (X_<Lesson>_<n>.png), and ends the run once the soldier lesson is done.
#include <string>
#include <utility>

#include "bot/TutorialFollower.h"
#include "engine/core/Engine.h"

class TutorialRoad : public engine::EngineSystem {
public:
    static constexpr int kLookFrames = 60;     // a new screen is looked at this long first
    static constexpr int kPictureFrames = 40;  // a lesson's first hint shows this long before its picture

    struct Options {
        std::string picturePrefix;  // none: no pictures
        bool quitWhenDone = false;
        // Coins a player has earned by the time he comes back for the soldier
        // (the gun's lesson spends what a new player owns); 0: none.
        int coinsForSoldier = 0;
    };

    explicit TutorialRoad(Options options);
    ~TutorialRoad() override;
    TutorialRoad(const TutorialRoad&) = delete;
    TutorialRoad& operator=(const TutorialRoad&) = delete;

    void Attach();
    void Detach();
    void LateUpdate() override;

    const TutorialFollower& follower() const { return follower_; }
    // Every lesson a player meets on the road is done.
    static bool AllDone();

private:
    void Wander();
    bool TakingPicture();

    Options options_;
    TutorialFollower follower_;
    int cooldown_ = 0;
    int sceneId_ = -1;
    bool attached_ = false;
    bool coinsGiven_ = false;
    int quitIn_ = -1;
    std::pair<const void*, int> pictured_{nullptr, -1};  // the lesson and hint last pictured
    int firstHintFrames_ = 0;
};
