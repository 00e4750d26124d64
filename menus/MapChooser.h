#pragma once
// The world map panel: one page per map with its stage buttons, page dots,
// the stars won on the shown map against those it offers ("??" on the fourth
// map), three star chests, and the stage popup. Its request lives in
// MenuNavigation, below the battle that writes it: when the panel is shown
// it opens the popup of the next stage after a won battle, or else the page
// the progress has reached.
#include <vector>

#include "data/MapType.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/CampaignBoxReward.h"
#include "menus/MapOverview.h"
#include "menus/StageInformation.h"
#include "ui/MenuNavigation.h"

class MapChooser : public engine::Component {
public:
    inline static WorldMapNavigation& navigation = MenuNavigation::worldMap;
    static constexpr int kTotalMap = 4;
    static constexpr int kTotalDifficulty = 3;
    static constexpr const char* kUnknownStars = "??";

    engine::Ref<StageInformation> stageInfoController;
    int currentMapIndex = 0;
    engine::Ref<engine::Button> btnNextMap, btnPreviousMap;
    engine::Ref<engine::Text> currentStar, maxStar;
    std::vector<engine::Ref<MapOverview>> mapOverviews;
    std::vector<engine::Ref<CampaignBoxReward>> boxes;
    engine::SpritePtr pageActive, pageDeactive;
    std::vector<engine::Ref<engine::Image>> pageMap;
    int totalMap = kTotalMap;
    int totalDifficulty = kTotalDifficulty;

    static void DeclareFields(engine::Fields<MapChooser>& f) {
        f.Add("stageInfoController", &MapChooser::stageInfoController)
            .Add("btnNextMap", &MapChooser::btnNextMap)
            .Add("btnPreviousMap", &MapChooser::btnPreviousMap)
            .Add("currentStar", &MapChooser::currentStar)
            .Add("maxStar", &MapChooser::maxStar)
            .Add("mapOverviews", &MapChooser::mapOverviews)
            .Add("boxes", &MapChooser::boxes)
            .Add("pageActive", &MapChooser::pageActive)
            .Add("pageDeactive", &MapChooser::pageDeactive)
            .Add("pageMap", &MapChooser::pageMap);
    }
    const char* TypeName() const override { return "MapChooser"; }
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowStageInformation(const std::string& stageId);
    void UpdateWorldMapInformation();
    void NextMap();
    void PreviousMap();
    void LoadBoxRewardState();
    void OnClaimBoxReward(int index);
    static MapType GetMapType(int mapIndex) { return static_cast<MapType>(mapIndex + 1); }

private:
    void LoadButtons();
    bool buttonsLoaded_ = false;
};
