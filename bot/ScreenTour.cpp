/*
 * Runs as an engine system that works through a fixed table of screens by clicking UI paths and
 * asking for screenshots. LateUpdate is the state machine: it lets the wait counter run out, deals
 * with whatever stands over the screen (loading, ad, lesson, daily gift), and only then moves the
 * current step through open, shoot and close. The table is walked once per language, and a last
 * visit to Login ends the run. Start creates and registers the single instance; Stop destroys it,
 * which also unregisters it.
 */
#include "bot/ScreenTour.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/UI.h"
#include "services/IAdPanel.h"
#include "ui/AdPanel.h"

namespace {

std::unique_ptr<ScreenTour> g_tour;

const std::string kMain = "Canvas/Panel Main Menu/";
const std::string kBack = "/Button Back";
const std::string kTutorial = "Tutorial Menu";
const std::string kYes = "Popup/Notice Popup/Box/Button Yes";

// The Skip button of the menu lesson on screen, or "".
std::string ShownTutorialSkip() {
    engine::GameObject* holder = engine::GameObject::Find(kTutorial);
    if (!holder) return {};
    for (engine::Transform* step : holder->transform()->children()) {
        const std::string path = kTutorial + "/" + step->gameObject()->name + "/Button Skip";
        if (engine::UI::IsShown(path)) return path;
    }
    return {};
}

std::string Panel(const char* name) { return std::string("Canvas/Panel ") + name; }

// Order matters: a step with an empty close list leaves its screen up for the next one to start
// from. "soldier" stays open so that "skill-tree" can press a button on that panel, and
// "skill-tree" then closes both, innermost first.
std::vector<ScreenTour::Step> Steps() {
    return {
        {"main", {}, {}},
        {"settings", {"Canvas/Header/Button Setting"}, {"Popup/Setting/Box/Button Close"}},
        {"weapon", {kMain + "Button Weapon"}, {Panel("Weapon") + kBack}},
        {"soldier", {kMain + "Button Soldier"}, {}},
        {"skill-tree",
         {Panel("Soldier") + "/Button Skill Tree"},
         {Panel("Skill Tree") + kBack, Panel("Soldier") + kBack}},
        {"quests-daily", {kMain + "Button Quests"}, {}},
        {"quests-achievements", {"Canvas/Panel Quests/Quests Popup/Panel/Tab Achievements"}, {Panel("Quests") + kBack}},
        {"shop", {kMain + "Button Shop"}, {Panel("Shop") + kBack}},
        {"rewarded-video", {kMain + "Button Rewarded Video"}, {Panel("Rewarded Video") + kBack}},
        {"daily-gift", {kMain + "Button Daily Gift"}, {Panel("Daily Gift") + kBack}},
        {"free-gift", {kMain + "Button Free Gift"}, {Panel("Free Gift") + kBack}},
        {"tournament", {kMain + "Button Tournament"}, {Panel("Tournament") + kBack}},
        {"world-map", {kMain + "Button Campaign"}, {}},
        {"stage-popup",
         {Panel("Select Stage") + "/Map Overview 1/Stage 1.1"},
         {Panel("Select Stage") + "/Stage Information/Box/Button Close", Panel("Select Stage") + kBack}},
    };
}

}  // namespace

const char* ScreenTour::Usage() {
    return "  --tour DIR     windowed: a picture of every menu screen and popup in both\n"
           "                 languages, written to DIR, then quit\n";
}

ScreenTour::ScreenTour(std::string dir) : dir_(std::move(dir)), steps_(Steps()) {}

// The engine was given a plain pointer to this object, so it has to come off the system list
// before the memory goes.
ScreenTour::~ScreenTour() { engine::Engine::RemoveSystem(this); }

void ScreenTour::Start(const std::string& dir) {
    if (g_tour) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Sets the language that language_ == 0 stands for, so the "en" in the file names matches the
    // first pass.
    engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
    g_tour = std::make_unique<ScreenTour>(dir);
    engine::Engine::AddSystem(g_tour.get());
}

void ScreenTour::Stop() { g_tour.reset(); }

void ScreenTour::Shoot(const std::string& name) {
    const std::string lang = language_ == 0 ? "en" : "fa";
    const std::string file = dir_ + "/" + lang + "-" + std::to_string(engine::Screen::width) + "x" +
                             std::to_string(engine::Screen::height) + "-" + name + ".png";
    engine::Engine::RequestScreenshot(file);
    ++shots_;
}

bool ScreenTour::AdShotOrClosed() {
    if (!engine::UI::IsShown(AdPanel::kClosePath)) return false;
    // The picture and the close fall on separate calls: the first finds adShot_ false, asks for
    // the picture and waits 3 frames, and a later one presses close. True tells LateUpdate to do
    // nothing more this frame.
    if (!adShot_) {
        adShot_ = true;
        Shoot("ad-panel");
        wait_ = 3;
        return true;
    }
    Press(AdPanel::kClosePath);
    wait_ = kWait;
    return true;
}

bool ScreenTour::Press(const std::string& path) {
    if (!engine::UI::IsShown(path)) return false;
    engine::Input::Click(path);
    return true;
}

