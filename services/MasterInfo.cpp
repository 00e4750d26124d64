/*
 * Asks a source for the date, holds the reply with the real time of its arrival, and works out the
 * present by adding the real time passed since. StartGetData queues callbacks and either answers
 * them from the held reply or starts FetchRoutine, which checks the new reply, updates the held
 * one and lets ProcessCallbacks hand out the result. The current date, the current week and the
 * time left all rest on NowSeconds, which falls back to the device clock while no reply is held.
 */
#include "services/MasterInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/DebugCustom.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "services/HttpClockSource.h"
#include "services/LocalClockSource.h"

REGISTER_COMPONENT(MasterInfo)

namespace {
// One pointer shared by all instances, created on first use; empty means no override.
std::shared_ptr<MasterInfoSource>& Override() {
    static std::shared_ptr<MasterInfoSource> source;
    return source;
}

std::string DateText(const DateTime& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
    return buf;
}

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
}  // namespace

std::string& MasterInfo::commandLineUrl() {
    static std::string url;
    return url;
}

void MasterInfo::SetSourceOverride(std::shared_ptr<MasterInfoSource> source) { Override() = std::move(source); }

void MasterInfo::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // Must come before StartGetData: both the request's address and the choice of source read
    // webServiceUrl.
    if (!commandLineUrl().empty()) webServiceUrl = commandLineUrl();
    // Runs on failure too, since the reply is ignored; the logged times then come from the held
    // reply or, without one, the device clock.
    StartGetData(true, [this](std::optional<MasterInfoResponse>) {
        const TimeSpan left = GetTournamentTimeleft();
        DebugCustom::Log("MasterInfo current: " + DateText(GetCurrentDateTime()));
        DebugCustom::Log("MasterInfo week range: " + GetCurrentWeekRangeString());
        DebugCustom::Log("MasterInfo previous week range " + GetPreviousWeekRangeString());
        DebugCustom::Log("MasterInfo tournament timeleft " + std::to_string(left.Days()) + "D " +
                         std::to_string(left.Hours()) + "H:" + std::to_string(left.Minutes()) +
                         "M:" + std::to_string(left.Seconds()) + "S");
    });
}

MasterInfoSource& MasterInfo::Source() {
    if (Override()) return *Override();
    // Picked once, at the first request, and kept: giving webServiceUrl a value later does not
    // switch from the local clock to HTTP. An override is looked up on each call instead.
    if (!source_) {
        if (webServiceUrl.empty())
            source_ = std::make_shared<LocalClockSource>();
        else
            source_ = std::make_shared<HttpClockSource>();
    }
    return *source_;
}

std::string MasterInfo::RequestUrl() const {
    char buf[32];
    // to_chars writes the shortest form, so 1 gives "1" and 1.5 gives "1.5", where to_string would
    // give "1.000000" for 1. It adds no terminator, hence the end pointer in the next line.
    auto r = std::to_chars(buf, buf + sizeof buf, version);
    const std::string v(buf, r.ptr);
    const std::string base = webServiceUrl.empty() ? std::string("local") : webServiceUrl;
    return base + "?platform=0&version=" + v;
}

void MasterInfo::StartGetData(bool forceRenew, Callback callback) {
    if (callback) {
        DebugCustom::Log("MasterInfo add callback to waiting Stack");
        waitingCallbacks_.push_back({std::move(callback), forceRenew});
    }
    // The caller's own callback is already queued, so it is answered here, within the call. Forced
    // ones stay queued for the fetch.
    if (!forceRenew && response_) {
        DebugCustom::Log("MasterInfo callback from CACHE");
        ProcessCallbacks(response_, true);
        return;
    }
    // A forced call made during a fetch joins it and gets that request's result.
    if (!isWaitingResponse_) StartCoroutine(FetchRoutine());
}

