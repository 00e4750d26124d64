/*
 * Sets up boss fights that a test can step through frame by frame. SetUp builds the world and
 * hooks listeners that collect deaths, fight starts and stage ends in the fields at the bottom,
 * which tests read after running frames. Hero has to come before Ape, Professor and Fire, because
 * the bosses take the stored hero as their target and Fire shoots from his position. ClearArena
 * undoes one case of a table so the next can start in the same world.
 */
#pragma once
// A flat arena for the ape boss and the professor: the kernel floor, a long
// ground, the hero (a test unit on the player layer), the item drops, a mode
// that names the rifle soldier as the stage's enemy of id 0, and the bosses
// made from their templates and activated the way their arena triggers do.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BaseModeController.h"
#include "battle/ItemDropController.h"
#include "battle/KernelFixture.h"
#include "battle/UnitDieData.h"
#include "bosses/BossMonkey.h"
#include "bosses/BossMonkeyMinion.h"
#include "bosses/BossMonkeySpikeTrap.h"
#include "bosses/BossProfessor.h"
#include "bosses/BossProfessorSatellite.h"
#include "core/StaticValue.h"
#include "enemies/EnemyRifle.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "weapons/BulletUzi.h"
#include "weapons/Spike.h"
#include "weapons/ThrownStone.h"

// Names the rifle soldier (id 0) as the only kind of the stage.
class BossTestMode : public BaseModeController {
public:
    EnemyRifle* rifle = nullptr;
    void InitMode() override {}
    void StartGame() override {}
    void QuitGame() override {}
    void EndGame(bool) override {}
    void ReplayGame() override {}
    void OnPlayerRevive() override {}
    void OnPlayerDie() override {}
    // Any id but 0 yields null, so a boss that calls for enemies here has to ask for id 0.
    BaseEnemy* GetEnemyPrefab(int id) override { return id == 0 ? rifle : nullptr; }
};

class BossArenaFixture : public KernelFixture {
protected:
    // Heights in this fixture are given relative to this line, so moving the ground moves the
    // actors with it.
    static constexpr float kGroundTop = -0.75f;

    void SetUp() override {
        // Runs first because the lines below already use the camera and the controller.
        KernelFixture::SetUp();
        // Seconds turns time into frames at 60 per second, so the step has to be 1/60 for its
        // durations to be true.
        engine::Time::fixedDeltaTime = 1.0f / 60.0f;
        camera->SetCameraSize(8);
        // The block is 1 high, so its centre lies 0.5 below the surface. It runs from x = -40 to
        // 40.
        Block("Ground", "Ground", {0, kGroundTop - 0.5f}, {80, 1});
        auto* drops = engine::Template::Instantiate("Battle/Item Drop Controller");
        controller->itemDropController = drops->GetComponent<ItemDropController>();
        auto* modeObject = engine::GameObject::Create("Mode");
        mode = modeObject->AddComponent<BossTestMode>();
        auto* rifle = engine::Template::Instantiate("Enemy/Enemy Rifle");
        mode->rifle = rifle->GetComponent<EnemyRifle>();
        // This copy serves only as the prefab that the mode hands out. Switched off, it takes no
        // part in the fight and Living doesn't count it.
        rifle->SetActive(false);
        controller->modeController = mode;
        EventDispatcher* bus = EventDispatcher::Instance();
        bus->RegisterListener<UnitDieData>(EventID::UnitDie,
                                           [this](engine::Component*, UnitDieData& d) { deaths.push_back(d.unit); });
        bus->RegisterListener(EventID::FinalBossStart, [this](engine::Component*) { ++fightStarts; });
        bus->RegisterListener<float>(EventID::FinishStage, [this](engine::Component*, float&) { ++finishes; });
        bus->RegisterListener<int>(EventID::FinalBossDie,
                                   [this](engine::Component*, int& id) { finalBossDeaths.push_back(id); });
    }

    engine::GameObject* Block(const char* name, const char* layer, engine::Vector2 at, engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name);
        go->SetTag("Map");
        go->SetLayer(engine::Layers::NameToLayer(layer));
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    // The hero standing on the ground at x.
    TestUnit* Hero(float x) {
        // Places the hero's origin half a unit above the surface, at y = -0.25.
        TestUnit* h = Player({x, kGroundTop + 0.5f});
        h->gameObject()->SetLayer(engine::Layers::NameToLayer("Player"));
        // Health this high lets a test run through many boss attacks without the hero's death
        // changing the course of the fight.
        h->stats.hp = h->stats.maxHp = 1e7f;
        // A dynamic body lets gravity and pushes act on the hero; the frozen rotation keeps him
        // from tipping over.
        h->Rigid()->SetBodyType(engine::RigidbodyType2D::Dynamic);
        h->Rigid()->SetFreezeRotation(true);
        hero = h;
        return h;
    }

    // The ape at its base x, with its minions' line between x - 6 and x - 2
    // and a spike trap whose line spans [trapLeft, trapRight] 7 above ground.
    BossMonkey* Ape(float baseX, float trapLeft, float trapRight, int level = 1) {
        auto* trapObject = engine::Template::Instantiate("Boss/Boss Monkey Spike Trap");
        trap = trapObject->GetComponent<BossMonkeySpikeTrap>();
        const float top = kGroundTop + 7;
        // The line is at -0.75 + 7 = 6.25. Both end points are set before the ape exists, so the
        // trap is in place when the fight starts.
        trap->mostLeftPoint->SetPosition({trapLeft, top, 0});
        trap->mostRightPoint->SetPosition({trapRight, top, 0});
        auto* go = engine::Template::Instantiate("Boss/Boss Monkey");
        ape = go->GetComponent<BossMonkey>();
        // The base and the points are set before Active, so the ape never starts with the
        // template's own positions. For baseX = 4 the three points lie at x = 2.4, -2 and 2.
        ape->basePosition = {baseX, kGroundTop};
        ape->SetPoints({baseX - 1.6f, kGroundTop}, {baseX - 6, kGroundTop}, {baseX - 2, kGroundTop});
        // Starts 3 above its base, which leaves the ape a way down to cover first.
        ape->Active(StaticValue::ID_BOSS_MONKEY, level, {baseX, kGroundTop + 3});
        ape->SetTarget(hero);
        controller->AddUnit(go, ape);
        return ape;
    }

