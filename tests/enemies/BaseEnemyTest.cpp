#include <gtest/gtest.h>

#include "MachineFixture.h"
#include "enemies/EnemyKnife.h"
#include "enemies/EnemyRifle.h"

using namespace engine;

namespace {
// The flat floor cut at x = 0: to its right either a pit 1.2 wide (then the
// walkway again) or, for a ledge, a walkway 2 lower that goes on.
class BaseEnemyLedgeTest : public MachineFixture {
protected:
    void Cut(bool ledge) {
        if (GameObject* flat = GameObject::Find("Ground")) flat->SetActive(false);
        Block("Ground Left", "Ground", {-15, -1.25f}, {30, 1});
        if (ledge)
            Block("Ground Low", "Ground", {15, -3.25f}, {30, 1});
        else
            Block("Ground Right", "Ground", {16.2f, -1.25f}, {30, 1});
    }
};
}  // namespace

// A unit closing in on the hero across a cut stops at its edge, even at a
// run; one that runs past areas still steps down from a ledge.
TEST_F(BaseEnemyLedgeTest, AUnitClosingInStopsAtAPitButStepsDownALedge) {
    struct Case {
        const char* what;
        const char* path;
        bool runPassArea, ledge, stepsDown;
    } cases[] = {
        {"knife soldier at a pit", "Enemy/Enemy Knife", false, false, false},
        {"rifle soldier at a pit", "Enemy/Enemy Rifle", false, false, false},
        {"side spawn at a pit", "Enemy/Enemy Knife", true, false, false},
        {"side spawn at a ledge", "Enemy/Enemy Knife", true, true, true},
        {"layout unit at a ledge", "Enemy/Enemy Knife", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cut(c.ledge);
        TestUnit* hero = Hero({c.ledge ? 3.0f : 4.0f, c.ledge ? -2.75f : -0.75f});
        BaseEnemy* unit = std::string(c.path) == "Enemy/Enemy Knife"
                              ? static_cast<BaseEnemy*>(Make<EnemyKnife>(c.path, {-3.5f, 0}))
                              : static_cast<BaseEnemy*>(Make<EnemyRifle>(c.path, {-3.5f, 0}));
        ASSERT_NE(unit, nullptr);
        unit->isRunPassArea = c.runPassArea;
        unit->canJump = false;
        camera->transform()->SetPosition({0, 0, -10});
        Seconds(6);
        const Vector3 p = unit->transform()->position();
        EXPECT_FALSE(unit->isDead);
        if (c.stepsDown) {
            EXPECT_GT(p.x, 0.3f) << "it went on down the ledge";
            EXPECT_LT(p.y, -1.5f);
        } else {
            EXPECT_LT(p.x, 0.0f) << "it stopped on its side of the cut";
            EXPECT_GT(p.y, -0.5f) << "it stands on the walkway";
        }
        unit->Deactive();
        hero->gameObject()->SetActive(false);
        for (const char* n : {"Ground Left", "Ground Right", "Ground Low"})
            if (GameObject* g = GameObject::Find(n)) GameObject::Destroy(g);
        Frames(2);
    }
}