engine::Coroutine MasterInfo::FetchRoutine() {
    const std::string url = RequestUrl();
    MasterInfoSource& source = Source();
    auto request = source.Send(url, {{"Content-Type", "application/json"}});
    www_ = request;
    isWaitingResponse_ = true;
    timeStartFetchData_ = engine::Time::realtimeSinceStartup;
    DebugCustom::Log("MasterInfo start get data: " + url + " (" + source.Name() + ")");
    // Real time: a paused game (time scale 0) must still give up.
    float elapsed = 0;
    while (!request->isDone()) {
        elapsed += engine::Time::unscaledDeltaTime;
        if (elapsed >= kTimeoutSeconds) {
            DebugCustom::Log("MasterInfo Error: Timeout 10s");
            request->Abort();  // whatever it receives later is dropped
            break;
        }
        co_await engine::NextFrame{};
        // Polled after the wait, so a request that completes in Poll is seen as done by the next
        // loop test.
        source.Poll();
    }
    DebugCustom::Log("MasterInfo response: " + request->text());
    std::optional<MasterInfoResponse> handOut;
    if (request->isDone() && request->error().empty()) {
        std::string why;
        auto reply = MasterInfoResponse::Parse(request->text(), &why);
        // A parsed but implausible date takes the same refusal path as an unreadable reply.
        if (reply && !IsSaneDate(reply->data.dateTime, &why)) reply.reset();
        if (!reply) {
            DebugCustom::Log("MasterInfo request data error: " + why);
        } else {
            // The held date gives way only to a later one, and is stored together with its arrival
            // time because NowSeconds adds the two. With 10:00:00 held, a reply of 10:05:00
            // replaces it, while 09:59:00 or an equal date leaves it running.
            if (!response_) {
                response_ = reply;
                timeFetchedData_ = engine::Time::realtimeSinceStartup;
            } else if (response_->data.dateTime < reply->data.dateTime) {
                DebugCustom::Log("MasterInfo renew data");
                response_ = reply;
                timeFetchedData_ = engine::Time::realtimeSinceStartup;
            } else {
                // The held date stays, but the version status is the newest one:
                // a service that now says 2 must not be hidden behind an older 0.
                response_->code = reply->code;
            }
            isDataFetched_ = true;
            // The held reply, whose date may be later than the one just received.
            handOut = response_;
        }
    } else {
        DebugCustom::LogError("MasterInfo get data error: " + request->error() +
                              " ||| isDone: " + (request->isDone() ? "True" : "False"));
    }
    // Cleared before the callbacks run: one of them may call StartGetData, which starts no fetch
    // while this is set.
    isWaitingResponse_ = false;
    ProcessCallbacks(handOut, false);
}

void MasterInfo::ProcessCallbacks(const std::optional<MasterInfoResponse>& reply, bool onlyCacheTakers) {
    // A callback may push another one; it is served in the same pass.
    for (;;) {
        // The search restarts from the back each round, as a callback may have changed the list.
        // With forced A, then plain B and C waiting, a cache pass serves C, then B, and leaves A.
        std::ptrdiff_t pick = -1;
        for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(waitingCallbacks_.size()) - 1; i >= 0; --i)
            if (!onlyCacheTakers || !waitingCallbacks_[static_cast<size_t>(i)].forced) {
                pick = i;
                break;
            }
        if (pick < 0) return;
        // Moved out and erased before the call, so a callback that pushes another cannot relocate
        // the one running, and none is served twice.
        Callback cb = std::move(waitingCallbacks_[static_cast<size_t>(pick)].callback);
        waitingCallbacks_.erase(waitingCallbacks_.begin() + pick);
        cb(reply);
    }
}

bool MasterInfo::IsSaneDate(const DateTime& date, std::string* why) const {
    const engine::LocalDateTime device = engine::Clock::Now();
    // The floor on the device's year keeps a reset clock from refusing everything: a device in
    // 1970 accepts 2018 to 2023, one in 2024 accepts 2018 to 2029.
    const int latest = std::max(device.year, kEarliestYear) + kMostYearsAhead;
    if (date.year >= kEarliestYear && date.year <= latest) return true;
    if (why) *why = "dateTime out of range: " + DateText(date);
    return false;
}

