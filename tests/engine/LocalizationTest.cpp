/*
 * Drives the translation table against a throwaway resource folder. The fixture writes small term
 * files for English and Persian, points the resource root at them and reloads; the tests then look
 * up terms, switch language and check texts, log lines and notices. Root, table and current
 * language are reached through static calls and outlive a test, so teardown has to put the old
 * root back and reload.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/text/LanguageListener.h"
#include "engine/text/Localization.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Looks up a term inside the notice, so its text shows which table was in place at that moment.
// The tests never register it by hand: it has to be found as a component that is also a listener.
class LabelProbe : public Component, public LanguageListener {
public:
    int changes = 0;
    std::string text;
    void OnLanguageChanged() override {
        ++changes;
        text = Localization::GetTranslation("Game.Hello");
    }
};

class LocalizationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldRoot_ = Resources::Root();
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer; afterwards the
        // string holds the name of the folder it made.
        std::string tmpl = (fs::temp_directory_path() / "l10n-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        // The files are built to collide: Game.Same stands in both English .json files, Menu.Count
        // is a number instead of a text, and notes.txt repeats Menu.Bye under an extension that
        // must not be read.
        Write("Localization/English/a_game.json", R"({"Game.Hello": "Hello", "Game.Same": "A", "Game.Empty": ""})");
        Write("Localization/English/b_menu.json", R"({"Menu.Bye": "Bye", "Game.Same": "B", "Menu.Count": 3})");
        Write("Localization/English/notes.txt", R"({"Menu.Bye": "not a term file"})");
        Write("Localization/Persian/a_game.json", "{\"Game.Hello\": \"\u0633\u0644\u0627\u0645\"}");
        Resources::SetRoot(root_);
        // Reloading comes after the new root is set, or the terms would still be those of the old
        // folder.
        Localization::Reload();
        Localization::SetCurrentLanguage(Localization::kEnglish);
    }
    void TearDown() override {
        Localization::SetCurrentLanguage(Localization::kEnglish);
        Resources::SetRoot(oldRoot_);
        Localization::Reload();
        EngineFixture::TearDown();
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the teardown.
        fs::remove_all(root_, ec);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << text;
    }
    fs::path oldRoot_, root_;
};

}  // namespace

TEST_F(LocalizationTest, TermsOfAllFilesOfTheLanguageAreMerged) {
    // This capture starts after SetUp has reloaded, so the two warnings expected below must be
    // logged by the calls in this test, as the English files are read on use.
    LogCapture log;
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Persian"}));
    EXPECT_EQ(Localization::GetTranslation("Game.Hello"), "Hello");
    EXPECT_EQ(Localization::GetTranslation("Menu.Bye"), "Bye");
    EXPECT_EQ(Localization::GetTranslation("Game.Same"), "B") << "the later file wins";
    EXPECT_TRUE(log.Contains("[Localization] Term defined twice in English"));
    EXPECT_TRUE(log.Contains("[Localization] Text of a term is not a text in Localization/English/b_menu=Menu.Count"));

    ASSERT_TRUE(Localization::SetCurrentLanguage("Persian"));
    EXPECT_EQ(Localization::GetTranslation("Game.Hello"), "\u0633\u0644\u0627\u0645");
    EXPECT_EQ(Localization::GetTranslation("Menu.Bye"), "Menu.Bye") << "Persian has no such term";
    // The second argument picks the table, so a term that Persian, the current language, lacks is
    // still found in English.
    EXPECT_EQ(Localization::GetTranslation("Menu.Bye", "English"), "Bye");
}

TEST_F(LocalizationTest, MissingTermComesBackAsItselfLoggedOnce) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Localization::GetTranslation("Game.Nope"), "Game.Nope");
    EXPECT_EQ(Localization::GetTranslation("Game.Empty"), "Game.Empty") << "an empty text shows the term";
    std::string text = "kept";
    // On a miss the output argument keeps its old value, so callers can put a default there first.
    EXPECT_FALSE(Localization::TryGetTranslation("Game.Nope", text));
    EXPECT_EQ(text, "kept");
    size_t lines = 0;
    // Each comparison adds 0 or 1. Three plain lookups and one TryGetTranslation missed the same
    // term, and together they may leave one line.
    for (const auto& e : log.Entries()) lines += e.text.find("Game.Nope") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[Localization] Term not found in English=Game.Nope"));
    // Missing in another language is another miss.
    Localization::SetCurrentLanguage("Persian");
    EXPECT_EQ(Localization::GetTranslation("Game.Nope"), "Game.Nope");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[Localization] Term not found in Persian=Game.Nope"));
}

TEST_F(LocalizationTest, LanguageChangeNotifiesListenersAndComponents) {
    int heard = 0;
    std::string seenLanguage;
    int id = Localization::AddLanguageChangedListener([&] {
        ++heard;
        seenLanguage = Localization::CurrentLanguage();
    });
    auto* shown = GameObject::Create("Shown")->AddComponent<LabelProbe>();
    auto* hiddenObject = GameObject::Create("Hidden");
    auto* hidden = hiddenObject->AddComponent<LabelProbe>();
    // An inactive object and a disabled component are the two ways a listener can be switched off;
    // neither probe may be called.
    hiddenObject->SetActive(false);
    auto* disabled = GameObject::Create("Disabled")->AddComponent<LabelProbe>();
    disabled->SetEnabled(false);
    Frames(1);

    ASSERT_TRUE(Localization::SetCurrentLanguage("Persian"));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(seenLanguage, "Persian");
    EXPECT_EQ(shown->changes, 1);
    EXPECT_EQ(shown->text, "\u0633\u0644\u0627\u0645") << "the table is switched before the notice";
    EXPECT_EQ(hidden->changes, 0);
    EXPECT_EQ(disabled->changes, 0);

    EXPECT_TRUE(Localization::SetCurrentLanguage("Persian"));
    EXPECT_EQ(heard, 1) << "no change, no notice";

    LogCapture log;
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Persian");
    EXPECT_TRUE(log.Contains("[Localization] No terms for that language, kept Persian=Klingon"));
    EXPECT_FALSE(Localization::SetCurrentLanguage("../English"));
    EXPECT_EQ(heard, 1);

    Localization::RemoveLanguageChangedListener(id);
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    // Removing the id silences the callback alone: heard stays at 1 while the component probe goes
    // on to its second change.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(shown->changes, 2);
    EXPECT_EQ(shown->text, "Hello");
}
