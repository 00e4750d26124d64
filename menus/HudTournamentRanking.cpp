/*
 * Runs the tournament popup from three sources: the week clock, the stored season score and the
 * player's tickets and gems. Awake wires the listeners and settles the week, OnEnable draws the
 * tab, timer and badge, and Update keeps the countdown current while the timer runs.
 * FillInformation is left to the caller that opens the popup; it draws score, rank and price and
 * leaves the price in priceChallenge. Challenge refreshes that price and posts it as an event, and
 * MainMenu takes the payment. Scores arrive apart from the popup, through a static hook on
 * BattleFlow.
 */
#include "menus/HudTournamentRanking.h"

#include <algorithm>
#include <cmath>

#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerData.h"
#include "data/PlayerResourcesData.h"
#include "data/ProfileManager.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "menus/CellViewTournamentRank.h"
#include "services/MasterInfo.h"
#include "ui/BattleFlow.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(HudTournamentRanking)

void HudTournamentRanking::DeclareFields(engine::Fields<HudTournamentRanking>& f) {
    f.Add("popupRank", &HudTournamentRanking::popupRank)
        .Add("imgTabRank", &HudTournamentRanking::imgTabRank)
        .Add("imgTabReward", &HudTournamentRanking::imgTabReward)
        .Add("sprTabRankSelect", &HudTournamentRanking::sprTabRankSelect)
        .Add("sprTabRankUnselect", &HudTournamentRanking::sprTabRankUnselect)
        .Add("sprTabRewardSelect", &HudTournamentRanking::sprTabRewardSelect)
        .Add("sprTabRewardUnselect", &HudTournamentRanking::sprTabRewardUnselect)
        .Add("groupRank", &HudTournamentRanking::groupRank)
        .Add("groupRewards", &HudTournamentRanking::groupRewards)
        .Add("textRemainingTime", &HudTournamentRanking::textRemainingTime)
        .Add("textStartDate", &HudTournamentRanking::textStartDate)
        .Add("textEndDate", &HudTournamentRanking::textEndDate)
        .Add("textPlayerScore", &HudTournamentRanking::textPlayerScore)
        .Add("textPlayerFbName", &HudTournamentRanking::textPlayerFbName)
        .Add("imgPlayerAvatar", &HudTournamentRanking::imgPlayerAvatar)
        .Add("sprLoadingAvatar", &HudTournamentRanking::sprLoadingAvatar)
        .Add("imgRankIcon", &HudTournamentRanking::imgRankIcon)
        .Add("imgRankProgress", &HudTournamentRanking::imgRankProgress)
        .Add("textRankProgress", &HudTournamentRanking::textRankProgress)
        .Add("groupTicket", &HudTournamentRanking::groupTicket)
        .Add("groupGem", &HudTournamentRanking::groupGem)
        .Add("textGemChallenge", &HudTournamentRanking::textGemChallenge)
        .Add("textFreeEntrance", &HudTournamentRanking::textFreeEntrance)
        .Add("notiRankReward", &HudTournamentRanking::notiRankReward)
        .Add("cellViewRewards", &HudTournamentRanking::cellViewRewards)
        .Add("scroller", &HudTournamentRanking::scroller)
        .Add("cellViewTournamentRank", &HudTournamentRanking::cellViewTournamentRank)
        .Add("btnChallenge", &HudTournamentRanking::btnChallenge)
        .Add("btnTabRank", &HudTournamentRanking::btnTabRank)
        .Add("btnTabReward", &HudTournamentRanking::btnTabReward)
        .Add("btnClose", &HudTournamentRanking::btnClose);
}

