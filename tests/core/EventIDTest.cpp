/*
 * Checks the event catalogue against the enumeration and then the lookups built on ids. A row's
 * index has to equal its id's number, and ids outside the range give null from the name and
 * payload lookups but decimal text from ToString.
 */
#include "core/EventID.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(EventIDTest, CatalogueHasEveryIdOnceWithItsNumber) {
    std::set<std::string> names;
    for (int i = 0; i < kEventIDCount; ++i) {
        const auto& row = kEventIDCatalogue[i];
        EXPECT_EQ(static_cast<int>(row.id), i);
        // Stops the test here, because building a std::string from a null pointer in the next step
        // is undefined.
        ASSERT_NE(row.name, nullptr);
        names.insert(row.name);
    }
    // A repeated name collapses in the set, so a duplicate among ids 0 to 150 would leave fewer
    // than 151.
    EXPECT_EQ(names.size(), 151u);
}

TEST(EventIDTest, NamesAndPayloads) {
    struct Case {
        EventID id;
        int number;
        const char* name;
        const char* payload;
    } cases[] = {
        {EventID::None, 0, "None", ""},
        {EventID::ClickButtonShoot, 2, "ClickButtonShoot", "bool"},
        {EventID::UnitDie, 20, "UnitDie", "UnitDieData"},
        {EventID::FinishStage, 23, "FinishStage", "float"},
        {EventID::BoatTriggerWater, 32, "BoatTriggerWater", "Vector3"},
        {EventID::SwichTabUpgradeWeapon, 57, "SwichTabUpgradeWeapon", "WeaponTab"},
        {EventID::ClickStageOnWorldMap, 60, "ClickStageOnWorldMap", "string"},
        {EventID::NewDay, 83, "NewDay", "DateTime"},
        {EventID::BuyBooster, 97, "BuyBooster", "BoosterType"},
        {EventID::CompleteWave, 110, "CompleteWave", "SO_SurvivalWave"},
        {EventID::SubStepUpgradeUziTolevel2, 138, "SubStepUpgradeUziTolevel2", ""},
        {EventID::SubStepClickAchievement, 150, "SubStepClickAchievement", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.number) << c.name;
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(EventIDName(c.id), c.name);
        EXPECT_STREQ(EventIDPayload(c.id), c.payload) << c.name;
        EXPECT_EQ(ToString(c.id), c.name);
    }
}

TEST(EventIDTest, NumbersOutsideTheEnumerationPrintAsNumbers) {
    // The last id is 150, so 151 is the first number past the end.
    EXPECT_EQ(EventIDName(static_cast<EventID>(151)), nullptr);
    EXPECT_EQ(EventIDPayload(static_cast<EventID>(-1)), nullptr);
    EXPECT_EQ(ToString(static_cast<EventID>(151)), "151");
    EXPECT_EQ(ToString(static_cast<EventID>(-3)), "-3");
}

}  // namespace
