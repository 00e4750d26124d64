/*
 * Checks that the menu header keeps its totals, experience bar and rank line in step with the
 * player's data. Changes made through GameData's resources reach the header's texts at once and
 * leave a signed label under it. The bar is tested through a static width calculation, and the
 * rank line by switching the language. Open must run first in tests that read the header, since it
 * enters the menu and finds the component.
 */
#include <string>

#include "core/DisplayText.h"
#include "data/PlayerResourcesData.h"
#include "data/StaticRankData.h"
#include "engine/text/Localization.h"
#include "menus/Header.h"
#include "menus/MenuFixture.h"

namespace {

class HeaderTest : public MenuFixture {
protected:
    Header* header = nullptr;
    void Open() {
        EnterMenu();
        header = engine::GameObject::Find("Canvas/Header")->GetComponent<Header>();
        ASSERT_NE(header, nullptr);
    }
    // The labels under the header that are shown.
    std::vector<ResourcesChangeText*> Labels() const {
        // Looks at direct children and keeps the active ones, so labels that have been switched
        // off do not count.
        std::vector<ResourcesChangeText*> out;
        for (engine::Transform* t : header->transform()->children())
            if (auto* l = t->gameObject()->GetComponent<ResourcesChangeText>(); l && t->gameObject()->activeSelf())
                out.push_back(l);
        return out;
    }
};

}  // namespace

TEST_F(HeaderTest, ChangesShowTheNewTotalAndASignedLabel) {
    Open();
    // Set directly, so this raises no label; the 1,500 received next brings the total to 3,500 and
    // adds the first one.
    GameData::playerResources->coin = 2000;
    GameData::playerResources->ReceiveCoin(1500);
    EXPECT_EQ(header->coin->text, "3,500");
    auto labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->content->text, "+1,500");
    EXPECT_EQ(labels[0]->content->color.g, 1);

    // Asks for ten gems more than are owned, which pushes the total below zero unless it is
    // clamped.
    GameData::playerResources->ConsumeGem(GameData::playerResources->gem + 10);
    EXPECT_EQ(header->gem->text, "0") << "never below 0";
    labels = Labels();
    // No frame has passed since the coins arrived, so their label is still up and the gem label
    // comes second.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1]->content->text.front(), '-');
    EXPECT_EQ(labels[1]->content->color.r, 1);
}

TEST_F(HeaderTest, TheExperienceBarMeasuresTheNextThreshold) {
    Open();
    const auto& ranks = *GameData::staticRankData;
    const int last = static_cast<int>(ranks.size());
    EXPECT_FLOAT_EQ(Header::BarWidth(last, 0), Header::kBarWidth) << "full at the last rank";
    EXPECT_FLOAT_EQ(Header::BarWidth(1, 0), Header::kBarMinWidth) << "never narrower than 15";
    const int next = ranks.GetExpOfLevel(3);
    // At level 2 the bar runs towards the threshold of level 3. The first division is between
    // integers, matching the value passed in: a threshold of 301 would give 150 / 301 of the full
    // width.
    EXPECT_FLOAT_EQ(Header::BarWidth(2, next / 2), next / 2 / static_cast<float>(next) * Header::kBarWidth);
    EXPECT_EQ(header->level->text, "RANK LEVEL: 1");
}

TEST_F(HeaderTest, TheRankLineFollowsTheLanguage) {
    Open();
    EXPECT_EQ(header->rankName->text, "RECRUIT");
    engine::Localization::SetCurrentLanguage(engine::Localization::kPersian);
    // Read straight after the switch with no frame between, so the header must rewrite its texts
    // as the language changes.
    EXPECT_TRUE(DisplayText::HasPersian(header->rankName->text)) << header->rankName->text;
    EXPECT_TRUE(DisplayText::HasPersian(header->level->text)) << header->level->text;
    EXPECT_EQ(header->level->text.find("RANK"), std::string::npos) << header->level->text;
    engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
    EXPECT_EQ(header->rankName->text, "RECRUIT");
    EXPECT_EQ(header->level->text, "RANK LEVEL: 1");
}
