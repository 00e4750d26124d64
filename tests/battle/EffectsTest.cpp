/*
 * Checks the battle's visual feedback: the figure a damage text shows, the building of the
 * templates, the single EffectController and the pooling of texts and badges. The controller takes
 * a text from the pools and dresses it from the AttackData; when its clip ends, the text is
 * switched off and put back. The pool counts must therefore be the same before and after a hit,
 * and the one controller has to outlast both a second copy and a scene load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "KernelFixture.h"
#include "battle/EffectController.h"
#include "battle/EffectTextCRIT.h"
#include "battle/TextDamage.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

using namespace engine;

// The second argument is a factor on the damage: 10 × 0.85 × 10 gives 85.
TEST(TextDamageNumber, TenTimesTheDamageRoundedHalfToEven) {
    EXPECT_EQ(TextDamage::ShownNumber(10, 0.85f), 85);
    EXPECT_EQ(TextDamage::ShownNumber(10, 1.15f), 115);
    // 2.5 and 7.5 are exact as floats, so these are true ties and the rounding rule alone decides.
    EXPECT_EQ(TextDamage::ShownNumber(0.25f, 1), 2);  // 2.5
    EXPECT_EQ(TextDamage::ShownNumber(0.75f, 1), 8);  // 7.5
    // Beyond int range it shows the bound (the cast was undefined there).
    EXPECT_EQ(TextDamage::ShownNumber(3e8f, 1), std::numeric_limits<int>::max());
    // Here the damage times the factor is already beyond float's range of about 3.4e38.
    EXPECT_EQ(TextDamage::ShownNumber(3e38f, 1.15f), std::numeric_limits<int>::max());
    EXPECT_LT(TextDamage::ShownNumber(-3e8f, 1), -2000000000);
    // Not a number can't be clamped to either bound, so it has its own answer, 0.
    EXPECT_EQ(TextDamage::ShownNumber(std::nanf(""), 1), 0);
}

using EffectsTest = KernelFixture;

TEST_F(EffectsTest, EveryKernelTemplateBuildsWithoutAnError) {
    // Capturing starts before the templates are built, so an error logged on the way is found even
    // when an object comes back.
    LogCapture cap;
    for (const char* path : {"Battle/Effect Controller", "Battle/Text Damage", "Battle/Text CRIT", "Battle/Text BANG",
                             "Battle/Text WHAM", "Battle/Item Coin", "Battle/Item Health", "Battle/Item Gun",
                             "Battle/Drop Container", "Battle/Poison Trap", "Battle/Item Drop Controller"}) {
        GameObject* go = Template::Instantiate(path);
        EXPECT_NE(go, nullptr) << path;
    }
    for (const auto& e : cap.Entries()) EXPECT_NE(e.level, LogLevel::Error) << e.text;
}

TEST_F(EffectsTest, OneControllerForTheRunWithAllFifteenEffects) {
    EffectController* fx = EffectController::Instance();
    ASSERT_NE(fx, nullptr);
    // The effects are numbered from 1; None and the first number past the end both give null.
    for (int i = 1; i <= EffectController::kEffectCount; ++i)
        EXPECT_NE(fx->Effect(static_cast<EffectObjectName>(i)), nullptr) << i;
    EXPECT_EQ(fx->Effect(EffectObjectName::None), nullptr);
    EXPECT_EQ(fx->Effect(static_cast<EffectObjectName>(16)), nullptr);
    fx->SpawnParticleEffect(EffectObjectName::None, {0, 0, 0});  // nothing happens

    fx->SpawnParticleEffect(EffectObjectName::ExplosionBomb, {1, 1, 0});
    fx->SpawnParticleEffect(EffectObjectName::ExplosionBomb, {4, 2, 0});
    EXPECT_NEAR(fx->fxExplosiveBomb->transform()->position().x, 4, 1e-5f) << "one system, at the second place";

    // A Ref turns null once its object is destroyed, so the removal of the second controller can
    // be tested without touching a dead pointer.
    Ref<GameObject> second(Template::Instantiate(EffectController::kTemplatePath));
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(EffectController::Instance(), fx) << "the first keeps serving";
    SceneManager::Register("Other", [] {});
    SceneManager::LoadScene("Other");
    Frames(2);
    EXPECT_EQ(EffectController::Instance(), fx) << "it survives a scene load";
}

TEST_F(EffectsTest, DamageTextsPickTheirLookAndGoBackToThePoolAtTheirClipsEnd) {
    EffectController* fx = EffectController::Instance();
    TestUnit* hero = Player();
    AttackData grenadeCrit(hero, 10, 1, true, WeaponType::Grenade, 500);
    AttackData crit(hero, 10, 0, true, WeaponType::NormalGun, 0);
    AttackData plain(hero, 10, 0, false, WeaponType::NormalGun, 0);
    std::vector<TextDamage*> texts;
    // The battle's start stocked the pools: a hit's text builds no object.
    const size_t stocked = pools->poolTextDamageTMP.Count();
    EXPECT_GE(stocked, 1u);
    for (const AttackData* a : {&grenadeCrit, &crit, &plain}) {
        // The world counts the objects it creates; an unchanged count proves that the text came
        // from the pool.
        const uint64_t made = World::Get().CreatedCount();
        fx->SpawnTextDamageTMP({0, 0}, *a, pools->groupText.get());
        EXPECT_EQ(World::Get().CreatedCount(), made);
        texts.clear();
        // Inactive objects are left out, so the texts resting in the pool don't count and only the
        // one just shown is found.
        World::Get().FindObjectsOfType<TextDamage>(texts, false);
        ASSERT_EQ(texts.size(), 1u);
        TextDamage* t = texts[0];
        const int size = static_cast<int>(t->textDamage->fontSize);
        if (a == &grenadeCrit) {
            EXPECT_EQ(size, t->sizeGrenadeDamage) << "a critical grenade hit looks like a grenade hit";
            EXPECT_EQ(t->textDamage->color, t->colorGrenadeDamage);
        } else if (a == &crit) {
            EXPECT_EQ(size, t->sizeCritDamage);
            EXPECT_EQ(t->textDamage->color, t->colorCriticalDamage);
        } else {
            EXPECT_EQ(size, t->sizeNormalDamage);
        }
        // The factor varies from hit to hit, so a damage of 10 is checked as a range, 85 to 115,
        // and not as one number.
        const int n = std::stoi(t->textDamage->text);
        EXPECT_GE(n, 85);
        EXPECT_LE(n, 115);
        Frames(60);  // the clip ends and puts it away
        EXPECT_FALSE(t->gameObject()->activeSelf());
        EXPECT_EQ(pools->poolTextDamageTMP.Count(), stocked) << "reused, never doubled";
        // The text was shown under groupText and must be handed back to groupEffect.
        EXPECT_EQ(t->transform()->parent(), pools->groupEffect.get());
    }

    const size_t badgesStocked = pools->poolTextCRIT.Count();
    fx->SpawnTextCRIT({1, 2}, nullptr);
    std::vector<EffectTextCRIT*> badges;
    World::Get().FindObjectsOfType<EffectTextCRIT>(badges, false);
    ASSERT_EQ(badges.size(), 1u);
    // Read before a frame is stepped, because the shake starts to fade with the frames.
    EXPECT_FLOAT_EQ(camera->shakeAmount, 0.1f);
    Frames(60);
    EXPECT_EQ(pools->poolTextCRIT.Count(), badgesStocked);
}
