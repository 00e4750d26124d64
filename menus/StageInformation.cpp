/*
 * Fills and drives the popup for one stage. Open stores the stage, picks the highest playable
 * difficulty and draws the parts that depend on the stage alone, then SetInformation draws what
 * depends on the chosen difficulty. A tab press changes the choice and runs SetInformation again.
 * Play hands the stored stage and difficulty to MenuBattleStart, so both must be set by then.
 */
#include "menus/StageInformation.h"

#include <algorithm>
#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/EnumText.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/PlayerCampaignStageProgressData.h"
#include "data/TutorialType.h"

#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "menus/MenuBattleStart.h"

REGISTER_COMPONENT(StageInformation)

namespace {
void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void StageInformation::Awake() {
    if (btnStartEnable) btnStartEnable->onClick.AddListener([this] { Play(); });
    if (btnClose)
        btnClose->onClick.AddListener([this] {
            if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
            Close();
        });
    // A tab's index is taken as its Difficulty value, so the tabs must be listed in the order of
    // that enum. The index is captured by value because the loop variable is gone when the press
    // comes.
    for (int d = 0; d < static_cast<int>(tabs.size()); ++d)
        if (tabs[d]) tabs[d]->onClick.AddListener([this, d] { SelectDifficulty(static_cast<Difficulty>(d)); });
}

bool StageInformation::IsKnownStage() const {
    // A stage is known when the table has first-time rewards for it at Normal, whatever difficulty
    // is selected.
    return MapUtils::GetFirstTimeRewards(stageId, Difficulty::Normal) != nullptr;
}

void StageInformation::Open(const std::string& id) {
    stageId = id;
    if (textStageNameId)
        DisplayText::Set(textStageNameId.get(),
                         TextFormat::Format(engine::Localization::GetTranslation(kTermStageInfo), id));
    highestPlayableDifficulty = MapUtils::GetHighestPlayableDifficulty(id);
    // Must be set before SetInformation below, which reads it for the highlight, the rewards and
    // the start button.
    selectingDifficulty = highestPlayableDifficulty;
    const int starCount = MapUtils::GetNumberOfStar(id);
    for (int i = 0; i < 3; ++i) {
        const auto d = static_cast<Difficulty>(i);
        // A lock shows on each difficulty above the highest playable one: with the highest at 1,
        // only index 2 is locked. The size checks let a scene supply fewer than three objects.
        if (i < static_cast<int>(locks.size())) SetShown(locks[i], static_cast<int>(highestPlayableDifficulty) < i);
        if (i < static_cast<int>(ticks.size())) SetShown(ticks[i], MapUtils::IsStagePassed(id, d));
        if (i < static_cast<int>(stars.size())) SetShown(stars[i], i < starCount);
    }
    SetInformation();
    gameObject()->SetActive(true);
    OnLanguageChanges();
}

void StageInformation::SetInformation() {
    for (int i = 0; i < static_cast<int>(highlights.size()); ++i)
        SetShown(highlights[i], i == static_cast<int>(selectingDifficulty));
    // A difficulty already passed shows its repeat rewards, and one not passed yet its first-time
    // rewards. A null list counts as no rewards.
    const std::vector<RewardData>* rewards = MapUtils::IsStagePassed(stageId, selectingDifficulty)
                                                 ? MapUtils::GetStaticRewards(stageId, selectingDifficulty)
                                                 : MapUtils::GetFirstTimeRewards(stageId, selectingDifficulty);
    const int count = rewards ? static_cast<int>(rewards->size()) : 0;
    for (int i = 0; i < static_cast<int>(rewardCells.size()); ++i) {
        if (!rewardCells[i]) continue;
        // Every cell is hidden first, so cells left over from a longer reward list do not stay on
        // screen.
        rewardCells[i]->gameObject()->SetActive(false);
        if (i < count) {
            rewardCells[i]->gameObject()->SetActive(true);
            rewardCells[i]->SetInformation((*rewards)[i], false);
        }
    }
    // The shown cells sit in one row, centred.
    const int shown = std::min(count, static_cast<int>(rewardCells.size()));
    // Positions spread evenly around 0 at kCellSpacing. Three cells land at -150, 0 and 150, and
    // two at -75 and 75.
    for (int i = 0; i < shown; ++i)
        if (rewardCells[i])
            if (auto* rt = rewardCells[i]->GetComponent<engine::RectTransform>())
                rt->SetAnchoredPosition({(static_cast<float>(i) - (shown - 1) / 2.0f) * kCellSpacing, 0});
    // Locked tabs can still be selected to see their rewards, and this check is what keeps the
    // start button from them.
    const bool usable = IsKnownStage() && highestPlayableDifficulty >= selectingDifficulty;
    if (btnStartEnable) btnStartEnable->gameObject()->SetActive(usable);
    if (btnStartDisable) btnStartDisable->gameObject()->SetActive(!usable);
}

void StageInformation::SelectDifficulty(Difficulty difficulty) {
    if (difficulty == selectingDifficulty) return;
    selectingDifficulty = difficulty;
    SetInformation();
}

void StageInformation::Play() {
    // The mode is set before the mission starts, so it already reads Campaign when MenuBattleStart
    // takes over.
    GameData::mode = GameMode::Campaign;
    StartMission();
    if (GameData::isShowingTutorial && stageId == "1.1")
        EventDispatcher::Instance()->PostEvent(EventID::CompleteStep, this, TutorialType::WorldMap);
}

void StageInformation::StartMission() {
    DebugCustom::Log(TextFormat::Format("Start stage={0}, difficulty={1}", stageId, EnumText(selectingDifficulty)));
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_START_MISSION);
    MenuBattleStart::Campaign(StageData(stageId, selectingDifficulty));
}

void StageInformation::Close() { gameObject()->SetActive(false); }

// Update calls this every frame, so a language switch reaches the amounts while the popup is open.
// A language other than English or Persian leaves the fonts as they are.
void StageInformation::OnLanguageChanges() {
    const std::string& language = engine::Localization::CurrentLanguage();
    engine::FontPtr font;
    if (language == engine::Localization::kEnglish)
        font = English;
    else if (language == engine::Localization::kPersian)
        font = Persian;
    else
        return;
    // Only amounts whose parent object is active are touched, and the font is assigned only when
    // it differs, which avoids a write on every frame.
    for (auto& amount : RewardedAmount)
        if (amount && amount->transform()->parent() && amount->transform()->parent()->gameObject()->activeSelf() &&
            amount->font != font)
            amount->font = font;
}
