/*
 * Builds a small board from a JSON template, two pictures under a root that holds the swapper, and
 * checks which pictures it shows as the language changes. Showing the board starts a short delay
 * in game time before the swap, while a language change on a visible board takes effect at once.
 * Each target starts on a picture that belongs to neither language, so a target that was not
 * swapped stands out. The current language and the time scale are shared by all tests, so what a
 * test changes has to be put back.
 */
#include "core/ChangeThingOnLanguageChanges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/JsonIO.h"
#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Two targets that start on their own pictures, and the swapper on the root.
struct Board {
    GameObject* root = nullptr;
    ChangeThingOnLanguageChanges* swapper = nullptr;
    // These point into the live components, so Paths() sees a swap without looking anything up
    // again. An entry must not be read after its target has been destroyed.
    std::vector<SpritePtr*> pictures;  // the sprite field of each target
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        // An empty sprite reads as "none", which lets a test tell a cleared picture from a swapped
        // one.
        for (SpritePtr* p : pictures) out.push_back(*p ? (*p)->path : "none");
        return out;
    }
};

class ChangeThingOnLanguageChangesTest : public EngineFixture {
protected:
    void TearDown() override {
        // Tests that don't choose a language count on English, so it is restored even when a test
        // ends early on a failed ASSERT.
        Localization::SetCurrentLanguage(Localization::kEnglish);
        EngineFixture::TearDown();
    }

    // One builder serves both kinds of target. The flag picks the component type and also the
    // swapper's list that refers to it; the picture lists can be shortened to test a mismatch.
    static Board Make(bool isSprite, Json english = {"Test/Lang/title_en", "Test/Lang/play_en"},
                      Json persian = {"Test/Lang/title_fa", "Test/Lang/play_fa"}) {
        const char* kind = isSprite ? "SpriteRenderer" : "Image";
        Json children = Json::array();
        for (const char* n : {"Title", "Play"})
            children.push_back(
                {{"name", n},
                 {"components", Json::array({{{"type", kind}, {"sprite", std::string("Test/Lang/start_") + n}}})}});
        // The targets are named in the same order as the pictures, because the swapper pairs them
        // by position.
        Json swapper = {{"type", "ChangeThingOnLanguageChanges"},
                        {"isSprite", isSprite},
                        {isSprite ? "spr" : "img_Image", {"@Title", "@Play"}},
                        {"SP_English", english},
                        {"SP_Persian", persian}};
        Json j = {{"name", "Board"}, {"components", Json::array({swapper})}, {"children", children}};
        Board b;
        b.root = Template::InstantiateJson(j, "test board");
        // The board comes back with a null swapper if the template could not be built.
        if (!b.root) return b;
        b.swapper = b.root->GetComponent<ChangeThingOnLanguageChanges>();
        for (const char* n : {"Title", "Play"}) {
            // The lookup goes by path through the scene, so an earlier board of the same name has
            // to be gone before the next is made.
            GameObject* child = GameObject::Find(std::string("Board/") + n);
            // A missing child is left out, and the count of two that the first test asserts then
            // fails.
            if (!child) continue;
            if (isSprite)
                b.pictures.push_back(&child->GetComponent<SpriteRenderer>()->sprite);
            else
                b.pictures.push_back(&child->GetComponent<Image>()->sprite);
        }
        return b;
    }
};

using Paths = std::vector<std::string>;
const Paths kStart = {"Test/Lang/start_Title", "Test/Lang/start_Play"};
const Paths kEnglish = {"Test/Lang/title_en", "Test/Lang/play_en"};
const Paths kPersian = {"Test/Lang/title_fa", "Test/Lang/play_fa"};

