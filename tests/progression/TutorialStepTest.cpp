// The tutorial's lessons: hints moving on as their notices arrive, the end
// that saves the lesson, the skip question, the holders' show-one rule, and
// the "tutorial showing" flag never outliving the lesson on screen.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/PlayerDataFixture.h"
#include "data/PlayerTutorialData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "progression/TutorialEventSubStep.h"
#include "progression/TutorialFarsi.h"
#include "progression/TutorialGamePlayController.h"
#include "progression/TutorialMenuController.h"
#include "progression/TutorialStep.h"
#include "ui/Popup.h"

namespace {

using K = TutorialSubStepKind;

// The tutorial record and the flag both live in GameData and outlast a test, so each test here
// begins with an empty record and the flag down.
class TutorialStepTest : public PlayerDataFixture {
protected:
    // "Other" is a scene with nothing in it. It is registered so that a test can load it and so
    // leave the scene its lesson stands in.
    void SetUp() override {
        PlayerDataFixture::SetUp();
        engine::SceneManager::Register("Other", [] {});
        GameData::playerTutorials = std::make_shared<_PlayerTutorialData>();
        GameData::isShowingTutorial = false;
    }
    // The flag is lowered before the base class tidies up, so a test that ends with it raised does
    // not hand it on to the next suite.
    void TearDown() override {
        GameData::isShowingTutorial = false;
        PlayerDataFixture::TearDown();
    }

