/*
 * Loads the next scene behind a covering screen. Activating the object runs OnEnable, which picks
 * a picture, notes the time and starts a held load; Update polls that load and releases it. The
 * listener added in Start then hides the screen. Set nextScene before calling Show, since OnEnable
 * reads it at once.
 */
#include "ui/Loading.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(Loading)

void Loading::Show() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMusic();
    gameObject()->SetActive(true);
}

void Loading::OnEnable() {
    RandomGuide();
    timerLoading = engine::Time::timeSinceLevelLoad;
    async = engine::SceneManager::LoadSceneAsync(nextScene);
    // Without the hold the new scene could take over as soon as it was loaded, cutting the minimum
    // showing time short.
    if (async) async->allowSceneActivation = false;
    DebugCustom::Log("[Loading] Loading scene=" + nextScene);
}

void Loading::Start() {
    engine::Ref<Loading> self(this);
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoaded([self](const std::string&) {
        // The listener stays until OnDestroy, so it also hears scene loads that happen while the
        // screen is hidden; the active check skips those.
        if (self && self->gameObject()->activeSelf()) self->gameObject()->SetActive(false);
    });
}

void Loading::OnDestroy() {
    if (sceneLoadedListener_) engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void Loading::Update() {
    if (!async) return;
    // A held load stops at kReadyProgress, so the division stretches that range to 0..1: progress
    // 0.45 gives 0.5, and 0.9 gives 1. The test below sits just under 1 to allow for rounding.
    const float p = std::clamp(async->progress() / kReadyProgress, 0.0f, 1.0f);
    if (p < 0.99f) return;
    if (engine::Time::timeSinceLevelLoad - timerLoading >= kMinimumShowSeconds && !async->allowSceneActivation) {
        async->allowSceneActivation = true;
        // With the operation dropped, Update returns at its first line until the next showing.
        async.reset();
    }
}

void Loading::RandomGuide() {
    if (sprGuides.empty() || !imgGuide) return;
    // The index comes from the English list's size but serves both languages, hence the bounds
    // check below. With 5 English and 3 Persian pictures, index 4 in Persian is logged and the old
    // picture stays.
    const int index = engine::Random::Range(0, static_cast<int>(sprGuides.size()) - 1);
    const std::string& language = engine::Localization::CurrentLanguage();
    const std::vector<engine::SpritePtr>* pictures = nullptr;
    if (language == engine::Localization::kEnglish)
        pictures = &sprGuides;
    else if (language == engine::Localization::kPersian)
        pictures = &sprGuidesFa;
    // Any other language keeps the picture shown last.
    if (!pictures) return;
    if (index >= static_cast<int>(pictures->size())) {
        DebugCustom::LogError("[RandomGuide] No guide picture for " + language + "=" + std::to_string(index));
        return;
    }
    imgGuide->sprite = (*pictures)[index];
    imgGuide->SetNativeSize();
}

void Loading::RandomTips() {
    if (!tipsLoaded_) {
        // Set before the read, so a missing or malformed list is logged once and not tried again.
        tipsLoaded_ = true;
        tips.clear();
        if (auto json = engine::Resources::LoadJson(StaticValue::PATH_JSON_TIPS); json && json->is_array()) {
            for (const auto& t : *json)
                if (t.is_string()) tips.push_back(t.get<std::string>());
        } else {
            DebugCustom::LogError(std::string("[RandomTips] No list of tips in=") + StaticValue::PATH_JSON_TIPS);
        }
    }
    if (!textTip) return;
    if (tips.empty()) {
        textTip->SetText("");
        return;
    }
    const std::string& tip = tips[engine::Random::Range(0, static_cast<int>(tips.size()) - 1)];
    DisplayText::Set(textTip, TextFormat::Format(kTipFormat, DisplayText::ToUpper(tip)));
}
