/*
 * Drives the world map page by page. currentMapIndex is the state the methods share: OnEnable and
 * the two arrow buttons change it, then UpdateWorldMapInformation redraws the pages, dots, star
 * counts and arrows from it and ends by refreshing the chests. Stage touches and chest claims
 * arrive as events and act on the page shown at that moment. Whatever changes the index has to
 * call UpdateWorldMapInformation afterwards, or the screen keeps the former map.
 */
#include "menus/MapChooser.h"

#include <algorithm>

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/PlayerCampaignRewardProgressData.h"
#include "data/RewardUtils.h"
#include "data/StaticCampaignBoxRewardData.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(MapChooser)

void MapChooser::Awake() {
    if (btnNextMap) btnNextMap->onClick.AddListener([this] { NextMap(); });
    if (btnPreviousMap) btnPreviousMap->onClick.AddListener([this] { PreviousMap(); });
    LoadButtons();
}

void MapChooser::LoadButtons() {
    // Stage buttons are loaded once per scene, when the map is made.
    if (buttonsLoaded_) return;
    buttonsLoaded_ = true;
    for (auto& page : mapOverviews)
        if (page) page->Load();
}

void MapChooser::Start() {
    EventDispatcher* bus = EventDispatcher::Instance();
    // Both handlers are registered with this component as the owner. The claim event carries a
    // chest index and no map, so the handler takes the map from the page on show.
    bus->RegisterListener<std::string>(
        EventID::ClickStageOnWorldMap, [this](engine::Component*, std::string& id) { ShowStageInformation(id); }, this);
    bus->RegisterListener<int>(
        EventID::ClaimCampaignBox, [this](engine::Component*, int& index) { OnClaimBoxReward(index); }, this);
}

void MapChooser::OnEnable() {
    // The request alone is not enough: the next stage is worked out from currentStage, so without
    // one the panel falls back to the page of the saved progress.
    if (navigation == WorldMapNavigation::NextStageFromGame && GameData::currentStage) {
        const std::string next = MapUtils::GetNextStage(*GameData::currentStage);
        // Map types count from 1 and pages from 0. A next stage on map type 2 gives page 1, and
        // GetMapType(1) turns it back into 2.
        currentMapIndex = static_cast<int>(MapUtils::GetMapType(next)) - 1;
        ShowStageInformation(next);
    } else {
        currentMapIndex = static_cast<int>(MapUtils::GetMapType(MapUtils::GetCurrentProgressStageId())) - 1;
    }
    // The inner max keeps the upper bound at 0 or more when there are no pages, since std::clamp
    // needs low <= high. With four pages an index of 4 becomes 3.
    currentMapIndex = std::clamp(currentMapIndex, 0, std::max(0, static_cast<int>(mapOverviews.size()) - 1));
    // navigation is a reference to MenuNavigation::worldMap, so this clears the shared request.
    // Left set, it would open the stage popup again the next time the panel is shown.
    navigation = WorldMapNavigation::None;
    UpdateWorldMapInformation();
}

void MapChooser::OnDisable() {
    // The stage popup is closed with the panel, so it does not stay open for a map that is no
    // longer shown.
    if (stageInfoController) stageInfoController->Close();
}

void MapChooser::ShowStageInformation(const std::string& stageId) {
    if (stageInfoController) stageInfoController->Open(stageId);
}

void MapChooser::UpdateWorldMapInformation() {
    for (int i = 0; i < totalMap; ++i) {
        // totalMap is a number of its own, not the length of either list, so both lists are
        // checked for length and for empty slots.
        if (i < static_cast<int>(mapOverviews.size()) && mapOverviews[i]) mapOverviews[i]->Active(i == currentMapIndex);
        if (i < static_cast<int>(pageMap.size()) && pageMap[i])
            pageMap[i]->sprite = i == currentMapIndex ? pageActive : pageDeactive;
    }
    const MapType map = GetMapType(currentMapIndex);
    if (currentMapIndex == 3) {
        if (maxStar) maxStar->SetText(kUnknownStars);
        if (currentStar) currentStar->SetText(kUnknownStars);
    } else {
        // The maximum is stages times difficulties: a map with 8 stages shows 8 * 3 = 24.
        if (maxStar) maxStar->SetText(std::to_string(MapUtils::GetNumberOfStage(map) * totalDifficulty));
        if (currentStar) currentStar->SetText(std::to_string(MapUtils::GetNumberOfStar(map)));
    }
    const int pages = static_cast<int>(mapOverviews.size());
    // The arrows disappear at the ends: with four pages, Next shows on pages 0 to 2 and Previous
    // on pages 1 to 3.
    if (btnNextMap) btnNextMap->gameObject()->SetActive(currentMapIndex < pages - 1);
    if (btnPreviousMap) btnPreviousMap->gameObject()->SetActive(currentMapIndex > 0);
    // A map shown for the first time gets its progress entry here, before the chests below look it
    // up. An existing entry is left alone, so claimed chests stay claimed.
    if (GameData::playerCampaignRewardProgress && !GameData::playerCampaignRewardProgress->ContainsKey(map))
        GameData::playerCampaignRewardProgress->AddNewProgress(map);
    LoadBoxRewardState();
}

void MapChooser::NextMap() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    // Stops at the last page instead of wrapping round: with four pages, 3 + 1 = 4 is brought back
    // to 3.
    currentMapIndex = std::min(currentMapIndex + 1, static_cast<int>(mapOverviews.size()) - 1);
    UpdateWorldMapInformation();
}

void MapChooser::PreviousMap() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    currentMapIndex = std::max(currentMapIndex - 1, 0);
    UpdateWorldMapInformation();
}

void MapChooser::LoadBoxRewardState() {
    const MapType map = GetMapType(currentMapIndex);
    // Starts with every chest unclaimed, which is what the boxes get when there is no progress
    // data or no entry for this map.
    std::vector<bool> flags(_PlayerCampaignRewardProgressData::kBoxCount, false);
    if (GameData::playerCampaignRewardProgress)
        if (const std::vector<bool>* found = GameData::playerCampaignRewardProgress->Find(map)) flags = *found;
    const int stars = MapUtils::GetNumberOfStar(map);
    for (auto& box : boxes)
        if (box) box->LoadState(stars, flags);
}

void MapChooser::OnClaimBoxReward(int index) {
    const MapType map = GetMapType(currentMapIndex);
    const std::vector<RewardData>* found =
        GameData::staticCampaignBoxRewardData ? GameData::staticCampaignBoxRewardData->GetRewards(map, index) : nullptr;
    const std::vector<RewardData> rewards = found ? *found : std::vector<RewardData>{};
    RewardUtils::Receive(rewards);
    if (Popup* popup = Popup::Instance()) popup->ShowReward(rewards);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_GET_REWARD);
    // The claim has to be recorded before LoadBoxRewardState, which reads the flags again; the
    // other way round the chest would still be drawn as unclaimed.
    if (GameData::playerCampaignRewardProgress) GameData::playerCampaignRewardProgress->ClaimReward(map, index);
    LoadBoxRewardState();
}
