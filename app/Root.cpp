/*
 * Sets up in Awake what the whole run depends on, then hands over in Start to the scene named in
 * its settings. That order puts the profile in place before the next scene is asked for.
 */
#include "app/Root.h"

#include "core/DebugCustom.h"
#include "data/ProfileManager.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "ui/EncipheredRewardedPoints.h"

REGISTER_COMPONENT(Root)

void Root::DeclareFields(engine::Fields<Root>& f) { f.Add("nextScene", &Root::nextScene); }

void Root::Awake() {
    std::string password, saltKey;
    // Unreadable settings skip only the profile; the steps below still run.
    if (ProfileManager::ReadSettings(password, saltKey)) ProfileManager::Init(password, saltKey);
    EncipheredRewardedPoints::Install();
    engine::Screen::sleepTimeout = engine::Screen::kNeverSleep;
    engine::Application::targetFrameRate = 60;
    engine::Application::runInBackground = true;
}

void Root::Start() {
    // Without a name the run stays in this scene.
    if (nextScene.empty()) {
        DebugCustom::LogError("[Root] No next scene set");
        return;
    }
    engine::SceneManager::LoadScene(nextScene);
}