namespace {

// Every tournament run's score goes to the season from the first run on,
// whether or not the menu was opened before it (a battle started from the
// command line).
[[maybe_unused]] const bool kSeasonScoreInstalled = (HudTournamentRanking::InstallSeasonScore(), true);

// Seconds in a day: shifts dates in SeasonDays and turns Unix seconds into a day number in
// WeekOrder.
const int64_t kDay = 86400;

// Null where the service does not exist; callers must then fall back to the device's date.
MasterInfo* Clock() { return MasterInfo::Exists() ? MasterInfo::Instance() : nullptr; }

UserProfile* Profile() { return ProfileManager::UserProfile(); }

// Without a profile the count is 0, so the entrance limit is not reached and GemPrice gives its
// lowest price.
int PlaysToday() {
    UserProfile* profile = Profile();
    return profile ? static_cast<int>(profile->countPlayTournament) : 0;
}

// Reads 0 until the resources are loaded, which sends FillInformation down its gem branch.
int Tickets() { return GameData::playerResources ? GameData::playerResources->tournamentTicket : 0; }

int Gems() { return GameData::playerResources ? GameData::playerResources->gem : 0; }

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// Null while the rank table is not loaded, so callers test the row before reading its score.
const StaticTournamentRankData* RankData(int index) {
    return GameData::staticTournamentRankData ? GameData::staticTournamentRankData->GetData(index) : nullptr;
}

// The day is argument 0 and the month argument 1: 5 March fills "START: {0:00}/{1:00}" as "START:
// 05/03".
std::string DayCaption(const char* term, const DateTime& day) {
    return TextFormat::Format(engine::Localization::GetTranslation(term), day.day, day.month);
}

}  // namespace

// ---------------------------------------------------------------- rules

int HudTournamentRanking::GemPrice(int playsToday) {
    // The constants are named for the play about to start, not for those behind it: playsToday 3
    // means the fourth play. Counts of 0, 1 and 2 fall through to the last return, and a count
    // above 4 still gets the fifth play's price.
    if (playsToday >= 4) return StaticValue::COST_ENTRANCE_TOURNAMENT_5TH;
    if (playsToday == 3) return StaticValue::COST_ENTRANCE_TOURNAMENT_4TH;
    return StaticValue::COST_ENTRANCE_TOURNAMENT_3RD;
}

void HudTournamentRanking::SeasonDays(const DateTime& date, DateTime& monday, DateTime& sunday) {
    // Weekday 0 is Sunday and closes the week, so it goes back 6 days; the other days go back
    // weekday - 1. A Wednesday (3) goes back 2 days, a Monday (1) none.
    const int weekday = MasterInfo::DayOfWeek(date);
    // The time of day is dropped before the shift, so both results fall on midnight. Sunday is
    // therefore the start of its day, and TimeLeft adds the 23:59:59 itself.
    const DateTime day{date.year, date.month, date.day};
    monday = day.AddSeconds(-kDay * (weekday == 0 ? 6 : weekday - 1));
    sunday = monday.AddSeconds(kDay * 6);
}

std::string HudTournamentRanking::TimerText(double secondsLeft) {
    // Written as a negated test so that a NaN also gives the empty text.
    if (!(secondsLeft > 0)) return "";
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    // The fraction is cut first: 90061.9 seconds count as 90061, which is 1 day, 1 hour, 1 minute
    // and 1 second.
    MasterInfo::CountDownTimer(TimeSpan{std::floor(secondsLeft)}, days, hours, minutes, seconds);
    return TextFormat::Format(engine::Localization::GetTranslation("MainMenu.Tournament.TimeLeft"), days, hours,
                              minutes, seconds);
}