    // The professor with its base 2.4 above the ground at x (clear of the
    // hero's head) and its called enemies' doors 7 to either side.
    BossProfessor* Professor(float baseX, int level = 1) {
        auto* go = engine::Template::Instantiate("Boss/Boss Professor");
        professor = go->GetComponent<BossProfessor>();
        // Id 0 is the one kind that BossTestMode can supply; another id here would get a null
        // prefab.
        professor->minionIds = {0};
        professor->basePosition = {baseX, kGroundTop + 2.4f};
        professor->SetPointSpawnMinion({baseX - 7, kGroundTop + 0.7f}, {baseX + 7, kGroundTop + 0.7f});
        // The start is at y = 8.25 and the base at 1.65, so the professor has 6.6 to descend
        // before he is in place.
        professor->Active(StaticValue::ID_BOSS_PROFESSOR, level, {baseX, kGroundTop + 9});
        professor->SetTarget(hero);
        controller->AddUnit(go, professor);
        return professor;
    }

    // One hero-side round from the hero's gun toward `at`.
    void Fire(engine::Vector2 at, float damage) {
        if (!gun) {
            // Made on the first shot and reused afterwards, so repeated fire doesn't fill the
            // world with gun points.
            gun = engine::GameObject::Create("Gun Point")->transform();
        }
        const engine::Vector3 p = hero->transform()->position();
        // The muzzle sits to the hero's right whichever way he shoots, so a round aimed to the
        // left starts on his far side.
        const engine::Vector2 from{p.x + 0.6f, p.y + 0.4f};
        gun->SetPosition({from.x, from.y, 0});
        // atan2 gives radians and 57.29578 is 180/pi, so the rotation is in degrees: a target one
        // right of and one above the muzzle gives 45.
        gun->SetRotation(std::atan2(at.y - from.y, at.x - from.x) * 57.29578f);
        // Takes a spent round from the pool first and builds one from the template only when the
        // pool has none to give.
        BulletUzi* b = pools->poolBulletUzi.New();
        if (!b) b = engine::Template::Instantiate("Bullet/BulletUzi")->GetComponent<BulletUzi>();
        const AttackData data(hero, damage, 0, false, WeaponType::NormalGun, 0);
        b->Active(&data, gun.get(), 18, nullptr);
    }

    // Everything of one case gone, for the next case of a table.
    void ClearArena() {
        // Living returns its own list, so putting units away inside these loops doesn't disturb
        // the iteration.
        for (BossMonkeyMinion* m : Living<BossMonkeyMinion>()) m->Deactive();
        for (EnemyRifle* r : Living<EnemyRifle>()) r->Deactive();
        for (ThrownStone* s : Living<ThrownStone>()) s->Deactive();
        for (Spike* s : Living<Spike>()) s->Deactive();
        // The casts give both list entries the same type, so one loop can handle either boss.
        for (BaseUnit* boss : {static_cast<BaseUnit*>(ape), static_cast<BaseUnit*>(professor)}) {
            if (!boss) continue;
            // A boss that died during the case may already be off the controller's list, so it's
            // removed only if it is still found there.
            if (controller->FindUnit(boss->gameObject()) == boss) controller->RemoveUnit(boss->gameObject());
            engine::GameObject::Destroy(boss->gameObject());
        }
        if (trap) engine::GameObject::Destroy(trap->gameObject());
        if (hero) {
            controller->RemoveUnit(hero->gameObject());
            engine::GameObject::Destroy(hero->gameObject());
        }
        // Cleared pointers make a second call harmless and keep the next case from using destroyed
        // objects. The event counters and death lists are not reset, so a table has to compare
        // them with their values before the case.
        ape = nullptr;
        professor = nullptr;
        trap = nullptr;
        hero = nullptr;
        Frames(1);
    }

    template <class F>
    static bool FramesUntil(F done, int limit) {
        // The condition is tested before each frame and once more after the last, so it can
        // succeed without running a frame, and a limit of 0 only tests it.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and gives 20, where plain
    // truncation would give 19.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    template <class T>
    static bool IsDead(const T* u) {
        // Decided at compile time: a type with no isDead member counts as alive, which lets Living
        // also list objects that can't die.
        if constexpr (requires { u->isDead; })
            return u->isDead;
        else
            return false;
    }
    template <class T>
    static std::vector<T*> Living() {
        std::vector<T*> all, out;
        engine::World::Get().FindObjectsOfType<T>(all);
        // Pooled objects stay in the world while inactive, so the activity check is what separates
        // those in play from those put away.
        for (T* u : all)
            if (u->gameObject()->activeInHierarchy() && !IsDead(u)) out.push_back(u);
        return out;
    }

    BossTestMode* mode = nullptr;
    TestUnit* hero = nullptr;
    BossMonkey* ape = nullptr;
    BossMonkeySpikeTrap* trap = nullptr;
    BossProfessor* professor = nullptr;
    engine::Ref<engine::Transform> gun;
    std::vector<BaseUnit*> deaths;
    std::vector<int> finalBossDeaths;
    int finishes = 0;
    int fightStarts = 0;
};