// Clears the per-phase counters, so each list starts at its first path with the full number of
// tries. After close (2) the phase wraps to open and the next step begins.
void ScreenTour::NextPhase() {
    ++phase_;
    index_ = 0;
    tries_ = 0;
    wait_ = kWait;
    if (phase_ > 2) {
        phase_ = 0;
        ++step_;
    }
}

void ScreenTour::LateUpdate() {
    // With wait_ at 3, three calls return here and the fourth acts.
    if (wait_ > 0) {
        --wait_;
        return;
    }
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (engine::UI::IsShown("Popup/Loading")) return;
    if (scene == "Login") {
        if (!engine::UI::IsShown("Canvas/ButtonPlay")) return;
        if (!loginShot_) {
            loginShot_ = true;
            Shoot("login");
            wait_ = 3;
            return;
        }
        if (secondLogin_) {
            // Back in Login for the Persian pictures: the ad panel is opened
            // here, as Play would, then the tour is over.
            IAdPanel* ads = IAdPanel::Current();
            // tries_ was zeroed before the scene load, so ++tries_ == 1 lets ShowAd be called just
            // once. If the panel is not showing when the wait ends, the code falls through to the
            // warning and quits instead of asking again.
            if (!adShot_ && ads && !ads->IsShowing() && ++tries_ == 1) {
                ads->ShowAd(false, 5, nullptr, nullptr);
                wait_ = kWait;
                return;
            }
            if (!adShot_ && ads && ads->IsShowing()) {
                adShot_ = true;
                Shoot("ad-panel");
                wait_ = 3;
                return;
            }
            if (!adShot_) engine::Log::Warning("[Tour] the ad panel never showed");
            engine::Log::Info("[Tour] " + std::to_string(shots_) + " pictures in " + dir_);
            engine::Engine::Quit();
            return;
        }
        // An ad may stand over the login: first the picture, then the close.
        if (AdShotOrClosed()) return;
        Press("Canvas/ButtonPlay");
        wait_ = kWait;
        return;
    }
    if (scene != "Menu") return;
    if (AdShotOrClosed()) return;
    // A new player's lessons stand over the menu: the first one's picture,
    // then Skip and its Yes, so the screens below take the tour's presses.
    if (skipAsked_ && engine::UI::IsShown(kYes)) {
        if (!skipShot_) {
            skipShot_ = true;
            Shoot("tutorial-skip");
            wait_ = 3;
            return;
        }
        Press(kYes);
        skipAsked_ = false;
        wait_ = kWait;
        return;
    }
    if (const std::string skip = ShownTutorialSkip(); !skip.empty()) {
        // Only the first lesson is pictured; later ones go straight to the press below.
        if (!tutorialShot_) {
            tutorialShot_ = true;
            Shoot("tutorial");
            wait_ = 3;
            return;
        }
        Press(skip);
        skipAsked_ = true;
        wait_ = kWait;
        return;
    }
    // A new day opens the daily gift over the main screen: its own step
    // takes its picture, so this one is closed.
    if (step_ == 0 && phase_ == 0 && engine::UI::IsShown(Panel("Daily Gift"))) {
        Press(Panel("Daily Gift") + kBack);
        wait_ = kWait;
        return;
    }
    if (step_ >= steps_.size()) {
        if (language_ == 1) {
            // The login and the ad panel come before the main screen's
            // language button: Login again, in Persian, for them.
            secondLogin_ = true;
            // Cleared so that both pictures are taken again, this time under the "fa" name.
            loginShot_ = adShot_ = false;
            tries_ = 0;
            engine::SceneManager::LoadScene("Login");
            wait_ = kWait;
            return;
        }
        if (Press(kMain + "Button Language")) {
            language_ = 1;
            step_ = 0;
            phase_ = 0;
            wait_ = kWait;
        } else if (++tries_ > kGiveUp) {
            // A screen that cannot be left would hold the tour for ever.
            engine::Log::Warning("[Tour] the main screen never came back; stopping");
            engine::Engine::Quit();
        }
        return;
    }
    const Step& s = steps_[step_];
    if (phase_ == 1) {
        Shoot(s.name);
        // NextPhase sets the long wait, so the shorter one has to be written after it.
        NextPhase();
        wait_ = 3;
        return;
    }
    const std::vector<std::string>& paths = phase_ == 0 ? s.open : s.close;
    // An empty list ends the phase at once: "main" goes from open to its picture with nothing
    // pressed.
    if (index_ >= paths.size()) {
        NextPhase();
        return;
    }
    // tries_ grows only on frames when the press fails, because || stops at a success. The 241st
    // failure passes kGiveUp: the path is logged and dropped and the next one gets its turn, so a
    // missing button does not hold the tour.
    if (Press(paths[index_]) || ++tries_ > kGiveUp) {
        if (tries_ > kGiveUp) engine::Log::Warning("[Tour] " + s.name + ": " + paths[index_] + " never showed");
        ++index_;
        tries_ = 0;
        wait_ = kWait;
    }
}
