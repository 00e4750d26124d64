#pragma once
// One of the world map's three star chests (8, 16 and 24 stars of the shown
// map): closed, ready to open (its button usable) or opened.
#include <vector>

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

    int index = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::SpritePtr normal, ready, opened;
    int requireStar = 0;
    State state = State::Normal;

    static void DeclareFields(engine::Fields<CampaignBoxReward>& f) {
        f.Add("index", &CampaignBoxReward::index)
            .Add("image", &CampaignBoxReward::image)
            .Add("button", &CampaignBoxReward::button)
            .Add("normal", &CampaignBoxReward::normal)
            .Add("ready", &CampaignBoxReward::ready)
            .Add("opened", &CampaignBoxReward::opened);
    }
    const char* TypeName() const override { return "CampaignBoxReward"; }
    void Awake() override;

    void LoadState(int currentStar, const std::vector<bool>& progress);
    void Claim();
};
