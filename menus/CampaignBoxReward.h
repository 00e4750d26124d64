#pragma once
// One of the world map's three star chests (8, 16 and 24 stars of the shown
// map): closed, ready to open (its button usable) or opened. Its clip
// animation, when it has one, plays the state's clip: a ready chest rocks to
// call the player, the other two stand still.
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class CampaignBoxReward : public engine::Component {
public:
    static constexpr int kStarsPerBox = 8;
    enum class State { Normal, Ready, Opened };
    static constexpr const char* kClipNormal = "Normal";
    static constexpr const char* kClipReady = "Ready";
    static constexpr const char* kClipOpened = "Opened";

    int index = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::SpritePtr normal, ready, opened;
    engine::Ref<engine::ClipAnimation> animation;
    int requireStar = 0;
    State state = State::Normal;

    static void DeclareFields(engine::Fields<CampaignBoxReward>& f) {
        f.Add("index", &CampaignBoxReward::index)
            .Add("image", &CampaignBoxReward::image)
            .Add("button", &CampaignBoxReward::button)
            .Add("normal", &CampaignBoxReward::normal)
            .Add("ready", &CampaignBoxReward::ready)
            .Add("opened", &CampaignBoxReward::opened)
            .Add("animation", &CampaignBoxReward::animation);
    }
    const char* TypeName() const override { return "CampaignBoxReward"; }
    void Awake() override;

    void LoadState(int currentStar, const std::vector<bool>& progress);
    void Claim();
};