    // A lesson object with one hint per entry: a kind, or none for a plain hint.
    static TutorialStep* MakeStep(TutorialType type, const std::vector<std::optional<K>>& hints) {
        // The object is switched off before the component goes on, so a newly built lesson is not
        // on screen until a test calls Active(true).
        auto* go = engine::GameObject::Create("Step");
        go->SetActive(false);
        auto* step = go->AddComponent<TutorialStep>();
        step->type = type;
        for (const auto& kind : hints) {
            auto* hintObject = engine::GameObject::Create("Hint");
            // Hints hang under the lesson's object, so hiding the lesson hides them too, whatever
            // their own state.
            hintObject->transform()->SetParent(go->transform());
            TutorialSubStep* hint = nullptr;
            if (kind) {
                auto* e = hintObject->AddComponent<TutorialEventSubStep>();
                // The kind is in place before the test calls Init on the lesson.
                e->kind = *kind;
                hint = e;
            } else {
                hint = hintObject->AddComponent<TutorialSubStep>();
            }
            // The order here is the order of the lesson: curSubStepIndex counts along this list
            // from 0.
            step->subSteps.emplace_back(hint);
        }
        return step;
    }
    // True only when the hint and everything above it are active, so a hint of a hidden lesson
    // counts as not shown even if its own switch is on.
    static bool Shown(const TutorialStep* step, int hint) {
        return step->subSteps[static_cast<size_t>(hint)]->gameObject()->activeInHierarchy();
    }
    // Sends a notice with no payload. CompleteStep needs a lesson type with it, so the tests post
    // that one directly.
    static void Post(EventID id) { EventDispatcher::Instance()->PostEvent(id, nullptr); }
    // Looks in the text held in the save slot rather than in the record in memory, which
    // IsCompletedStep covers. For a type named Weapon it searches for "Weapon":true, and an empty
    // slot counts as not saved.
    static bool Saved(TutorialType type) {
        const auto held = Held(_PlayerTutorialData::kSlot);
        return held && held->find(std::string("\"") + EnumToName(type) + "\":true") != std::string::npos;
    }
};

// The first lesson goes 0, 1, 2 and then ends. A notice moves a lesson one place on from where it
// stands; it does not jump to the hint that owns the notice, which is why the second hint's notice
// can also end the plain first hint.
TEST_F(TutorialStepTest, AThreeHintLessonMovesOnWithItsNoticesAndEndsSaved) {
    const std::vector<std::optional<K>> hints = {std::nullopt, K::SubStepSelectUzi, K::SubStepUpgradeUziToLevel2};

    // The second hint's notice while the first shows: one step on, the
    // second hint shown, the others hidden.
    TutorialStep* step = MakeStep(TutorialType::Weapon, hints);
    // Init comes first: after it the lesson hears its notices, even while hidden. Active(true)
    // then puts it on screen and raises the flag.
    step->Init();
    step->Active(true);
    EXPECT_TRUE(GameData::isShowingTutorial);
    EXPECT_TRUE(Shown(step, 0));
    Post(EventID::SubStepSelectUzi);
    EXPECT_EQ(step->curSubStepIndex, 1);
    EXPECT_FALSE(Shown(step, 0));
    EXPECT_TRUE(Shown(step, 1));
    EXPECT_FALSE(Shown(step, 2));

    // The same notice twice moves a fresh lesson on twice.
    TutorialStep* twice =
        MakeStep(TutorialType::Character, {std::nullopt, K::SubStepUpgradeDudodToLevel2, std::nullopt});
    // This lesson is of another type and listens for another notice, so the first lesson keeps its
    // place at 1 while this one moves.
    twice->Init();
    twice->Active(true);
    // Two posts take the index from 0 to 1 and from 1 to 2, although the notice belongs to the
    // hint at 1.
    Post(EventID::SubStepUpgradeDudodToLevel2);
    Post(EventID::SubStepUpgradeDudodToLevel2);
    EXPECT_EQ(twice->curSubStepIndex, 2);
    EXPECT_TRUE(Shown(twice, 2));
    EXPECT_FALSE(Saved(TutorialType::Character)) << "a lesson is saved whole, never by hint";

    // The last hint's notice ends the lesson: flag down, saved, hidden.
    twice->Active(false);
    step->Active(true);
    EXPECT_EQ(step->curSubStepIndex, 1) << "hiding keeps the place";
    // The notice that led from 0 to 1 earlier now leads from 1 to 2, this time while its own hint
    // is the one showing.
    Post(EventID::SubStepSelectUzi);
    EXPECT_TRUE(Shown(step, 2));
    // The last hint is at 2, so one more step runs past the list and ends the lesson. The notice
    // is spelled "Tolevel2" where the hint's kind says "ToLevel2".
    Post(EventID::SubStepUpgradeUziTolevel2);
    EXPECT_FALSE(GameData::isShowingTutorial);
    EXPECT_TRUE(GameData::playerTutorials->IsCompletedStep(TutorialType::Weapon));
    EXPECT_TRUE(Saved(TutorialType::Weapon));
    EXPECT_FALSE(step->gameObject()->activeSelf());
}

// Pins which notice each kind waits for. Three pairs differ in name: the two Uzi upgrades by one
// capital letter, and SubStepSwitchAchievement, which waits for SubStepClickAchievement. A lookup
// by name would miss them.
TEST_F(TutorialStepTest, EveryKindEndsOnItsOwnNoticeWhateverItsSpelling) {
    const std::pair<K, EventID> cases[] = {
        {K::SubStepSelectStage, EventID::SubStepSelectStage},
        {K::SubStepSelectBooster, EventID::SubStepSelectBooster},
        {K::SubStepBuyBooster, EventID::SubStepBuyBooster},
        {K::SubStepSelectUzi, EventID::SubStepSelectUzi},
        {K::SubStepUpgradeUziToLevel2, EventID::SubStepUpgradeUziTolevel2},
        {K::SubStepUpgradeUziToLevel3, EventID::SubStepUpgradeUziTolevel3},
        {K::SubStepSwitchSpecialTab, EventID::SubStepSwitchSpecialTab},
        {K::SubStepSelectKame, EventID::SubStepSelectKame},
        {K::SubStepUpgradeDudodToLevel2, EventID::SubStepUpgradeDudodToLevel2},
        {K::SubStepEnterSkillTree, EventID::SubStepEnterSkillTree},
        {K::SubStepSelectSkillPhoenixDown, EventID::SubStepSelectSkillPhoenixDown},
        {K::SubStepUnlockSkillPhoenixDown, EventID::SubStepUnlockSkillPhoenixDown},
        {K::SubStepGoUpgradeWeaponFromLose, EventID::SubStepGoUpgradeWeaponFromLose},
        {K::SubStepGoUpgradeCharacterFromLose, EventID::SubStepGoUpgradeCharacterFromLose},
        {K::SubStepClickButtonFreeGift, EventID::SubStepClickButtonFreeGift},
        {K::SubStepClickMission, EventID::SubStepClickMission},
        {K::SubStepSwitchAchievement, EventID::SubStepClickAchievement},
    };
    // A kind added to the enum without a row in the table stops the test here instead of going
    // unchecked.
    ASSERT_EQ(std::size(cases), std::size(EnumNames<TutorialSubStepKind>::values));
    for (const auto& [kind, event] : cases) {
        // The plain second hint gives the lesson somewhere to go. With one hint the notice would
        // end the lesson, and the index could not show the move.
        TutorialStep* step = MakeStep(TutorialType::Mission, {kind, std::nullopt});
        step->Init();
        step->Active(true);
        Post(event);
        EXPECT_EQ(step->curSubStepIndex, 1) << EnumToName(kind);
        // Hidden before the next row builds its lesson, so that one lesson at a time is on screen.
        step->gameObject()->SetActive(false);
    }

    // Unlocking the skill is the soldier lesson's goal, from any hint.
    TutorialStep* step =
        MakeStep(TutorialType::Character, {std::nullopt, K::SubStepUnlockSkillPhoenixDown, std::nullopt});
    step->Init();
    // The lesson is at 0 and has not been put on screen. An ordinary notice would take it to 1;
    // this one completes it with two hints still to come.
    Post(EventID::SubStepUnlockSkillPhoenixDown);
    EXPECT_TRUE(GameData::playerTutorials->IsCompletedStep(TutorialType::Character));
}

// What Skip leads to hangs on the popup's answer, so the test plays both answers in turn on the
// same lesson.
TEST_F(TutorialStepTest, SkipAsksFirstNoKeepsTheHintYesEndsAndSaves) {
    TutorialStep* step = MakeStep(TutorialType::FreeGift, {std::nullopt, std::nullopt});
    step->Init();
    step->Active(true);
    Post(EventID::SubStepClickButtonFreeGift);  // nobody listens: still the first hint
    Popup* popup = Popup::Instance();

    step->Skip();
    EXPECT_EQ(popup->textContent, nullptr);  // no box in this scene: the answer still works
    // After No the flag, the place and the record must be just as they were before the question.
    popup->No();
    EXPECT_TRUE(GameData::isShowingTutorial);
    EXPECT_TRUE(step->gameObject()->activeSelf());
    EXPECT_EQ(step->curSubStepIndex, 0);
    EXPECT_TRUE(Shown(step, 0));
    EXPECT_FALSE(GameData::playerTutorials->IsCompletedStep(TutorialType::FreeGift));

    // The question can be asked again after a No. Yes then ends the lesson from its first hint,
    // and it is saved as a whole although the second was not reached.
    step->Skip();
    popup->Yes();
    EXPECT_FALSE(GameData::isShowingTutorial);
    EXPECT_FALSE(step->gameObject()->activeSelf());
    EXPECT_TRUE(Saved(TutorialType::FreeGift));
}

TEST_F(TutorialStepTest, AHolderShowsOneLessonAndAnUnheldTypeHidesThemAll) {
    auto* holder = engine::GameObject::Create("Tutorial")->AddComponent<TutorialMenuController>();
    TutorialStep* weapon = MakeStep(TutorialType::Weapon, {std::nullopt});
    TutorialStep* mission = MakeStep(TutorialType::Mission, {std::nullopt});
    holder->mainSteps = {engine::Ref<TutorialStep>(weapon), engine::Ref<TutorialStep>(mission)};
    // The holder's lessons must be initialised before it is asked to show one.
    TutorialStep::InitAll(holder->mainSteps);

    holder->ShowTutorial(TutorialType::Mission);
    holder->ShowTutorial(TutorialType::Weapon);  // the shown one moves; the flag stays up
    EXPECT_TRUE(weapon->gameObject()->activeSelf());
    EXPECT_FALSE(mission->gameObject()->activeSelf());
    // Going from one lesson to another hides the first and shows the second. Hiding the first must
    // not leave the flag down once the second is up.
    EXPECT_TRUE(GameData::isShowingTutorial);
    EXPECT_EQ(TutorialStep::Showing(), weapon);

    // The holder has no lesson of this type, so nothing takes the place of the one it hides. Being
    // hidden this way is not an ending: the weapon lesson stays uncompleted.
    holder->ShowTutorial(TutorialType::MenuFeatures);
    EXPECT_FALSE(weapon->gameObject()->activeSelf());
    EXPECT_FALSE(mission->gameObject()->activeSelf());
    EXPECT_FALSE(GameData::isShowingTutorial) << "the lesson on screen was hidden: nothing blocks Back";
    EXPECT_FALSE(GameData::playerTutorials->IsCompletedStep(TutorialType::Weapon));

    // With no lesson on screen the flag is nobody's to change.
    GameData::isShowingTutorial = true;
    // The flag was raised by hand, with no lesson behind it. Hiding lessons that are already
    // hidden must leave it alone.
    holder->ShowTutorial(TutorialType::MenuFeatures);
    EXPECT_TRUE(GameData::isShowingTutorial);
}

TEST_F(TutorialStepTest, TheFlagFallsWhenTheLessonOnScreenGoesNotWhenAnotherEnds) {
    // A battle left mid-lesson: its scene goes, the flag with it, and the
    // lesson is not saved.
    auto* battle = engine::GameObject::Create("Tutorial GamePlay")->AddComponent<TutorialGamePlayController>();
    TutorialStep* actions = MakeStep(TutorialType::ActionInGame, {std::nullopt, std::nullopt});
    battle->mainSteps = {engine::Ref<TutorialStep>(actions)};
    TutorialStep::InitAll(battle->mainSteps);
    battle->ShowTutorialActionIngame();
    ASSERT_TRUE(GameData::isShowingTutorial);
    // The battle holder and its lesson go with the scene, so neither pointer is used after this
    // call.
    engine::SceneManager::LoadNow("Other");
    EXPECT_FALSE(GameData::isShowingTutorial);
    EXPECT_EQ(TutorialStep::Showing(), nullptr);
    EXPECT_FALSE(GameData::playerTutorials->IsCompletedStep(TutorialType::ActionInGame));

    // A hidden lesson finished by its notices leaves the one on screen shown
    // and its notices flowing.
    TutorialStep* hidden = MakeStep(TutorialType::Weapon, {K::SubStepSelectUzi});
    // Two hints keep this lesson unfinished while the hidden one, which has a single hint, ends on
    // one notice.
    TutorialStep* shown = MakeStep(TutorialType::Mission, {K::SubStepClickMission, std::nullopt});
    hidden->Init();
    shown->Init();
    shown->Active(true);
    // Moves the hidden lesson from 0 past its only hint. Its ending is recorded, but the flag
    // belongs to the lesson on screen and must stay up.
    Post(EventID::SubStepSelectUzi);
    EXPECT_TRUE(GameData::playerTutorials->IsCompletedStep(TutorialType::Weapon));
    EXPECT_TRUE(GameData::isShowingTutorial);
    EXPECT_EQ(TutorialStep::Showing(), shown);

    // The game announcing the shown lesson's goal ends it; another type's does not.
    EventDispatcher::Instance()->PostEvent(EventID::CompleteStep, nullptr, TutorialType::WorldMap);
    EXPECT_TRUE(GameData::isShowingTutorial);
    // The payload matches the shown lesson's type, so it ends at once from its first hint, without
    // waiting for SubStepClickMission.
    EventDispatcher::Instance()->PostEvent(EventID::CompleteStep, nullptr, TutorialType::Mission);
    EXPECT_FALSE(GameData::isShowingTutorial);
    EXPECT_TRUE(Saved(TutorialType::Mission));
}

// Builds by hand the object tree the rewriting walks through, then runs it once in English and
// once in Persian.
TEST_F(TutorialStepTest, PersianHintsAreWrittenAgainWithTheirColoursOutsideTheShaping) {
    // The weapon hint's message is the second child of its second child.
    TutorialStep* step = MakeStep(TutorialType::Weapon, {std::nullopt});
    TutorialSubStep* hint = step->subSteps[0].get();
    engine::GameObject* box = nullptr;
    engine::Text* message = nullptr;
    // The variable is overwritten on each pass, so it ends up holding "Box", the second child. The
    // next loop finds the message in the same way.
    for (const char* name : {"Pointer", "Box"}) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(hint->transform());
        box = child;
    }
    for (const char* name : {"Title", "Message"}) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(box->transform());
        message = child->AddComponent<engine::Text>();
    }
    message->text = "as laid out";
    auto* farsi = hint->gameObject()->AddComponent<TutorialFarsi>();
    farsi->TSS = hint;
    step->Init();

    farsi->RewriteWeapon();
    EXPECT_EQ(message->text, "as laid out") << "English keeps the hint's own text";

    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Persian"));
    farsi->RewriteWeapon();
    // Temp holds the translation exactly as the language table gives it; the text put on screen is
    // checked separately below.
    EXPECT_EQ(farsi->Temp, engine::Localization::GetTranslation(TutorialFarsi::kTermWeaponMessage));
    // English is put back before the next ASSERT, which would leave the test on failure and let
    // the following tests run in Persian.
    engine::Localization::SetCurrentLanguage("English");
    const std::string legend = TutorialFarsi::kGradeLegend;
    // Checked before the subtraction below, which is unsigned and would wrap round if the message
    // were shorter than the legend.
    ASSERT_GE(message->text.size(), legend.size());
    EXPECT_EQ(message->text.substr(message->text.size() - legend.size()), legend)
        << "the grade legend goes in as written, its tags whole";
    EXPECT_TRUE(message->supportRichText);
}

}  // namespace
