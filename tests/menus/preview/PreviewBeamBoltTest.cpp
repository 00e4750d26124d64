// The preview's laser beam and lightning bolt: how far they reach with and
// without an obstacle, the noise spacing, the bolt's point counts by
// generations, and when the bolt keeps or drops the dummy it struck.
#include <gtest/gtest.h>

#include <cmath>

#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "menus/preview/BulletPreviewLaser.h"
#include "menus/preview/BulletPreviewTesla.h"
#include "tests/support/EngineFixture.h"

namespace {

// Beams and bolts are built by hand here, and posts counts the damage events they send. Tests set
// posts back to zero after the first frames, so that only events from a known stretch are counted.
class PreviewBeamBoltTest : public EngineFixture {
protected:
    int posts = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        EventDispatcher::Instance()->RegisterListener(EventID::PreviewDummyTakeDamage,
                                                      [this](EventDispatcher::Sender) { ++posts; });
    }
    // A 0.2-wide box whose near face is at x = `nearX`.
    static engine::GameObject* Block(float nearX, const char* layer, const char* tag) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->SetTag(tag);
        go->SetLayer(engine::Layers::NameToLayer(layer));
        // The centre lies half the box's width beyond nearX. For nearX = 4 it is at 4.1, and the
        // near face is at 4.0.
        go->transform()->SetPosition({nearX + 0.1f, 0, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 2});
        return go;
    }
    static BulletPreviewLaser* Beam() {
        engine::GameObject* go = engine::GameObject::Create("Beam");
        engine::GameObject* noise = engine::GameObject::Create("Noise", go->transform());
        auto* noiseLine = noise->AddComponent<engine::LineRenderer>();
        auto* mainLine = go->AddComponent<engine::LineRenderer>();
        auto* beam = go->AddComponent<BulletPreviewLaser>();
        beam->laserRender = mainLine;
        beam->laserNoise = noiseLine;
        // Ground stops the beam but is left out of the victim mask, so a wall shortens the beam
        // without being told of damage.
        beam->stopLayerMask = engine::LayerMask::GetMask({"Ground", "Body Enemy"});
        beam->victimLayerMask = engine::LayerMask::GetMask({"Body Enemy"});
        return beam;
    }
    static BulletPreviewTesla* Bolt(int generations) {
        engine::GameObject* go = engine::GameObject::Create("Bolt");
        auto* line = go->AddComponent<engine::LineRenderer>();
        auto* bolt = go->AddComponent<BulletPreviewTesla>();
        bolt->lineRenderer = line;
        // The bolt's two ends are child transforms; the tests read endPoint to see how far the
        // cast reached.
        bolt->startPoint = engine::GameObject::Create("Start", go->transform())->transform();
        bolt->endPoint = engine::GameObject::Create("End", go->transform())->transform();
        bolt->stopLayerMask = engine::LayerMask::GetMask({"Ground", "Body Enemy"});
        bolt->generations = generations;
        return bolt;
    }
};

TEST_F(PreviewBeamBoltTest, BeamReachesItsRangeOrTheFirstObstacleWithEvenNoiseSpacing) {
    struct Case {
        bool obstacle;
        float length;
    };
    for (Case c : {Case{false, 10.0f}, Case{true, 4.0f}}) {
        SCOPED_TRACE(c.obstacle ? "obstacle at 4" : "open");
        engine::GameObject* wall = c.obstacle ? Block(4, "Ground", "Untagged") : nullptr;
        BulletPreviewLaser* beam = Beam();
        Frames(2);
        const engine::LineRenderer& main = *beam->laserRender;
        const engine::LineRenderer& noise = *beam->laserNoise;
        ASSERT_EQ(main.positionCount(), 2);
        // Eleven points make ten equal steps: 1.0 apart on the open beam of length 10, and 0.4
        // apart when the wall stops it at 4.
        ASSERT_EQ(noise.positionCount(), 11);
        EXPECT_NEAR(main.GetPosition(1).x, c.length, 1e-3);
        EXPECT_NEAR(noise.GetPosition(0).x, main.GetPosition(0).x, 1e-5);
        EXPECT_NEAR(noise.GetPosition(10).x, main.GetPosition(1).x, 1e-5);
        EXPECT_NEAR(noise.GetPosition(10).y, main.GetPosition(1).y, 1e-5);
        for (int i = 1; i < 10; ++i) {
            EXPECT_NEAR(noise.GetPosition(i).x, c.length / 10 * static_cast<float>(i), 1e-3) << i;
            // Inner points may stray sideways by at most noiseRandomOffset, while the two end
            // points stay on the main line.
            EXPECT_LE(std::fabs(noise.GetPosition(i).y), beam->noiseRandomOffset + 1e-5f) << i;
        }
        // A wall is no dummy: the beam tells nobody.
        Frames(30);
        EXPECT_EQ(posts, 0);
        // Beam and wall are removed and a frame is run before the next case, so that one case's
        // objects don't touch the next one's cast.
        engine::GameObject::Destroy(beam->gameObject());
        if (wall) engine::GameObject::Destroy(wall);
        Frames(1);
    }
}

