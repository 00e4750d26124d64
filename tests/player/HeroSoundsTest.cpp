// Every sound the hero's templates and the battle HUD name is shipped: a
// missing one plays a placeholder tone with a warning in every battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(HeroSoundsTest, EverySoundTheHeroAndTheHudNameHasAFile) {
    const fs::path root(GAME_RESOURCES_DIR);
    std::vector<fs::path> files{root / "UI" / "HUD.json"};
    for (const auto& e : fs::directory_iterator(root / "Dudod"))
        if (e.path().extension() == ".json") files.push_back(e.path());
    const std::regex name("\"((sfx|music)_[A-Za-z0-9_]+)\"");
    int named = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), name), end; it != end; ++it) {
            const std::string clip = (*it)[1];
            ++named;
            EXPECT_TRUE(fs::exists(root / "Sounds" / (clip + ".wav")) || fs::exists(root / "Sounds" / (clip + ".ogg")))
                << clip << " named in " << file.filename();
        }
    }
    EXPECT_GT(named, 10);
}

}  // namespace
