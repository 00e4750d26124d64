/*
 * Checks the arena that brings in a boss: its level, its locking, the spawn, the music change and
 * the ape's spike trap. Control runs in two steps: the hero entering the sensor locks walls and
 * camera, and only the later WarningBossDone event spawns the boss. Most tests therefore place a
 * hero, run a few frames so the sensor can notice him, and then post the event. The results are
 * read from the world, the camera, the HUD and the finish counter.
 */
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "bosses/BossMegatank.h"
#include "bosses/BossMonkeySpikeTrap.h"
#include "bosses/TriggerPointBossMonkey.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class TriggerPointBossTest : public BossFixture {
protected:
    // An arena at `x`: a 0.6 x 6 sensor, walls 8 units either side, the
    // boss's spawn and base points on the ground.
    TriggerPointBoss* Arena(float x, const char* bossPath = "Boss/Boss Megatank") {
        auto* go = GameObject::Create("Boss Arena");
        // The arena is assembled while inactive and switched on last, so its trigger finds the
        // walls, points and boss path in place when it starts.
        go->SetActive(false);
        go->SetLayer(Layers::NameToLayer("Trigger"));
        go->transform()->SetPosition({x, 0, 0});
        auto* sensor = go->AddComponent<BoxCollider2D>();
        sensor->SetSize({0.6f, 6});
        sensor->SetIsTrigger(true);
        auto* t = go->AddComponent<TriggerPointBoss>();
        t->bossPrefab.path = bossPath;
        // The walls are parented with their world position kept, so wx is a world x even when the
        // arena itself stands elsewhere.
        auto wall = [&](const char* name, float wx) {
            GameObject* w = Block(name, "Ground", {wx, 5}, {1, 20});
            w->transform()->SetParent(go->transform(), true);
            return w->GetComponent<BoxCollider2D>();
        };
        t->lockWallLeft = wall("Wall Left", x - 8);
        t->lockWallRight = wall("Wall Right", x + 8);
        auto point = [&](const char* name, float px) {
            auto* p = GameObject::Create(name);
            p->transform()->SetParent(go->transform(), false);
            p->transform()->SetPosition({px, -0.75f, 0});
            return p->transform();
        };
        // The boss appears 6 units right of the arena's centre and has its base 2 units nearer to
        // it.
        t->spawnPosition = point("Spawn", x + 6);
        t->basePosition = point("Base", x + 4);
        go->SetActive(true);
        return t;
    }

    static std::vector<BossMegatank*> Tanks() {
        std::vector<BossMegatank*> out;
        World::Get().FindObjectsOfType<BossMegatank>(out);
        return out;
    }
};

// In the campaign Hard adds 2 and Crazy adds 7 to the normal level, and the result is held within
// 1 to 20: 1 + 7 gives 8, 15 + 7 = 22 gives 20, and 0 is raised to 1. Survival ignores the
// difficulty, so 4 stays 4 on Crazy, but the upper limit still turns 25 into 20.
TEST_F(TriggerPointBossTest, TheLevelFollowsTheCampaignDifficultyWithinOneToTwenty) {
    struct Case {
        GameMode mode;
        Difficulty difficulty;
        int levelInNormal, level;
    } cases[] = {
        {GameMode::Campaign, Difficulty::Normal, 1, 1},   {GameMode::Campaign, Difficulty::Hard, 1, 3},
        {GameMode::Campaign, Difficulty::Crazy, 1, 8},    {GameMode::Campaign, Difficulty::Crazy, 15, 20},
        {GameMode::Campaign, Difficulty::Normal, 0, 1},   {GameMode::Survival, Difficulty::Crazy, 4, 4},
        {GameMode::Survival, Difficulty::Normal, 25, 20},
    };
    TriggerPointBoss* t = Arena(0);
    for (const Case& c : cases) {
        // Mode and stage are read when GetLevel is called, so one arena can serve all the cases.
        GameData::mode = c.mode;
        GameData::currentStage = StageData("1.4", c.difficulty);
        t->levelInNormal = c.levelInNormal;
        EXPECT_EQ(t->GetLevel(), c.level)
            << static_cast<int>(c.mode) << " " << static_cast<int>(c.difficulty) << " " << c.levelInNormal;
    }
}

