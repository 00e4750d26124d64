/*
 * Defines the kinds of self-ending hints and two tables about them: one gives each kind its text
 * name, the other the event that ends it. TutorialEventSubStep passes its kind to
 * TutorialSubStepEventOf during Init and subscribes to the event it gets back. The enum and both
 * tables are kept in step by hand, so a new kind needs an entry in each of the three places.
 */
#pragma once
// The hints that end by themselves when the player does what they point at,
// and the notice each one waits for. Kinds and notices keep the names the
// rest of the game uses; where the two are spelt differently the table pairs
// them explicitly, so no hint waits for a notice nobody posts.
#include <utility>

#include "core/EventID.h"
#include "core/JsonIO.h"

// The numbers are written out, so inserting a kind between two others does not renumber the rest.
// They also appear in the log: a kind without an event is reported by its number, not its name.
// SelectStage, as 0, is also the kind a TutorialEventSubStep has until its field is set.
enum class TutorialSubStepKind {
    SubStepSelectStage = 0,
    SubStepSelectBooster = 1,
    SubStepBuyBooster = 2,
    SubStepSelectUzi = 3,
    SubStepUpgradeUziToLevel2 = 4,
    SubStepUpgradeUziToLevel3 = 5,
    SubStepSwitchSpecialTab = 6,
    SubStepSelectKame = 7,
    SubStepUpgradeDudodToLevel2 = 8,
    SubStepEnterSkillTree = 9,
    SubStepSelectSkillPhoenixDown = 10,
    SubStepUnlockSkillPhoenixDown = 11,
    SubStepGoUpgradeWeaponFromLose = 12,
    SubStepGoUpgradeCharacterFromLose = 13,
    SubStepClickButtonFreeGift = 14,
    SubStepClickMission = 15,
    SubStepSwitchAchievement = 16,
};

// Specialises the EnumNames template for this enum. The language requires a specialisation to be
// declared before the first use that would instantiate it, so it stays in the header beside the
// enum, where code that sees the kinds also sees their names.
template <>
struct EnumNames<TutorialSubStepKind> {
    // Each name is spelt exactly like its enumerator. Renaming an enumerator does not change the
    // string beside it, so the two have to be edited together.
    static constexpr std::pair<TutorialSubStepKind, const char*> values[] = {
        {TutorialSubStepKind::SubStepSelectStage, "SubStepSelectStage"},
        {TutorialSubStepKind::SubStepSelectBooster, "SubStepSelectBooster"},
        {TutorialSubStepKind::SubStepBuyBooster, "SubStepBuyBooster"},
        {TutorialSubStepKind::SubStepSelectUzi, "SubStepSelectUzi"},
        {TutorialSubStepKind::SubStepUpgradeUziToLevel2, "SubStepUpgradeUziToLevel2"},
        {TutorialSubStepKind::SubStepUpgradeUziToLevel3, "SubStepUpgradeUziToLevel3"},
        {TutorialSubStepKind::SubStepSwitchSpecialTab, "SubStepSwitchSpecialTab"},
        {TutorialSubStepKind::SubStepSelectKame, "SubStepSelectKame"},
        {TutorialSubStepKind::SubStepUpgradeDudodToLevel2, "SubStepUpgradeDudodToLevel2"},
        {TutorialSubStepKind::SubStepEnterSkillTree, "SubStepEnterSkillTree"},
        {TutorialSubStepKind::SubStepSelectSkillPhoenixDown, "SubStepSelectSkillPhoenixDown"},
        {TutorialSubStepKind::SubStepUnlockSkillPhoenixDown, "SubStepUnlockSkillPhoenixDown"},
        {TutorialSubStepKind::SubStepGoUpgradeWeaponFromLose, "SubStepGoUpgradeWeaponFromLose"},
        {TutorialSubStepKind::SubStepGoUpgradeCharacterFromLose, "SubStepGoUpgradeCharacterFromLose"},
        {TutorialSubStepKind::SubStepClickButtonFreeGift, "SubStepClickButtonFreeGift"},
        {TutorialSubStepKind::SubStepClickMission, "SubStepClickMission"},
        {TutorialSubStepKind::SubStepSwitchAchievement, "SubStepSwitchAchievement"},
    };
};

// Kind -> the notice that ends it. Three pairs differ in spelling
// (UziToLevel2/UziTolevel2, UziToLevel3/UziTolevel3,
// SwitchAchievement/ClickAchievement).
struct TutorialSubStepEvent {
    TutorialSubStepKind kind;
    EventID event;
};

// Being inline, the table is one object shared by all sources that include this header. A kind
// left out of it still compiles, but its hint logs a warning in Init and never subscribes, so no
// notice would end it.
inline constexpr TutorialSubStepEvent kTutorialSubStepEvents[] = {
    {TutorialSubStepKind::SubStepSelectStage, EventID::SubStepSelectStage},
    {TutorialSubStepKind::SubStepSelectBooster, EventID::SubStepSelectBooster},
    {TutorialSubStepKind::SubStepBuyBooster, EventID::SubStepBuyBooster},
    {TutorialSubStepKind::SubStepSelectUzi, EventID::SubStepSelectUzi},
    {TutorialSubStepKind::SubStepUpgradeUziToLevel2, EventID::SubStepUpgradeUziTolevel2},
    {TutorialSubStepKind::SubStepUpgradeUziToLevel3, EventID::SubStepUpgradeUziTolevel3},
    {TutorialSubStepKind::SubStepSwitchSpecialTab, EventID::SubStepSwitchSpecialTab},
    {TutorialSubStepKind::SubStepSelectKame, EventID::SubStepSelectKame},
    {TutorialSubStepKind::SubStepUpgradeDudodToLevel2, EventID::SubStepUpgradeDudodToLevel2},
    {TutorialSubStepKind::SubStepEnterSkillTree, EventID::SubStepEnterSkillTree},
    {TutorialSubStepKind::SubStepSelectSkillPhoenixDown, EventID::SubStepSelectSkillPhoenixDown},
    {TutorialSubStepKind::SubStepUnlockSkillPhoenixDown, EventID::SubStepUnlockSkillPhoenixDown},
    {TutorialSubStepKind::SubStepGoUpgradeWeaponFromLose, EventID::SubStepGoUpgradeWeaponFromLose},
    {TutorialSubStepKind::SubStepGoUpgradeCharacterFromLose, EventID::SubStepGoUpgradeCharacterFromLose},
    {TutorialSubStepKind::SubStepClickButtonFreeGift, EventID::SubStepClickButtonFreeGift},
    {TutorialSubStepKind::SubStepClickMission, EventID::SubStepClickMission},
    {TutorialSubStepKind::SubStepSwitchAchievement, EventID::SubStepClickAchievement},
};

// The notice of a kind; none (false) for a value outside the table.
inline bool TutorialSubStepEventOf(TutorialSubStepKind kind, EventID& out) {
    // Rows are matched by their kind, not by their position, so their order is free. If a kind
    // were listed twice, the first row would win. For example, SubStepSwitchAchievement, number
    // 16, is found in the last row and yields SubStepClickAchievement.
    for (const auto& row : kTutorialSubStepEvents)
        if (row.kind == kind) {
            out = row.event;
            return true;
        }
    // Here `out` still holds what the caller put in it, so the result must be tested before the
    // event is used.
    return false;
}