double MasterInfo::NowSeconds() const {
    // Changes to the device clock have no effect here once a reply is held. A reply of 15:29:32
    // that arrived at real time 20 gives 15:30:02.5 at 50.5.
    if (response_) {
        return static_cast<double>(response_->data.dateTime.ToUnixSeconds()) +
               (engine::Time::realtimeSinceStartup - timeFetchedData_);
    }
    const engine::LocalDateTime t = engine::Clock::Now();
    const DateTime d{t.year, t.month, t.day, t.hour, t.minute, t.second};
    return static_cast<double>(d.ToUnixSeconds()) + t.millisecond / 1000.0;
}

DateTime MasterInfo::GetCurrentDateTime() const {
    return DateTime::FromUnixSeconds(static_cast<int64_t>(std::floor(NowSeconds())));
}

int MasterInfo::DayOfWeek(const DateTime& date) {
    // The time of day is dropped, so the division is exact for dates before 1970 too. The second
    // modulo below keeps those in range: day -5 gives -1, then 6, a Saturday.
    const int64_t days = DateTime{date.year, date.month, date.day}.ToUnixSeconds() / 86400;
    return static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

std::string MasterInfo::GetWeekRangeString(const DateTime& date) {
    const int weekday = DayOfWeek(date);
    const DateTime day{date.year, date.month, date.day};
    // Weeks run Monday to Sunday, so a Sunday steps back six days. For 2018-04-08 the range is 2
    // to 8 April and the key "020408042018"; the year is Sunday's, so a week across New Year
    // carries the new one.
    const DateTime monday = day.AddSeconds(-int64_t{86400} * (weekday == 0 ? 6 : weekday - 1));
    const DateTime sunday = monday.AddSeconds(int64_t{86400} * 6);
    return TwoDigits(monday.day) + TwoDigits(monday.month) + TwoDigits(sunday.day) + TwoDigits(sunday.month) +
           std::to_string(sunday.year);
}

std::string MasterInfo::GetCurrentWeekRangeString() const { return GetWeekRangeString(GetCurrentDateTime()); }

std::string MasterInfo::GetPreviousWeekRangeString() const {
    return GetWeekRangeString(GetCurrentDateTime().AddSeconds(-int64_t{7} * 86400));
}

TimeSpan MasterInfo::GetTournamentTimeleft() const {
    // Read once, so the day and the remainder belong to the same instant. The end is Sunday
    // 23:59:59: on Sunday 2018-04-08 at 15:29:32, 8 h 30 min 27 s are left.
    const double now = NowSeconds();
    const DateTime today = DateTime::FromUnixSeconds(static_cast<int64_t>(std::floor(now)));
    const int weekday = DayOfWeek(today);
    const DateTime endDay =
        DateTime{today.year, today.month, today.day}.AddSeconds(int64_t{86400} * (weekday == 0 ? 0 : 7 - weekday));
    const DateTime end{endDay.year, endDay.month, endDay.day, 23, 59, 59};
    return TimeSpan{static_cast<double>(end.ToUnixSeconds()) - now};
}

void MasterInfo::CountDownTimer(const TimeSpan& span, int& days, int& hours, int& minutes, int& seconds) {
    days = span.Days();
    hours = span.Hours();
    minutes = span.Minutes();
    seconds = span.Seconds();
}

void MasterInfo::CountDownTimer(const TimeSpan& span, int& hours, int& minutes, int& seconds) {
    hours = span.Hours();
    minutes = span.Minutes();
    seconds = span.Seconds();
}

void MasterInfo::CountDownTimer(const TimeSpan& span, int& minutes, int& seconds) {
    minutes = span.Minutes();
    seconds = span.Seconds();
}