TEST_F(PreviewBeamBoltTest, BeamOnTheDummyTellsItAtTheTickInterval) {
    Block(3, "Body Enemy", "Enemy");
    BulletPreviewLaser* beam = Beam();
    beam->timeApplyDamage = 0.25f;
    Frames(2);
    // The beam may already have told the dummy in the first frames, so counting starts here.
    posts = 0;
    Frames(60);
    // Sixty frames are one second, and 1 / 0.25 gives four ticks. The margin of one covers where
    // in the interval the count began.
    EXPECT_NEAR(posts, 4, 1);
    EXPECT_NEAR(beam->laserRender->GetPosition(1).x, 3.0f, 1e-3);
}

TEST_F(PreviewBeamBoltTest, BoltPointCountsFollowTheGenerations) {
    struct Case {
        int generations;
        int points;
    };
    // The stage is seen through an orthographic camera: the bolt stays in its plane.
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // Each generation doubles the segments, so the points number 2^n + 1: 65 for six generations
    // and 2 for none. Nine generations must draw nothing, and the position checks below are then
    // skipped.
    for (Case c : {Case{6, 65}, Case{0, 2}, Case{9, 0}}) {
        SCOPED_TRACE(c.generations);
        BulletPreviewTesla* bolt = Bolt(c.generations);
        Frames(2);
        const engine::LineRenderer& line = *bolt->lineRenderer;
        EXPECT_EQ(line.positionCount(), c.points);
        if (c.points > 0) {
            EXPECT_NEAR(line.GetPosition(0).x, 0.0f, 1e-4);
            // With no obstacle the last point lies at the full range, however many points come
            // between.
            EXPECT_NEAR(line.GetPosition(c.points - 1).x, bolt->range, 1e-3);
            // One picture plane: every point at the same depth.
            for (int i = 0; i < c.points; ++i) EXPECT_FLOAT_EQ(line.GetPosition(i).z, line.GetPosition(0).z);
        }
        engine::GameObject::Destroy(bolt->gameObject());
        Frames(1);
    }
}

TEST_F(PreviewBeamBoltTest, BoltKeepsItsVictimBehindAWallAndDropsItOnAnEmptyCast) {
    engine::GameObject* dummy = Block(3, "Body Enemy", "Enemy");
    BulletPreviewTesla* bolt = Bolt(6);
    Frames(3);
    // The victim is checked before the pointer is read, and it is the transform of the dummy's
    // object, not its collider.
    ASSERT_TRUE(bolt->victim);
    EXPECT_EQ(bolt->victim.get(), dummy->transform());
    EXPECT_NEAR(bolt->endPoint->position().x, 3.0f, 1e-3);
    posts = 0;
    Frames(60);
    // One second holds six full intervals of 0.15 s, so five leaves slack for the first one.
    EXPECT_GE(posts, 5);  // every 0.15 s while struck

    // The wall stands between the bolt and the dummy. The end point must move back from 3.0 to
    // 1.5, yet the earlier victim is kept, because the cast still hits something.
    engine::GameObject* wall = Block(1.5f, "Ground", "Untagged");
    Frames(5);
    EXPECT_NEAR(bolt->endPoint->position().x, 1.5f, 1e-3);
    EXPECT_TRUE(bolt->victim);

    // With both boxes gone the cast finds nothing. This is the case that clears the victim and
    // lets the bolt run out to its range.
    engine::GameObject::Destroy(wall);
    engine::GameObject::Destroy(dummy);
    Frames(5);
    EXPECT_FALSE(bolt->victim);
    EXPECT_NEAR(bolt->endPoint->position().x, bolt->range, 1e-3);
    posts = 0;
    // Half a second spans three damage intervals, so a victim that was still held would show up as
    // posts.
    Frames(30);
    EXPECT_EQ(posts, 0);
}

}  // namespace