TEST_F(TriggerPointBossTest, OnlyTheHeroLocksTheArenaAndTheWarningsEndBringsOneBoss) {
    auto* bar = GameObject::Create("Bar");
    auto* fill = GameObject::Create("Fill");
    fill->transform()->SetParent(bar->transform(), false);
    hud->hpBoss = fill->AddComponent<Image>();
    // The bar starts empty, so finding it full later proves that the spawn filled it.
    hud->hpBoss->fillAmount = 0;
    TriggerPointBoss* t = Arena(10);
    TriggerPointBoss* other = Arena(40);  // another arena that nobody walks into
    // The soldier stands inside the sensor with a dynamic body, so the arena has every chance to
    // react and must pass him over.
    TestUnit* soldier = Unit("Soldier", "Enemy", {10, 0});
    soldier->Rigid()->SetBodyType(RigidbodyType2D::Dynamic);
    Frames(3);
    EXPECT_FALSE(t->lockWallLeft->gameObject()->activeSelf()) << "an enemy does not lock the arena";
    EXPECT_TRUE(t->Sensor()->enabled());

    TestUnit* hero = Hero({10, 0});
    Frames(3);
    EXPECT_TRUE(t->lockWallLeft->gameObject()->activeSelf());
    EXPECT_TRUE(t->lockWallRight->gameObject()->activeSelf());
    // The camera is held between the centres of the two walls: 10 - 8 = 2 and 10 + 8 = 18.
    EXPECT_FLOAT_EQ(camera->marginLeft, 2);
    EXPECT_FLOAT_EQ(camera->marginRight, 18);
    EXPECT_FALSE(t->Sensor()->enabled()) << "the arena acts once";
    EXPECT_TRUE(Tanks().empty()) << "the boss waits for the warning's end";

    EventDispatcher::Instance()->PostEvent(EventID::WarningBossDone, nullptr);
    // The event goes out twice, and the second arena gets it as well. One boss in all means that
    // an arena spawns only after its own hero has entered, and only once.
    EventDispatcher::Instance()->PostEvent(EventID::WarningBossDone, nullptr);
    Frames(1);
    ASSERT_EQ(Tanks().size(), 1u) << "one boss however often the warning ends";
    BossMegatank* boss = Tanks()[0];
    EXPECT_EQ(t->spawnedBosses(), 1);
    EXPECT_EQ(other->spawnedBosses(), 0);
    EXPECT_EQ(boss->id, StaticValue::ID_BOSS_MEGATANK);
    EXPECT_EQ(boss->level, 1);
    EXPECT_EQ(boss->target.get(), hero);
    EXPECT_EQ(controller->FindUnit(boss->gameObject()), boss);
    // For the arena at 10 the base is 10 + 4 = 14 and the spawn point 10 + 6 = 16. The boss still
    // stands at 16 because only one frame has passed.
    EXPECT_FLOAT_EQ(boss->basePosition.x, 14);
    EXPECT_FLOAT_EQ(boss->transform()->position().x, 16);
    EXPECT_FLOAT_EQ(hud->hpBoss->fillAmount, 1) << "the boss bar shows full";
    EXPECT_TRUE(bar->activeSelf());
}

// The hero has already entered, so nothing but the arena being inactive can hold the boss back
// when SpawnBoss is called directly.
TEST_F(TriggerPointBossTest, AnInactiveArenaBringsNoBoss) {
    TriggerPointBoss* t = Arena(0);
    Hero({0, 0});
    Frames(3);
    t->gameObject()->SetActive(false);
    t->SpawnBoss();
    Frames(1);
    EXPECT_TRUE(Tanks().empty());
}

// A stage whose boss cannot be made could never be won by killing it. The arena logs the path it
// failed to load and finishes the stage itself, exactly once.
TEST_F(TriggerPointBossTest, AMissingBossTemplateIsLoggedAndTheStageIsStillWon) {
    LogCapture log;
    Arena(0, "Boss/No Such Boss");
    Hero({0, 0});
    Frames(3);
    EventDispatcher::Instance()->PostEvent(EventID::WarningBossDone, nullptr);
    Frames(2);
    EXPECT_TRUE(log.Contains("Boss/No Such Boss"));
    EXPECT_TRUE(controller->IsStageFinished());
    EXPECT_EQ(finishes, 1);
}

