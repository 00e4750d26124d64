/*
 * Gives progression tests a small, known world, so their expected numbers do not depend on the
 * shipped tables. SetUp replaces the static tables and the player's records in GameData, and a
 * test then adjusts them before it makes a tracker or builds rows. Post and Kill send notices over
 * the shared event bus, and Saved reads the resulting progress from the records.
 */
#pragma once
// The profile on a fresh store (PlayerDataFixture), small achievement and
// daily-quest tables, a gun table with the by-gun kinds' guns, and helpers to
// post the battle's notices and to load another scene.
#include <memory>
#include <string>

#include "battle/UnitDieData.h"
#include "core/EventDispatcher.h"
#include "data/EnumText.h"
#include "data/GameData.h"
#include "data/PlayerDataFixture.h"
#include "engine/core/SceneManager.h"
#include "progression/AchievementKinds.h"
#include "progression/AchievementTracker.h"
#include "progression/DailyQuestKinds.h"
#include "progression/DailyQuestTracker.h"

// A derived fixture with its own SetUp has to call this one first, as listeners and records depend
// on what it prepares.
class ProgressionFixture : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        // The scene builds nothing, so loading it changes the scene without adding objects.
        engine::SceneManager::Register("Other", [] {});
        auto guns = std::make_unique<_StaticGunData>();
        for (int id : {0, 1, 2, 3, 100, 101, 102, 103}) {
            StaticGunData g;
            g.id = id;
            // Ids 0 to 3 become normal guns and 100 to 103 special ones.
            g.isSpecialGun = id >= 100;
            g.upgradeInfo = {0, 100};
            guns->Set(id, g);
        }
        GameData::staticGunData = std::move(guns);
        // Every achievement type a kind carries, three milestones 10/50/100.
        GameData::staticAchievementData = std::make_unique<_StaticAchievementData>();
        for (const AchievementKind& k : AchievementKinds::All()) {
            // Kinds may share a type, and the table takes one row for each type, so later kinds of
            // the same type are skipped.
            if (GameData::staticAchievementData->GetData(k.type) != nullptr) continue;
            StaticAchievementData s;
            s.type = k.type;
            s.title = "t";
            s.description = "Reach {0}";
            // The reward equals the requirement, so the coins tell which milestones were paid: 10
            // and 50 give 60.
            for (int req : {10, 50, 100}) s.milestones.push_back({req, {{RewardType::Coin, req}}});
            GameData::staticAchievementData->push_back(s);
        }
        GameData::staticDailyQuestData = std::make_unique<_StaticDailyQuestData>();
        for (const DailyQuestKind& k : DailyQuestKinds::All()) {
            StaticDailyQuestData s;
            s.type = k.type;
            // Each daily quest needs 3, so progress 3 is ready to claim and progress 1 fills a
            // third of the bar.
            s.value = 3;
            s.description = "Do it {0} times";
            s.rewards = {{RewardType::Coin, 100}};
            GameData::staticDailyQuestData->push_back(s);
        }
        // The records start empty, so Saved returns -1 until a test or a tracker adds one.
        GameData::playerAchievements = std::make_shared<_PlayerAchievementData>();
        GameData::playerDailyQuests = std::make_shared<_PlayerDailyQuestData>();
        GameData::playerGuns = std::make_shared<_PlayerGunData>();
        GameData::playerProfile = std::make_shared<_PlayerProfile>();
        GameData::playerResources = std::make_shared<_PlayerResourcesData>();
        GameData::mode = GameMode::Campaign;
        GameData::currentStage = StageData{"1.1", Difficulty::Normal};
    }

    static AchievementTracker* MakeAchievementTracker() {
        return engine::GameObject::Create("AchievementTracker")->AddComponent<AchievementTracker>();
    }
    // Fill GameData::playerDailyQuests before this call. The component belongs to its game object,
    // so the returned pointer is only borrowed.
    static DailyQuestTracker* MakeDailyTracker() {
        return engine::GameObject::Create("DailyQuestTracker")->AddComponent<DailyQuestTracker>();
    }

    static void Post(EventID id) { EventDispatcher::Instance()->PostEvent(id, nullptr); }
    // T comes from the argument, so the literal decides the type that is sent: 3.0f posts a float
    // and 3 would post an int.
    template <class T>
    static void Post(EventID id, T value) {
        EventDispatcher::Instance()->PostEvent(id, nullptr, value);
    }
    // A kill by the weapon `weaponId` (-1: no particular weapon).
    static void Kill(int weaponId, WeaponType weapon = WeaponType::None) {
        AttackData attack;
        attack.weaponId = weaponId;
        attack.weapon = weapon;
        // The unit is null, so such a kill tells listeners about the weapon but not about who
        // died.
        Post(EventID::UnitDie, UnitDieData(nullptr, attack));
    }
    // Another scene: the bus is new, the trackers stay.
    void LoadOtherScene() {
        engine::SceneManager::LoadNow("Other");
        // Listeners on the old bus are gone with it, so the resource listeners have to be
        // registered again after the load.
        ListenToResourceEvents();
    }

    // The -1 tells a missing record from one with progress 0.
    static int Saved(AchievementType t) {
        const PlayerAchievementData* r = GameData::playerAchievements->Find(t);
        return r ? r->progress : -1;
    }
    // With two records of one type, the first one found is returned.
    static int Saved(DailyQuestType t) {
        for (const auto& r : *GameData::playerDailyQuests)
            if (r.type == t) return r.progress;
        return -1;
    }
};
