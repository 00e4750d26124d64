/*
 * Checks that text put into one label appears in a second one, converted by Fa::faConvert and with
 * its tags left as plain characters. The fixture makes both labels and a separate object whose
 * InputFiledConvert refers to them. A test writes to fake, lets a physics step pass and then reads
 * real.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Fa.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/InputFiledConvert.h"

using namespace engine;

namespace {
class InputFiledConvertTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        fake = Make("Fake", canvas);
        real = Make("Real", canvas);
        GameObject* go = GameObject::Create("Mirror");
        auto* mirror = go->AddComponent<InputFiledConvert>();
        mirror->TextFake = Ref<Text>(fake);
        mirror->TextReal = Ref<Text>(real);
        Frames(1);
    }
    static Text* Make(const char* name, GameObject* canvas) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(canvas->transform(), false);
        go->AddComponent<RectTransform>()->SetSizeDelta({600, 40});
        return go->AddComponent<Text>();
    }
    // Enough game time for one physics step.
    static void Step() { Frames(static_cast<int>(Time::fixedDeltaTime * 60) + 1); }

    Text* fake = nullptr;
    Text* real = nullptr;
};
}  // namespace

TEST_F(InputFiledConvertTest, TypedPersianShowsJoinedAtTheNextStep) {
    const std::string typed = "سلام دوست";
    fake->SetText(typed);
    Step();
    EXPECT_EQ(real->text, Fa::faConvert(typed));
    EXPECT_NE(real->text, typed) << "the letters take their joined forms";
}

TEST_F(InputFiledConvertTest, ATypedTagIsShownAsText) {
    // Starts from the opposite of the expected value, so the false below must come from the
    // mirror.
    real->supportRichText = true;  // whatever the scene said
    const std::string typed = "<b>سلام</b> <color=red>x</color>";
    fake->SetText(typed);
    Step();
    EXPECT_FALSE(real->supportRichText);
    // The runs are joined before the search because a tag may be spread over several of them. Were
    // the tags parsed, they would be missing from the joined text.
    std::string shown;
    for (const TextRun& run : real->runs()) {
        shown += run.text;
        EXPECT_FALSE(run.bold);
    }
    EXPECT_NE(shown.find("<b>"), std::string::npos) << shown;
    EXPECT_NE(shown.find("<color=red>"), std::string::npos) << shown;
}
