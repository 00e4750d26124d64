/*
 * Checks the floating label for a change in resources: its sign, colour and placement when
 * activated, and its way in and out of a shared static pool. Active shows a label under a parent,
 * Deactive hides it and puts it in the pool, and New takes one out again. Destroying a label,
 * directly or by changing scene, must also remove it from the pool.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/ResourcesChangeText.h"

using namespace engine;

namespace {
class ResourcesChangeTextTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The pool is static, so it is drained until New returns null; the counts below rely on
        // starting from zero.
        while (ResourcesChangeText::pool.New()) {
        }
    }
    static ResourcesChangeText* MakeLabel(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Text>();
        return go->AddComponent<ResourcesChangeText>();
    }
};
}  // namespace

TEST_F(ResourcesChangeTextTest, AGainIsGreenWithAPlusAndACostRedWithAMinus) {
    GameObject* header = GameObject::Create("Header");
    // The moved and scaled parent tells world from local placement: (1.5, -2) taken as local would
    // end up at (8, 1) in the world.
    header->transform()->SetPosition({5, 5, 0});
    header->transform()->SetLocalScale({2, 2, 1});
    ResourcesChangeText* label = MakeLabel("Label");
    label->gameObject()->SetActive(false);
    // An odd scale to begin with, so the (1, 1, 1) below shows that Active resets it.
    label->transform()->SetLocalScale({3, 3, 3});

    label->Active(true, 1500, {1.5f, -2}, header->transform());
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->content->text, "+1,500");
    EXPECT_EQ(label->content->color, ResourcesChangeText::kReceiveColor);
    EXPECT_EQ(label->transform()->parent(), header->transform());
    EXPECT_EQ(label->transform()->position(), (Vector3{1.5f, -2, 0}));
    EXPECT_EQ(label->transform()->localScale(), (Vector3{1, 1, 1}));

    label->Active(false, 250, {0, 0}, header->transform());
    EXPECT_EQ(label->content->text, "-250");
    EXPECT_EQ(label->content->color, ResourcesChangeText::kSpendColor);
}

TEST_F(ResourcesChangeTextTest, ALabelReturnsToThePoolOnceAndLeavesItWhenItsSceneGoes) {
    ResourcesChangeText* a = MakeLabel("A");
    ResourcesChangeText* b = MakeLabel("B");
    a->Deactive();
    a->Deactive();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(ResourcesChangeText::pool.Count(), 1u) << "once, however often";
    b->Deactive();
    EXPECT_EQ(ResourcesChangeText::pool.Count(), 2u);

    GameObject::Destroy(a->gameObject());
    // The pool count is read after a frame has passed, by which time the destroyed label has left
    // it.
    Frames(1);
    EXPECT_EQ(ResourcesChangeText::pool.Count(), 1u);
    EXPECT_EQ(ResourcesChangeText::pool.New(), b);
    // A null parent is allowed. The label was just taken out by New, so Deactive puts it back for
    // the scene change to remove.
    b->Active(true, 5, {0, 0}, nullptr);
    b->Deactive();

    SceneManager::Register("Next", [] {});
    SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_EQ(ResourcesChangeText::pool.Count(), 0u) << "never a dead label";
}