TEST_F(ChangeThingOnLanguageChangesTest, ShowsTheLanguagesPicturesShortlyAfterItIsShown) {
    struct Case {
        bool isSprite;
        const char* language;
        const Paths& expected;
    };
    const Case cases[] = {
        {true, Localization::kEnglish, kEnglish},
        {true, Localization::kPersian, kPersian},
        {false, Localization::kEnglish, kEnglish},
        {false, Localization::kPersian, kPersian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isSprite ? "renderers, " : "images, ") + c.language);
        // Set before the board exists, so the swap comes from the board being shown and not from a
        // change of language.
        ASSERT_TRUE(Localization::SetCurrentLanguage(c.language));
        Board b = Make(c.isSprite);
        ASSERT_TRUE(b.swapper);
        ASSERT_EQ(b.pictures.size(), 2u);
        EXPECT_EQ(b.Paths(), kStart);  // not while it is being enabled
        Frames(1);                     // 1/60 s > 0.01 s
        EXPECT_EQ(b.Paths(), c.expected);
        GameObject::Destroy(b.root);
        // Lets the destruction take effect, or the next case could find this board's children by
        // their path.
        Frames(1);
    }
}

TEST_F(ChangeThingOnLanguageChangesTest, WaitsForGameTime) {
    Board b = Make(true);
    // Five frames would be far more than the delay in real time. With no game time passing, the
    // swap must still be waiting.
    Time::timeScale = 0;
    Frames(5);
    EXPECT_EQ(b.Paths(), kStart);
    // Back to normal for the later tests too, and a single frame is then enough.
    Time::timeScale = 1;
    Frames(1);
    EXPECT_EQ(b.Paths(), kEnglish);
}

TEST_F(ChangeThingOnLanguageChangesTest, FollowsTheLanguageWhileShownAndOnEachShowing) {
    Board b = Make(false);
    Frames(1);
    ASSERT_EQ(b.Paths(), kEnglish);

    // While shown: at once.
    ASSERT_TRUE(Localization::SetCurrentLanguage(Localization::kPersian));
    // No frame runs after the change, so the swap has to happen within SetCurrentLanguage.
    EXPECT_EQ(b.Paths(), kPersian);
    ASSERT_TRUE(Localization::SetCurrentLanguage(Localization::kEnglish));
    EXPECT_EQ(b.Paths(), kEnglish);

    // While hidden nothing changes; showing it again catches up.
    b.root->SetActive(false);
    ASSERT_TRUE(Localization::SetCurrentLanguage(Localization::kPersian));
    Frames(2);
    EXPECT_EQ(b.Paths(), kEnglish);
    b.root->SetActive(true);
    Frames(1);
    EXPECT_EQ(b.Paths(), kPersian);

    // Hidden again before the delay ran out: the pending swap goes with it.
    b.root->SetActive(false);
    b.root->SetActive(true);
    b.root->SetActive(false);
    // The board already shows the Persian pictures, so a late swap to the same ones would go
    // unseen. Clearing the fields makes it visible.
    for (SpritePtr* p : b.pictures) *p = nullptr;
    Frames(2);
    EXPECT_EQ(b.Paths(), Paths({"none", "none"}));
}

TEST_F(ChangeThingOnLanguageChangesTest, FewerPicturesThanTargetsSwapsThePairsAndReports) {
    // Opened before the board is built so that the report made during the swap is caught.
    LogCapture cap;
    Board b = Make(true, Json{"Test/Lang/title_en"}, Json::array());
    Frames(1);
    // The first pair is swapped, and the target without a picture keeps what it had.
    EXPECT_EQ(b.Paths(), Paths({"Test/Lang/title_en", "Test/Lang/start_Play"}));
    EXPECT_TRUE(cap.Contains("[ChangeThingOnLanguageChanges] Sprite renderers and pictures differ in number (2 vs 1)"));

    // A target destroyed since the template was built is skipped.
    ASSERT_TRUE(Localization::SetCurrentLanguage(Localization::kPersian));  // no pictures: nothing to swap
    EXPECT_EQ(b.Paths(), Paths({"Test/Lang/title_en", "Test/Lang/start_Play"}));
    GameObject::Destroy(GameObject::Find("Board/Title"));
    Frames(1);
    // Two pictures again, though the first target is gone. The second must still get the second
    // picture: skipping a dead target may not shift the pairs.
    b.swapper->SP_English = {Sprite::Load("Test/Lang/title_en"), Sprite::Load("Test/Lang/play_en")};
    ASSERT_TRUE(Localization::SetCurrentLanguage(Localization::kEnglish));
    // Reads only the second entry, as the first points into the destroyed target.
    EXPECT_EQ(*b.pictures[1] ? (*b.pictures[1])->path : "none", "Test/Lang/play_en");
}

}  // namespace
