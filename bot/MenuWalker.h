#pragma once
// The test player's way through the menus, as a player goes: the login's
// play button, the main screen's campaign button, a stage on the world map,
// the popup's start; after a won battle the win screen's select-stage button
// back to the map, and the next stage. It only clicks the screens' buttons
// through the input layer (Input::Click), never the code behind them; the
// battle in between is BattleBot's.
//
// It runs as an engine system after the game's LateUpdate. Once the last
// stage of its list has started, it quits the run `quitAfterFrames` later.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class MenuWalker : public engine::EngineSystem {
public:
    static constexpr int kClickInterval = 20;  // frames between two clicks

    struct Seen {
        int starsOf1_1 = -1;    // stars shown on stage 1.1's button on the way back
        bool nextOpen = false;  // stage 1.2's button open then
    };

    explicit MenuWalker(std::vector<std::string> stages, int quitAfterFrames = 60);
    ~MenuWalker() override;
    MenuWalker(const MenuWalker&) = delete;
    MenuWalker& operator=(const MenuWalker&) = delete;

    void Attach();
    void Detach();

    // The stages whose battles started, in order.
    const std::vector<std::string>& started() const { return started_; }
    const Seen& seen() const { return seen_; }
    bool done() const { return started_.size() >= stages_.size(); }

    void LateUpdate() override;
    void OnShutdown() override;

private:
    bool Click(const std::string& path);
    void InMenu();
    void InBattle();
    void Observe();

    std::vector<std::string> stages_;
    std::vector<std::string> started_;
    Seen seen_;
    int quitAfterFrames_;
    int cooldown_ = kClickInterval;
    int sceneId_ = -1;
    int framesDone_ = 0;
    bool attached_ = false;
};
