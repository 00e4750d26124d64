#pragma once
// The server clock, kept for the run. Asks one web service for the date and
// time, holds the reply and answers every clock question from it: the current
// date and time, the tournament week's key and the time left in it. Without a
// web service address it asks the in-process local clock (the device's own
// date). Carries the game's version, sent with each request and shown by the
// login screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/net/HttpRequest.h"
#include "sdk/DateTime.h"
#include "services/MasterInfoResponse.h"
#include "services/MasterInfoSource.h"
#include "services/TimeSpan.h"

class MasterInfo : public Singleton<MasterInfo> {
public:
    static constexpr const char* kSingletonName = "MasterInfo";
    // The reply held, or none when the fetch failed.
    using Callback = std::function<void(std::optional<MasterInfoResponse>)>;
    // Real seconds a request may take.
    static constexpr float kTimeoutSeconds = 10;
    // Replies dated before this year, or more than this many years after the
    // device's date, are refused.
    static constexpr int kEarliestYear = 2018;
    static constexpr int kMostYearsAhead = 5;

    // Settings.
    float version = 1;
    std::string webServiceUrl;  // none: the local clock

    // --clock-url: takes the place of the scene's webServiceUrl when set.
    static std::string& commandLineUrl();
    // Tests: the source every MasterInfo uses from its next request on (none:
    // back to the setting's choice).
    static void SetSourceOverride(std::shared_ptr<MasterInfoSource> source);

    float Version() const { return version; }
    bool IsDataFetched() const { return isDataFetched_; }
    bool isWaitingResponse() const { return isWaitingResponse_; }
    const std::optional<MasterInfoResponse>& response() const { return response_; }

    void StartGetData(bool forceRenew, Callback callback);

    DateTime GetCurrentDateTime() const;
    static std::string GetWeekRangeString(const DateTime& date);
    std::string GetCurrentWeekRangeString() const;
    std::string GetPreviousWeekRangeString() const;
    TimeSpan GetTournamentTimeleft() const;
    double GetTournamentTimeleftInSecond() const { return GetTournamentTimeleft().totalSeconds; }
    // The span's components (not its totals): the shorter forms drop the larger units.
    static void CountDownTimer(const TimeSpan& span, int& days, int& hours, int& minutes, int& seconds);
    static void CountDownTimer(const TimeSpan& span, int& hours, int& minutes, int& seconds);
    static void CountDownTimer(const TimeSpan& span, int& minutes, int& seconds);
    // "{0}?platform={1}&version={2}".
    std::string RequestUrl() const;
    // Sunday 0 ... Saturday 6.
    static int DayOfWeek(const DateTime& date);

    static void DeclareFields(engine::Fields<MasterInfo>& f) {
        f.Add("version", &MasterInfo::version).Add("webServiceUrl", &MasterInfo::webServiceUrl);
    }
    const char* TypeName() const override { return "MasterInfo"; }
    void Awake() override;

private:
    struct Waiting {
        Callback callback;
        bool forced;  // waits for a request's own result, never the cache
    };
    engine::Coroutine FetchRoutine();
    // Hands `reply` to the waiting callbacks, last pushed first; with
    // onlyCacheTakers the forced ones keep waiting.
    void ProcessCallbacks(const std::optional<MasterInfoResponse>& reply, bool onlyCacheTakers);
    MasterInfoSource& Source();
    // Unix seconds (with the fraction) of the current date and time.
    double NowSeconds() const;
    bool IsSaneDate(const DateTime& date, std::string* why) const;

    std::optional<MasterInfoResponse> response_;
    std::shared_ptr<engine::HttpRequest> www_;
    double timeFetchedData_ = 0;
    double timeStartFetchData_ = 0;
    bool isWaitingResponse_ = false;
    bool isDataFetched_ = false;
    std::vector<Waiting> waitingCallbacks_;
    std::shared_ptr<MasterInfoSource> source_;
};