TEST_F(TriggerPointBossTest, TheMapMusicFadesOutInStepsAndTheBossMusicPlaysAtTheOldVolume) {
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->musicClips = {AudioClip::Load("music_map_1"), AudioClip::Load("music_boss")};
    Frames(1);
    ASSERT_EQ(SoundManager::Instance(), sound);
    // Half volume is used so that a return to the old volume can be told apart from a reset to
    // full.
    sound->audioMusic().SetVolume(0.5f);
    Arena(0);
    Hero({0, 0});
    Frames(3);
    EventDispatcher::Instance()->PostEvent(EventID::WarningBossDone, nullptr);
    Frames(1);
    // Steps at once, after 0.2 s and after 0.4 s; the music comes 0.2 s later.
    EXPECT_NEAR(sound->audioMusic().volume(), 0.3f, 1e-4);
    // At about 0.5 seconds the third step is over and the boss music is not yet due, so the volume
    // is zero and the clip unchanged. Another 0.2 seconds goes past the change at 0.6.
    Seconds(0.5f);
    EXPECT_FALSE(sound->IsPlayingMusic("music_boss"));
    EXPECT_NEAR(sound->audioMusic().volume(), 0, 1e-4);
    Seconds(0.2f);
    EXPECT_TRUE(sound->IsPlayingMusic("music_boss"));
    EXPECT_FLOAT_EQ(sound->audioMusic().volume(), 0.5f);
}

// The ape's slam waits for the end of a spike rain: an arena without a
// trap gets one above the minions' line, and the rain it drops ends.
TEST_F(TriggerPointBossTest, TheApesArenaPutsUpItsSpikeTrapAndTheRainEnds) {
    // This arena is built by hand because the Arena helper adds the plain trigger, while the ape
    // needs its own type with the minion points.
    auto* go = GameObject::Create("Boss Arena");
    go->SetActive(false);
    go->SetLayer(Layers::NameToLayer("Trigger"));
    auto* sensor = go->AddComponent<BoxCollider2D>();
    sensor->SetSize({0.6f, 6});
    sensor->SetIsTrigger(true);
    auto* t = go->AddComponent<TriggerPointBossMonkey>();
    t->bossPrefab.path = "Boss/Boss Monkey";
    auto point = [&](const char* name, float px) {
        auto* p = GameObject::Create(name);
        p->transform()->SetParent(go->transform(), false);
        p->transform()->SetPosition({px, -0.75f, 0});
        return p->transform();
    };
    t->spawnPosition = point("Spawn", 5);
    t->basePosition = point("Base", 5);
    t->minionSpawnPoint = point("Minion Spawn", 6);
    // These two points also set the width of the spike trap, whose ends are expected at the same x
    // of -6 and 6.
    t->minionMostLeftPoint = point("Minion Left", -6);
    t->minionMostRightPoint = point("Minion Right", 6);
    go->SetActive(true);
    Hero({0, 0});
    Frames(3);
    EventDispatcher::Instance()->PostEvent(EventID::WarningBossDone, nullptr);
    Frames(1);
    std::vector<BossMonkeySpikeTrap*> traps;
    World::Get().FindObjectsOfType<BossMonkeySpikeTrap>(traps);
    ASSERT_EQ(traps.size(), 1u);
    BossMonkeySpikeTrap* trap = traps[0];
    ASSERT_TRUE(trap->mostLeftPoint && trap->mostRightPoint);
    EXPECT_FLOAT_EQ(trap->mostLeftPoint->position().x, -6);
    EXPECT_FLOAT_EQ(trap->mostRightPoint->position().x, 6);
    EXPECT_FLOAT_EQ(trap->mostLeftPoint->position().y, -0.75f + TriggerPointBossMonkey::kSpikeHeight);

    bool rained = false, ended = false;
    // The end is accepted only after rain has been seen, so a trap that has not started yet does
    // not pass for one that has finished. The loop gives up after 1800 frames.
    for (int i = 0; i < 60 * 30 && !ended; ++i) {
        Frames(1);
        if (trap->IsRaining())
            rained = true;
        else if (rained)
            ended = true;
    }
    EXPECT_TRUE(rained) << "the slam sets the trap off";
    EXPECT_TRUE(ended) << "the rain ends, so the fight goes on";

    // The arena must use the trap it finds instead of adding another, so the count stays at one.
    t->SpawnBoss();  // a second call finds the trap there
    Frames(1);
    traps.clear();
    World::Get().FindObjectsOfType<BossMonkeySpikeTrap>(traps);
    EXPECT_EQ(traps.size(), 1u);
}

}  // namespace
