/*
 * Ends a tutorial hint when the event paired with its kind is posted. Init looks the event up and
 * subscribes; the notice then runs the inherited Next, which reports the hint's end to its step.
 */
#include "progression/TutorialEventSubStep.h"

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"

REGISTER_COMPONENT(TutorialEventSubStep)

void TutorialEventSubStep::Init() {
    TutorialSubStep::Init();
    // TutorialStep::Init runs its hints' Init each time it is called; a second listener would call
    // Next twice for one notice.
    if (listening_) return;
    EventID event{};
    if (!TutorialSubStepEventOf(kind, event)) {
        DebugCustom::LogWarning("[Tutorial] A hint of no known kind: " + std::to_string(static_cast<int>(kind)));
        return;
    }
    listening_ = true;
    EventDispatcher::Instance()->RegisterListener(
        event, [this](engine::Component*) { OnNotice(); }, this);
}

void TutorialEventSubStep::OnNotice() {
    Next();
    // Unlocking the skill is the character lesson's goal, whatever hint shows.
    if (kind == TutorialSubStepKind::SubStepUnlockSkillPhoenixDown && GameData::playerTutorials)
        GameData::playerTutorials->SetComplete(TutorialType::Character);
}
