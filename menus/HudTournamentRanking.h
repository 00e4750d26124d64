#pragma once
// The tournament popup of the menu. The season runs Monday to Sunday by the
// server clock (MasterInfo, the device's date without it): the popup shows the
// season's dates and the time left, the player's season score with its rank
// and the progress to the next one, and the price of the next play (a ticket,
// else gems rising with the plays of the day, five plays a day). Its second
// tab lists the ranks with their weekly rewards (CellViewRankReward). The
// ranking of other players has no source here and shows no rows.
//
// The daily tickets come from the new-day check only, never from a redraw.
// A week's rank rewards are claimed once: the claimed flags are cleared only
// when the season moves on to a later week, so setting the date back never
// clears them. The timer re-reads the clock when it ticks.
#include <cstdint>
#include <string>
#include <vector>

#include "data/BattleResult.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Sprite.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "menus/CellViewRankReward.h"
#include "menus/CellViewTournamentRankData.h"
#include "sdk/DateTime.h"

class HudTournamentRanking : public engine::Component,
                             public engine::ScrollListDataSource,
                             public engine::LanguageListener {
public:
    static constexpr const char* kTermExceeded = "MainMenu.Tournament.Exceeded";
    static constexpr const char* kTermNotice = "MainMenu.Tournament.Notice";
    static constexpr const char* kTermNotEnoughGems = "MainMenu.NotEnoughGems";
    static constexpr const char* kTermStart = "MainMenu.Tournament.Start";  // "START: {0:00}/{1:00}"
    static constexpr const char* kTermEnd = "MainMenu.Tournament.End";      // "END: {0:00}/{1:00}"
    static constexpr const char* kGemObject = "Gem";
    static constexpr float kTopRowHeight = 100;
    static constexpr float kRowHeight = 61;
    static constexpr int kTopRows = 4;

    // Settings.
    engine::Ref<engine::GameObject> popupRank;
    engine::Ref<engine::Image> imgTabRank, imgTabReward;
    engine::SpritePtr sprTabRankSelect, sprTabRankUnselect, sprTabRewardSelect, sprTabRewardUnselect;
    engine::Ref<engine::GameObject> groupRank, groupRewards;
    engine::Ref<engine::Text> textRemainingTime, textStartDate, textEndDate;
    engine::Ref<engine::Text> textPlayerScore, textPlayerFbName;
    engine::Ref<engine::Image> imgPlayerAvatar;
    engine::SpritePtr sprLoadingAvatar;
    engine::Ref<engine::Image> imgRankIcon, imgRankProgress;
    engine::Ref<engine::Text> textRankProgress;
    engine::Ref<engine::GameObject> groupTicket, groupGem;
    engine::Ref<engine::Text> textGemChallenge, textFreeEntrance;
    engine::Ref<engine::GameObject> notiRankReward;
    std::vector<engine::Ref<CellViewRankReward>> cellViewRewards;
    engine::Ref<engine::ScrollList> scroller;
    engine::TemplateRef cellViewTournamentRank;  // the ranking row
    // Other players' places: no source fills it, so the list stays empty.
    std::vector<CellViewTournamentRankData> rankData;
    engine::Ref<engine::Button> btnChallenge, btnTabRank, btnTabReward, btnClose;

    int priceChallenge = 0;  // gems; 0 is one ticket

    static void DeclareFields(engine::Fields<HudTournamentRanking>& f);
    const char* TypeName() const override { return "HudTournamentRanking"; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnLanguageChanged() override;

    void CheckWeek();
    void CheckTimeRemaining();
    void FillInformation();
    void SwitchTabRank();
    void SwitchTabReward();
    void Challenge();
    void Close();
    void CheckNotification();
    int GetUnclaimRankRewards() const;
    void SetPlayerFbAvatar(const engine::SpritePtr& sprite);
    void OnGetFacebookAvatarDone();
    void OnGetFacebookNameDone();
    bool IsTimerRunning() const { return timerRunning_; }

    // The ranking list, one row per entry of rankData.
    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellViewSize(engine::ScrollList& list, int dataIndex) override;
    engine::ScrollCell* GetCellView(engine::ScrollList& list, int dataIndex, int cellIndex) override;

    // ---- the rules, as plain values ----
    // The gem price of a play without a ticket after `playsToday` plays:
    // 75 up to the third play, 150 the fourth, 300 the fifth.
    static int GemPrice(int playsToday);
    // Monday and Sunday of the season holding `date` (midnight).
    static void SeasonDays(const DateTime& date, DateTime& monday, DateTime& sunday);
    // "{0}D {1}H {2}M {3}S" of the whole seconds; empty once nothing is left.
    static std::string TimerText(double secondsLeft);
    // Progress to the next rank, 0..1; 1 at the top rank.
    static float ProgressFill(int score);
    // "score/next threshold"; the score alone at the top rank.
    static std::string ProgressText(int score);
    // The week a key names, as a comparable day number (its Sunday); -1 for
    // a text that is not a week key.
    static int64_t WeekOrder(const std::string& weekKey);
    // The season's score takes each tournament run's score; plain survival
    // runs score nothing for the season.
    static void AddSeasonScore(const BattleResult& result);
    static void InstallSeasonScore();

private:
    DateTime Now() const;
    double TimeLeft() const;
    void StopTimer();
    void ShowTabs(bool rank);
    bool timerRunning_ = false;
    int64_t shownSeconds_ = -1;
};
