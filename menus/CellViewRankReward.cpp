/*
 * Draws one rank's row and pays its reward once. Load compares the row's rank with the one the
 * player's score gives, reads the claimed flag from the profile, and fills the captions, reward
 * cells and button to match. Claim repeats that test through IsAvailableClaim, sets the flag, pays
 * the rewards that Load stored and posts the event. Load therefore has to run before a claim can
 * pay anything.
 */
#include "menus/CellViewRankReward.h"

#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/JsonIO.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/ProfileManager.h"
#include "data/RewardUtils.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(CellViewRankReward)

void CellViewRankReward::Awake() {
    if (btnClaim) btnClaim->onClick.AddListener([this] { Claim(); });
}

// Returns a pointer into the profile so that callers can both read and set the flag. Ducky has
// none, and callers take nullptr as a rank with nothing to claim.
UserProfile::BoolValue* CellViewRankReward::ClaimedFlag(UserProfile& profile, TournamentRank rank) {
    switch (rank) {
        case TournamentRank::Bronze: return &profile.isClaimedRank1;
        case TournamentRank::Silver: return &profile.isClaimedRank2;
        case TournamentRank::Gold: return &profile.isClaimedRank3;
        case TournamentRank::Platinum: return &profile.isClaimedRank4;
        case TournamentRank::Diamond: return &profile.isClaimedRank5;
        case TournamentRank::Legend: return &profile.isClaimedRank6;
        case TournamentRank::Ducky: break;
    }
    return nullptr;
}

TournamentRank CellViewRankReward::CurrentRank() {
    // With no rank table every player counts as Ducky, whatever the score.
    if (!GameData::staticTournamentRankData) return TournamentRank::Ducky;
    return GameData::staticTournamentRankData->GetCurrentRank(GameData::playerTournamentData.score);
}

std::string CellViewRankReward::RankCaption(TournamentRank rank) {
    const char* raw = EnumToName(rank);
    const std::string name = DisplayText::ToUpper(raw ? raw : "");
    std::string text;
    // A table without the term shows the rank's own name.
    if (engine::Localization::TryGetTranslation(kTermRankPrefix + name, text) && !text.empty()) return text;
    return name;
}

std::string CellViewRankReward::PointCaption(int threshold) {
    // A rank with no data or a threshold of 0 gets an empty caption instead of a score line.
    if (threshold <= 0) return "";
    return TextFormat::Format(engine::Localization::GetTranslation(kTermScore), threshold);
}

void CellViewRankReward::Load() {
    const TournamentRank current = CurrentRank();
    const int k = static_cast<int>(rankType);
    // A rank number outside the sprite list leaves the background picture as it was.
    if (background && k >= 0 && k < static_cast<int>(bgSprites.size())) background->sprite = bgSprites[k];
    if (rankIcon) {
        rankIcon->sprite = GameResourcesUtils::GetTournamentRankImage(k);
        rankIcon->SetNativeSize();
    }
    DisplayText::Set(rankName.get(), RankCaption(rankType));
    const StaticTournamentRankData* data =
        GameData::staticTournamentRankData ? GameData::staticTournamentRankData->GetData(k) : nullptr;
    DisplayText::Set(rankPoint.get(), PointCaption(data ? data->score : 0));
    // Replaced on each Load, and emptied when the rank has no data, so no rewards of an earlier
    // load can be paid.
    rewards = data ? data->rewards : std::vector<RewardData>{};
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        if (!rewardCells[i]) continue;
        const bool shown = i < rewards.size();
        rewardCells[i]->gameObject()->SetActive(shown);
        if (shown) rewardCells[i]->SetInformation(rewards[i], false);
    }

    // Compares enum values, so the ranks must be declared from lowest to highest. The player's own
    // rank counts as reached.
    const bool reached = current >= rankType;
    UserProfile* profile = ProfileManager::UserProfile();
    UserProfile::BoolValue* flag = profile ? ClaimedFlag(*profile, rankType) : nullptr;
    const bool claimed = flag && static_cast<bool>(*flag);
    // Without a flag, as for Ducky or a missing profile, both label and button are hidden.
    // Otherwise a claimed row shows the label, a reached unclaimed one the button, and one not yet
    // reached neither.
    if (rankType == TournamentRank::Ducky || flag == nullptr) {
        if (labelAchieved) labelAchieved->SetActive(false);
        if (btnClaim) btnClaim->gameObject()->SetActive(false);
    } else {
        if (labelAchieved) labelAchieved->SetActive(claimed);
        if (btnClaim) btnClaim->gameObject()->SetActive(reached && !claimed);
    }
    if (background) {
        // The player's current rank is marked by a different width. The others are set back to 1,
        // so a row loaded again after a rank change loses the mark.
        const float x = current == rankType ? kCurrentRowScaleX : 1.0f;
        background->transform()->SetLocalScale({x, 1, 1});
    }
}

// Gives 1 when this row can be claimed now, else 0; a missing profile also gives 0.
int CellViewRankReward::IsAvailableClaim() const {
    if (rankType == TournamentRank::Ducky || CurrentRank() < rankType) return 0;
    UserProfile* profile = ProfileManager::UserProfile();
    UserProfile::BoolValue* flag = profile ? ClaimedFlag(*profile, rankType) : nullptr;
    return flag && !static_cast<bool>(*flag) ? 1 : 0;
}

void CellViewRankReward::Claim() {
    // Checked again here: a row drawn before the week's flag was set must not
    // pay twice.
    if (IsAvailableClaim() == 0) {
        Load();
        return;
    }
    UserProfile* profile = ProfileManager::UserProfile();
    // The flag is set before the payout, so a check made while the rewards are handed out already
    // finds the row claimed.
    if (UserProfile::BoolValue* flag = profile ? ClaimedFlag(*profile, rankType) : nullptr) flag->Set(true);
    // With no rewards the payout and popup are skipped, but the row still becomes claimed and the
    // event is still posted.
    if (!rewards.empty()) {
        const std::vector<RewardData> paid = RewardUtils::Receive(rewards);
        if (Popup* popup = Popup::Instance()) popup->ShowReward(paid);
    }
    if (btnClaim) btnClaim->gameObject()->SetActive(false);
    if (labelAchieved) labelAchieved->SetActive(true);
    EventDispatcher::Instance()->PostEvent(EventID::ClaimTournamentRankReward, this, rankType);
}
