/*
 * Presses the calendar, skill tree, free-gift and tournament buttons for the campaign walker, one
 * step a call. A call reads the screen, the game data and the saved profile, clicks at most one
 * button and returns, and the next call sees what that click did. True asks for another call,
 * false gives the screen back. The members hold what must last between calls, such as a press
 * still waiting for its panel or the payments already counted.
 */
#include "bot/MenuErrands.h"

#include <vector>

#include "data/FreeGiftWait.h"
#include "data/GameData.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerResourcesData.h"
#include "data/ProfileManager.h"
#include "data/StaticDudodSkillData.h"
#include "data/UserProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "menus/CellViewFreeGift.h"
#include "menus/FreeGiftController.h"
#include "menus/HudTournamentRanking.h"
#include "menus/NodeSkill.h"
#include "menus/UpgradeSkillController.h"
#include "services/IAdPanel.h"

namespace {

constexpr const char* kCollect = "Canvas/Panel Daily Gift/Button Collect";
constexpr const char* kFreeGiftButton = "Canvas/Panel Main Menu/Button Free Gift";
constexpr const char* kFreeGiftPanel = "Canvas/Panel Free Gift";
constexpr const char* kTournamentButton = "Canvas/Panel Main Menu/Button Tournament";
constexpr const char* kTournamentPanel = "Canvas/Panel Tournament";
constexpr const char* kTournamentPlay = "Canvas/Panel Tournament/Rank/Player/Button Play";

bool Pressable(const engine::Button* b) { return b && b->gameObject()->activeInHierarchy() && b->IsInteractable(); }

// False for a null, hidden or disabled button, and also when the input layer refuses the click.
bool Press(const engine::Button* b) {
    return Pressable(b) && engine::Input::Click(engine::UI::PathOf(b->gameObject()));
}

int SkillLevel(int skillId) {
    if (!GameData::playerDudodSkills) return 0;
    const PlayerDudodSkillData* p = GameData::playerDudodSkills->GetDudodSkillProgress(UpgradeSkillController::dudodId);
    return p ? p->GetSkillLevel(skillId) : 0;
}

int GiftsClaimed() {
    const UserProfile* profile = ProfileManager::UserProfile();
    return profile ? static_cast<int>(profile->countViewAdsFreeCoin) : 0;
}

}  // namespace

bool MenuErrands::DailyGift(CampaignWalker::Counts& counts) {
    // One press an opening: a press the screen refused is not pressed again.
    if (engine::UI::IsShown(kCollect) && !collectPressed_) {
        collectPressed_ = engine::Input::Click(kCollect);
        if (collectPressed_) ++counts.dailyGifts;
        return collectPressed_;
    }
    // Reached when the button is gone or was pressed on an earlier call. Clearing the flag ends
    // this opening and lets the next one have its own press.
    collectPressed_ = false;
    return false;
}

bool MenuErrands::SkillTree(CampaignWalker::Counts& counts) {
    auto* tree = engine::World::Get().FindObjectOfType<UpgradeSkillController>();
    if (tree == nullptr || !GameData::staticDudodSkillData) return false;
    std::vector<NodeSkill*> nodes;
    engine::World::Get().FindObjectsOfType(nodes);
    // With a point: the lowest skill whose row lets it be trained.
    // Without: the cheapest next level the gems above the reserve pay.
    NodeSkill* pick = nullptr;
    int pickPrice = 0;
    // Points come first: while one remains, gem upgrades are not looked at, even when no skill can
    // be trained.
    const bool training = tree->remainingPoints > 0;
    const int gems = GameData::playerResources ? GameData::playerResources->gem : 0;
    for (NodeSkill* node : nodes) {
        if (!node->gameObject()->activeInHierarchy()) continue;
        const StaticDudodSkillData* skill = GameData::staticDudodSkillData->GetData(node->id);
        if (skill == nullptr || skill->dudodId != UpgradeSkillController::dudodId) continue;
        const int level = SkillLevel(node->id);
        int price = 0;
        if (training) {
            // A point goes only to a skill at level 0, and a required skill must already be at
            // level 1 or more.
            if (level > 0 || (skill->isRequirePreviousSkill && SkillLevel(skill->requireSkillId) <= 0)) continue;
        } else {
            // A skill at level 0 needs a point, not gems. The size check keeps the price read
            // below in range when the list is shorter than maxLevel.
            if (level <= 0 || level >= skill->maxLevel || level >= static_cast<int>(skill->upgradePrice.size()))
                continue;
            price = skill->upgradePrice[static_cast<size_t>(level)];
            // The reserve may be reached but not crossed: with 500 gems a price of 200 leaves 300
            // and is taken, while 201 leaves 299 and is skipped.
            if (price <= 0 || gems - price < kGemReserve) continue;
        }
        if (pick == nullptr || (training ? node->id < pick->id : price < pickPrice)) {
            pick = node;
            pickPrice = price;
        }
    }
    if (pick == nullptr) return false;
    // The pick must be the selected node before Train or Upgrade is pressed, so one call selects
    // it and a later one presses the real button. Nothing is counted until then.
    if (tree->selectingSkillId != pick->id) return Press(pick->button.get());
    if (training) {
        if (!Press(tree->btnTrain.get())) return false;
        ++counts.skillsTrained;
        return true;
    }
    if (!Press(tree->btnUpgrade.get())) return false;
    ++counts.skillUpgrades;
    return true;
}

