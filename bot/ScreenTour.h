#pragma once
// The developer option `--tour DIR`: from Login it walks the menu's screens
// and popups by their buttons (the login, the ad panel, the main screen, the
// settings, the weapon, soldier and skill-tree screens, both quests tabs,
// the shop, the rewarded-video, daily-gift, free-gift and tournament panels,
// the world map and its stage popup; a new player's first menu lesson and
// its skip question, then skipped), writes a picture of each to DIR as
// "<language>-<width>x<height>-<screen>.png", switches the language by the
// main screen's language button and walks them again, goes back to Login for
// its and the ad panel's Persian pictures, then quits. Windowed
// only (pictures are drawn); the battle's screens come from --hud-screen
// (tools/screen_tour.sh runs both at the two sizes).
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class ScreenTour : public engine::EngineSystem {
public:
    static constexpr const char* kOption = "--tour";
    static const char* Usage();

    struct Step {
        std::string name;
        std::vector<std::string> open;   // clicked in turn, each once shown
        std::vector<std::string> close;  // after the picture
    };

    explicit ScreenTour(std::string dir);
    ~ScreenTour() override;
    ScreenTour(const ScreenTour&) = delete;
    ScreenTour& operator=(const ScreenTour&) = delete;

    static void Start(const std::string& dir);
    static void Stop();

    void LateUpdate() override;
    int shots() const { return shots_; }

private:
    static constexpr int kWait = 30;     // frames after a click before the next
    static constexpr int kGiveUp = 240;  // frames a button may take to show

    void Shoot(const std::string& name);
    bool Press(const std::string& path);
    // An ad over the screen: its picture the first time, else closed. False: none.
    bool AdShotOrClosed();
    void NextPhase();

    std::string dir_;
    std::vector<Step> steps_;
    size_t step_ = 0;
    int phase_ = 0;  // 0 open, 1 shoot, 2 close
    size_t index_ = 0;
    int wait_ = kWait;
    int tries_ = 0;
    int language_ = 0;  // 0 English, 1 Persian
    int shots_ = 0;
    bool loginShot_ = false, adShot_ = false;
    bool secondLogin_ = false;
    bool tutorialShot_ = false, skipShot_ = false, skipAsked_ = false;  // Login again after the Persian menu pictures
};
