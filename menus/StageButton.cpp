/*
 * Draws one stage of the world map and reports presses on it. Load works out the look, stars and
 * lock from the saved progress in MapUtils, and SelectStage reads that lock to decide whether a
 * press is passed on as an event. Load must run again after progress changes, since nothing here
 * refreshes the button by itself.
 */
#include "menus/StageButton.h"

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(StageButton)

void StageButton::Awake() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener([this] { SelectStage(); });
}

void StageButton::Load() {
    if (textStageName) textStageName->SetText(stageNameId);
    const bool persian = engine::Localization::CurrentLanguage() == engine::Localization::kPersian;
    engine::SpritePtr look;
    // The first guess looks at this stage alone: passed means open with stars, otherwise locked.
    // The comparison with the current stage below may then open a stage that was locked here.
    if (MapUtils::IsStagePassed(stageNameId, Difficulty::Normal)) {
        look = iconUnlock;
        ActiveStars(MapUtils::GetNumberOfStar(stageNameId));
        isLock = false;
    } else {
        // The Persian lock picture is optional, and the common one stands in when it is not set.
        look = persian && iconLockFa ? iconLockFa : iconLock;
        ActiveStars(0);
        isLock = true;
    }
    const std::string current = MapUtils::GetCurrentProgressStageId();
    if (stageNameId != current) {
        // Stages skipped on an earlier map stay open.
        if (MapUtils::GetMapType(stageNameId) < MapUtils::GetMapType(current) &&
            !MapUtils::IsStagePassed(stageNameId, Difficulty::Normal)) {
            look = persian && iconUnlockFa ? iconUnlockFa : iconUnlock;
            ActiveStars(0);
            isLock = false;
        }
        if (focus) focus->SetActive(false);
    } else {
        if (!MapUtils::IsStagePassed(stageNameId, Difficulty::Normal)) {
            // The stage to play next looks open in every language.
            look = iconUnlock;
            // An open stage that is not passed yet shows every star unlit.
            ActiveStars(0);
            isLock = false;
        }
        if (focus) focus->SetActive(true);
    }
    if (icon) {
        icon->sprite = look;
        icon->SetNativeSize();
    }
}

void StageButton::ActiveStars(int number) {
    // With three images and a number of 2, images 0 and 1 are lit and image 2 is not. A number
    // above the image count lights them all.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        if (!stars[i]) continue;
        stars[i]->sprite = i < number ? starUnlock : starLock;
        stars[i]->SetNativeSize();
    }
}

void StageButton::SelectStage() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    // The click sound has already played, so a locked stage still answers the press but posts no
    // event.
    if (isLock) return;
    EventDispatcher::Instance()->PostEvent(EventID::ClickStageOnWorldMap, this, stageNameId);
    if (GameData::isShowingTutorial && stageNameId == "1.1")
        EventDispatcher::Instance()->PostEvent(EventID::SubStepSelectStage, this);
}