// `calls` is the caller's counter: -1 is idle, 0 is just pressed, and the caller sets it back to
// -1 once the panel shows. With kOpenCalls at 10, the nine calls after the press answer true; the
// tenth resets it and answers false.
bool MenuErrands::Open(const char* button, int* calls) {
    if (*calls >= 0) {
        // Pressed already: wait for the panel, a while.
        if (++*calls < kOpenCalls) return true;
        *calls = -1;
        return false;
    }
    if (!engine::UI::IsShown(button) || !engine::Input::Click(button)) return false;
    *calls = 0;
    return true;
}

bool MenuErrands::FreeGifts(CampaignWalker::Counts& counts) {
    if (!engine::UI::IsShown(kFreeGiftPanel)) {
        // Nothing to take today, or the next slot still waits.
        if (giftCalls_ < 0 && (!FreeGiftController::GiftsRemain() || FreeGiftWait::IsWaiting())) return false;
        // Taken again on each call while the panel is closed, so that only payments made after it
        // opens are counted.
        giftsClaimedBefore_ = GiftsClaimed();
        watchPresses_ = 0;
        return Open(kFreeGiftButton, &giftCalls_);
    }
    giftCalls_ = -1;
    // The ad panel stands over the slot till its end; the walker closes it.
    if (IAdPanel::Current() && IAdPanel::Current()->IsShowing()) return true;
    const int claimed = GiftsClaimed();
    // A payment is read from the profile, not assumed from the press: a count going from 2 to 3
    // adds one gift and clears the unpaid presses.
    if (claimed > giftsClaimedBefore_) {
        counts.freeGifts += claimed - giftsClaimedBefore_;
        giftsClaimedBefore_ = claimed;
        watchPresses_ = 0;
    }
    // A press that paid nothing (no video to show) is not pressed again and again.
    if (watchPresses_ >= 2) return false;
    std::vector<CellViewFreeGift*> slots;
    engine::World::Get().FindObjectsOfType(slots);
    for (CellViewFreeGift* slot : slots)
        if (Press(slot->btnWatch.get())) {
            ++watchPresses_;
            return true;
        }
    return false;
}

int MenuErrands::TournamentPlaysToday() {
    const UserProfile* profile = ProfileManager::UserProfile();
    return profile ? static_cast<int>(profile->countPlayTournament) : 0;
}

// entered_ bars a second entry by this object, and the profile's count bars one after an earlier
// run today. No count changes here, since the press only starts the entry.
bool MenuErrands::Tournament(CampaignWalker::Counts&) {
    if (entered_ || TournamentPlaysToday() > 0) return false;
    if (!engine::UI::IsShown(kTournamentPanel)) {
        // The walker asks on the other panels too: only the main screen opens it.
        if (engine::UI::IsShown("Canvas/Panel Shop") || engine::UI::IsShown("Canvas/Panel Rewarded Video"))
            return false;
        if (tournamentCalls_ < 0 && (!GameData::playerResources || GameData::playerResources->tournamentTicket <= 0))
            return false;
        return Open(kTournamentButton, &tournamentCalls_);
    }
    tournamentCalls_ = -1;
    // With a ticket only: the price shown is 0 gems then.
    auto* hud = engine::World::Get().FindObjectOfType<HudTournamentRanking>();
    if (hud == nullptr || hud->priceChallenge != 0 || !GameData::playerResources ||
        GameData::playerResources->tournamentTicket <= 0 || !engine::UI::IsShown(kTournamentPlay))
        return false;
    entered_ = engine::Input::Click(kTournamentPlay);
    return entered_;
}