float HudTournamentRanking::ProgressFill(int score) {
    // CurrentRank() takes no score, so the caller must pass the score that the rank stands on, as
    // FillInformation does. The clamp at the end keeps the bar in range if the two disagree.
    const int rank = static_cast<int>(CellViewRankReward::CurrentRank());
    if (rank >= static_cast<int>(TournamentRank::Legend)) return 1;
    const StaticTournamentRankData* here = RankData(rank);
    const StaticTournamentRankData* next = RankData(rank + 1);
    // A missing row or a threshold that does not rise gives a full bar; this also keeps the
    // division below away from zero.
    if (!here || !next || next->score <= here->score) return 1;
    // Measured from the current rank's threshold, not from zero: with thresholds 100 and 300, a
    // score of 150 gives 50 / 200 = 0.25.
    const double fill = (static_cast<double>(score) - here->score) / (static_cast<double>(next->score) - here->score);
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

std::string HudTournamentRanking::ProgressText(int score) {
    // The top rank is tested before the lookup, so no row past Legend is asked for. A missing next
    // row is shown like the top rank, as the bare score.
    const int rank = static_cast<int>(CellViewRankReward::CurrentRank());
    const StaticTournamentRankData* next =
        rank < static_cast<int>(TournamentRank::Legend) ? RankData(rank + 1) : nullptr;
    if (!next) return std::to_string(score);
    return std::to_string(score) + "/" + std::to_string(next->score);
}

int64_t HudTournamentRanking::WeekOrder(const std::string& weekKey) {
    // DD MM (Monday) DD MM (Sunday) YYYY (Sunday's year).
    if (weekKey.size() != 12 ||
        !std::all_of(weekKey.begin(), weekKey.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    // Sunday's day and month are read because the year belongs to Sunday. "301205012025" is 30
    // December to 5 January 2025 and gives day 20093; Monday's date with that year would be almost
    // a year off. The next week, "060112012025", gives 20100, while compared as text it would sort
    // before the first. The digit test above keeps stoi from throwing.
    const int day = std::stoi(weekKey.substr(4, 2));
    const int month = std::stoi(weekKey.substr(6, 2));
    const int year = std::stoi(weekKey.substr(8));
    // The month is checked first, so DaysInMonth is asked about real months only.
    if (month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) return -1;
    return DateTime{year, month, day}.ToUnixSeconds() / kDay;
}

// Reads the battle request, so it must run while the request still describes the battle that
// produced this result.
void HudTournamentRanking::AddSeasonScore(const BattleResult& result) {
    // Plain survival is free: only a paid-for entry scores for the season.
    if (result.mode != GameMode::Survival || !BattleFlow::Request().isTournament) return;
    // A run without points changes nothing, so nothing is saved for it.
    if (result.survivalScore <= 0) return;
    GameData::playerTournamentData.score += result.survivalScore;
    PlayerData::SavePlayerTournamentScore();
}

// A plain assignment: the static initializer and each Awake may both install it, and a run's score
// is still added once.
void HudTournamentRanking::InstallSeasonScore() { BattleFlow::tournamentScore = &HudTournamentRanking::AddSeasonScore; }

// ---------------------------------------------------------------- lifecycle

void HudTournamentRanking::Awake() {
    // A repeat of the install made at program start.
    InstallSeasonScore();
    // The layout cannot name an image's kind: the progress bar fills here.
    if (imgRankProgress) imgRankProgress->type = engine::Image::Type::Filled;
    // From here the list asks this object for its row count, row heights and cells, through the
    // overrides at the end.
    if (scroller) scroller->SetDataSource(this);
    EventDispatcher* bus = EventDispatcher::Instance();
    // The handlers hold a bare this, so the registrations must not outlive the object; it is
    // passed along as their owner.
    bus->RegisterListener(
        EventID::GetFacebookAvatarDone, [this](engine::Component*) { OnGetFacebookAvatarDone(); }, this);
    bus->RegisterListener(
        EventID::GetFacebookNameDone, [this](engine::Component*) { OnGetFacebookNameDone(); }, this);
    bus->RegisterListener(
        EventID::ClaimTournamentRankReward, [this](engine::Component*) { CheckNotification(); }, this);
    if (btnChallenge) btnChallenge->onClick.AddListener([this] { Challenge(); });
    if (btnTabRank) btnTabRank->onClick.AddListener([this] { SwitchTabRank(); });
    if (btnTabReward) btnTabReward->onClick.AddListener([this] { SwitchTabReward(); });
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
    // The week is settled before the badge and the score are drawn, because both read what a new
    // week resets.
    CheckWeek();
    DisplayText::Set(textPlayerFbName.get(), GameData::playerTournamentData.fbName);
    SetPlayerFbAvatar(GameData::playerTournamentData.sprAvatar);
}

// Draws the parts that depend on time or claims. Score, rank and entrance price are not drawn
// here: MainMenu::ShowTournament calls FillInformation after turning the popup on.
void HudTournamentRanking::OnEnable() {
    SwitchTabRank();
    CheckTimeRemaining();
    CheckNotification();
}

void HudTournamentRanking::OnDisable() { StopTimer(); }

void HudTournamentRanking::Update() {
    if (!timerRunning_) return;
    // Read from the clock at each tick: a suspended app comes back to the
    // true time left, not to where a frame count stopped.
    const double left = TimeLeft();
    // The season is over: the text is cleared and the timer stays off until CheckTimeRemaining
    // starts it again.
    if (!(left > 0)) {
        if (textRemainingTime) textRemainingTime->SetText("");
        StopTimer();
        return;
    }
    // The label is rebuilt once per whole second: 59.9 and 59.2 both give 59, so the second one is
    // skipped. The idle value -1 never matches, as a positive time floors to 0 or more.
    const auto whole = static_cast<int64_t>(std::floor(left));
    if (whole == shownSeconds_) return;
    shownSeconds_ = whole;
    DisplayText::Set(textRemainingTime.get(), TimerText(left));
}

void HudTournamentRanking::OnLanguageChanged() {
    // A plain Update would skip the text within the same second; CheckTimeRemaining resets the
    // shown second and so forces a redraw, dates included.
    if (timerRunning_) CheckTimeRemaining();
    // Hidden reward cells can wait, because SwitchTabReward loads them whenever their tab opens.
    if (groupRewards && groupRewards->activeSelf())
        for (const auto& cell : cellViewRewards)
            if (cell) cell->Load();
}

DateTime HudTournamentRanking::Now() const {
    if (MasterInfo* clock = Clock()) return clock->GetCurrentDateTime();
    const engine::LocalDateTime t = engine::Clock::Now();
    return DateTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// Without the service the season ends on Sunday at 23:59:59: at 23:00:00 that day 3599 seconds are
// left, and at 23:59:59 the result is 0, which Update takes as the end.
double HudTournamentRanking::TimeLeft() const {
    if (MasterInfo* clock = Clock()) return clock->GetTournamentTimeleftInSecond();
    const DateTime now = Now();
    DateTime monday, sunday;
    SeasonDays(now, monday, sunday);
    const DateTime end{sunday.year, sunday.month, sunday.day, 23, 59, 59};
    return static_cast<double>(end.ToUnixSeconds() - now.ToUnixSeconds());
}

void HudTournamentRanking::StopTimer() {
    timerRunning_ = false;
    shownSeconds_ = -1;
}

// ---------------------------------------------------------------- the season

void HudTournamentRanking::CheckWeek() {
    // Without a profile there is nowhere to keep the week, so claims and score stay as they are.
    UserProfile* profile = Profile();
    if (!profile) return;
    MasterInfo* clock = Clock();
    const std::string key = clock ? clock->GetCurrentWeekRangeString() : MasterInfo::GetWeekRangeString(Now());
    const std::string last = profile->weekLastLogin.ToString();
    if (key == last) return;
    // A stored text that is no week key gives -1. It passes the test below and takes the new-week
    // path, clearing the claims, but the score is kept because no earlier season is known.
    const int64_t lastWeek = WeekOrder(last);
    if (lastWeek >= 0 && WeekOrder(key) < lastWeek) {
        // The date went back: the later week's claims stand.
        DebugCustom::LogWarning("[HudTournamentRanking] Week " + key + " is before the last seen " + last);
        return;
    }
    // Once the key is stored, further checks in the same week return at the comparison above and
    // clear nothing.
    profile->weekLastLogin.Set(std::optional<std::string>(key));
    for (int k = 1; k <= 6; ++k)
        if (UserProfile::BoolValue* flag = CellViewRankReward::ClaimedFlag(*profile, static_cast<TournamentRank>(k)))
            flag->Set(false);
    profile->tournamentGunProfile.Set(std::optional<std::string>(std::string()));
    // Last season's score reaches no rank of this one.
    if (lastWeek >= 0) {
        GameData::playerTournamentData.score = 0;
        PlayerData::SavePlayerTournamentScore();
    }
}

void HudTournamentRanking::CheckTimeRemaining() {
    // The reset comes first: it forgets the shown second, so the Update call at the end draws the
    // text at once instead of waiting for the next second or frame.
    StopTimer();
    timerRunning_ = true;
    DateTime monday, sunday;
    SeasonDays(Now(), monday, sunday);
    DisplayText::Set(textStartDate.get(), DayCaption(kTermStart, monday));
    DisplayText::Set(textEndDate.get(), DayCaption(kTermEnd, sunday));
    Update();
}

// Draws the score and rank, then one of three entrance states: limit reached, ticket or gems. The
// last two set priceChallenge, which Challenge depends on.
void HudTournamentRanking::FillInformation() {
    const int score = GameData::playerTournamentData.score;
    const TournamentRank rank = CellViewRankReward::CurrentRank();
    if (textPlayerScore) textPlayerScore->SetText(TextFormat::N0(score));
    if (imgRankIcon) {
        imgRankIcon->sprite = GameResourcesUtils::GetTournamentRankImage(static_cast<int>(rank));
        // Follows the sprite change because the size is taken from the sprite.
        imgRankIcon->SetNativeSize();
    }
    // Shows as a partial bar only because Awake set the image type to Filled.
    if (imgRankProgress) imgRankProgress->fillAmount = ProgressFill(score);
    if (textRankProgress) textRankProgress->SetText(ProgressText(score));

    const int plays = PlaysToday();
    const int tickets = Tickets();
    // The label's parent is what gets shown or hidden, so the label must sit under a parent in the
    // scene.
    engine::GameObject* freeDisplay =
        textFreeEntrance ? textFreeEntrance->transform()->parent()->gameObject() : nullptr;
    // At the limit no entrance is offered. priceChallenge keeps its old value, which does no harm:
    // Challenge tests the same limit before it reads the price.
    if (plays >= StaticValue::TOURNAMENT_MAX_ENTRANCE) {
        SetShown(groupGem, false);
        SetShown(groupTicket, false);
        if (freeDisplay) freeDisplay->SetActive(false);
        return;
    }
    // A ticket goes before gems whatever the number of plays, and price 0 tells the receiver of
    // the event to take one.
    if (tickets > 0) {
        if (textFreeEntrance) textFreeEntrance->SetText(std::to_string(tickets));
        if (freeDisplay) freeDisplay->SetActive(true);
        SetShown(groupTicket, true);
        SetShown(groupGem, false);
        priceChallenge = 0;
        return;
    }
    // No ticket left: the day's tickets come from the new-day check only, so
    // a redraw never hands out more.
    if (freeDisplay) freeDisplay->SetActive(false);
    SetShown(groupGem, true);
    SetShown(groupTicket, false);
    // After 3 plays the price is 150: 149 gems colour it as not enough, 150 leave it white.
    // Challenge uses the same comparison.
    priceChallenge = GemPrice(plays);
    if (textGemChallenge) {
        textGemChallenge->SetText(std::to_string(priceChallenge));
        textGemChallenge->color = Gems() < priceChallenge ? StaticValue::colorNotEnoughMoney : engine::Color::White();
    }
}

// Checks the entrance but takes no payment. The price travels with the event, and
// MainMenu::StartTournament charges it after the service has answered.
void HudTournamentRanking::Challenge() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    Popup* popup = Popup::Instance();
    if (PlaysToday() >= StaticValue::TOURNAMENT_MAX_ENTRANCE) {
        if (popup)
            popup->Show(engine::Localization::GetTranslation(kTermExceeded),
                        engine::Localization::GetTranslation(kTermNotice), PopupType::Ok);
        return;
    }
    // The price of what the player owns now, not of the last redraw.
    FillInformation();
    // With a ticket the price is 0, so this test passes even for a player without gems.
    if (Gems() < priceChallenge) {
        if (popup)
            popup->ShowToastMessage(engine::Localization::GetTranslation(kTermNotEnoughGems), ToastLength::Normal);
        // Draws the eye to the gem counter, found by its object name; where it is absent, the
        // toast alone tells the player.
        if (engine::GameObject* gem = engine::GameObject::Find(kGemObject))
            if (auto* anim = gem->GetComponent<engine::ClipAnimation>()) anim->Play(anim->defaultClip);
        return;
    }
    // MainMenu's listener takes the price as an int reference, so it gets a local copy and
    // priceChallenge stays out of its reach.
    int price = priceChallenge;
    EventDispatcher::Instance()->PostEvent(EventID::ClickStartTournament, this, price);
}

void HudTournamentRanking::Close() { SetShown(popupRank, false); }

// ---------------------------------------------------------------- tabs and rewards

void HudTournamentRanking::ShowTabs(bool rank) {
    // One flag drives both sprites and both groups, so the two tabs never show as selected
    // together.
    if (imgTabRank) imgTabRank->sprite = rank ? sprTabRankSelect : sprTabRankUnselect;
    if (imgTabReward) imgTabReward->sprite = rank ? sprTabRewardUnselect : sprTabRewardSelect;
    SetShown(groupRank, rank);
    SetShown(groupRewards, !rank);
}

void HudTournamentRanking::SwitchTabRank() {
    ShowTabs(true);
    if (scroller) scroller->ReloadData();
}

void HudTournamentRanking::SwitchTabReward() {
    // The group is shown before its cells load, and they load at each visit, which also picks up a
    // language changed while the tab was hidden.
    ShowTabs(false);
    for (const auto& cell : cellViewRewards)
        if (cell) cell->Load();
}

int HudTournamentRanking::GetUnclaimRankRewards() const {
    int n = 0;
    for (const auto& cell : cellViewRewards)
        if (cell) n += cell->IsAvailableClaim();
    return n;
}

// Runs when the popup turns on and after a claim. The ticket label follows the same rule as in
// FillInformation, shown below the play limit with a ticket in hand; the price and its groups are
// left alone.
void HudTournamentRanking::CheckNotification() {
    SetShown(notiRankReward, GetUnclaimRankRewards() > 0);
    const int tickets = Tickets();
    if (textFreeEntrance) {
        textFreeEntrance->SetText(std::to_string(tickets));
        textFreeEntrance->transform()->parent()->gameObject()->SetActive(
            PlaysToday() < StaticValue::TOURNAMENT_MAX_ENTRANCE && tickets > 0);
    }
}

// A null sprite, as when no avatar has been loaded, shows the loading picture instead.
void HudTournamentRanking::SetPlayerFbAvatar(const engine::SpritePtr& sprite) {
    if (imgPlayerAvatar) imgPlayerAvatar->sprite = sprite ? sprite : sprLoadingAvatar;
}

void HudTournamentRanking::OnGetFacebookAvatarDone() {
    if (scroller) scroller->RefreshActiveCellViews();
}

void HudTournamentRanking::OnGetFacebookNameDone() {
    if (scroller) scroller->RefreshActiveCellViews();
}

// ---------------------------------------------------------------- the ranking list

int HudTournamentRanking::GetNumberOfCells(engine::ScrollList&) { return static_cast<int>(rankData.size()); }

// Rows 0 to 3 are the tall ones: six rows take 4 * 100 + 2 * 61 = 522 in height.
float HudTournamentRanking::GetCellViewSize(engine::ScrollList&, int dataIndex) {
    return dataIndex < kTopRows ? kTopRowHeight : kRowHeight;
}

engine::ScrollCell* HudTournamentRanking::GetCellView(engine::ScrollList& list, int dataIndex, int) {
    // Gives null when the template's cell is of another type, and the list then receives null. An
    // index outside rankData returns the cell without new data.
    auto* cell = dynamic_cast<CellViewTournamentRank*>(list.GetCellView(cellViewTournamentRank));
    if (cell && dataIndex >= 0 && dataIndex < static_cast<int>(rankData.size())) cell->SetData(rankData[dataIndex]);
    return cell;
}
