#pragma once
// The loading screen, under the popup root. Shown, it stops the music, picks a
// random guide picture for the current language and loads `nextScene` in the
// background with its activation held back; the new scene comes in once the
// load is ready and at least 3 s of game time have passed since the screen was
// shown. It hides itself when a scene has loaded. There is no time-out: it
// waits for the load however long that takes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Loading : public engine::Component {
public:
    static constexpr float kMinimumShowSeconds = 3;
    static constexpr float kReadyProgress = 0.9f;  // a held load is ready here
    static constexpr const char* kTipFormat = "TIPS: {0}";

    // The scene the next showing loads; kept between loads.
    inline static std::string nextScene = "Login";

    // Settings: the guide picture and its two lists (English, Persian), index
    // for index; the tip text; the percent label (not driven).
    engine::Ref<engine::Image> imgGuide;
    std::vector<engine::SpritePtr> sprGuides;
    std::vector<engine::SpritePtr> sprGuidesFa;
    engine::Ref<engine::Text> textTip;
    engine::Ref<engine::Text> loadingPercent;
    std::string formatPercent = "{0}%";

    // Loaded from "JSON/Mix/tips" on first use.
    std::vector<std::string> tips;

    std::shared_ptr<engine::AsyncOperation> async;
    double timerLoading = 0;  // the scene's time since its load when the screen was shown

    static void DeclareFields(engine::Fields<Loading>& f) {
        f.Add("imgGuide", &Loading::imgGuide)
            .Add("sprGuides", &Loading::sprGuides)
            .Add("sprGuidesFa", &Loading::sprGuidesFa)
            .Add("textTip", &Loading::textTip)
            .Add("loadingPercent", &Loading::loadingPercent)
            .Add("formatPercent", &Loading::formatPercent);
    }
    const char* TypeName() const override { return "Loading"; }
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Stops the music and shows the screen.
    void Show();
    void RandomGuide();
    void RandomTips();

private:
    int sceneLoadedListener_ = 0;
    bool tipsLoaded_ = false;
};
