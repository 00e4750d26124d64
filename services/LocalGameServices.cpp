/*
 * Keeps the player's achievements and scores in one JSON file, read afresh for each report and
 * each listing; nothing but the sign-in flag stays in memory. A report loads the map it changes,
 * merges the new value by maximum, then hands both maps to Write, which replaces the whole file.
 * Reports are refused until Authenticate has run, while the reading methods and the lists work
 * without it.
 */
#include "services/LocalGameServices.h"

#include <fstream>
#include <vector>

#include "core/DebugCustom.h"
#include "core/JsonIO.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/IGameServicesView.h"

namespace {
// A file that is missing, malformed or not an object reads as an empty object, so callers can
// probe for sections without handling errors.
Json ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return Json::object();
    try {
        Json j = Json::parse(in);
        if (j.is_object()) return j;
    } catch (const std::exception& e) {
        DebugCustom::LogWarning(std::string("[GameServices] Unreadable file, starting empty=") + e.what());
    }
    return Json::object();
}
}  // namespace

std::filesystem::path LocalGameServices::Path() {
    const auto dir = engine::PlayerPrefs::DataDir();
    return dir.empty() ? std::filesystem::path() : dir / kFileName;
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    signedIn_ = true;
    DebugCustom::Log("[GameServices] Local player signed in");
    if (done) done(true);
}

std::map<std::string, double> LocalGameServices::Achievements() const {
    std::map<std::string, double> out;
    Json j = ReadFile(Path());
    // Entries of another type are skipped singly, so one bad value does not cost the rest.
    if (j.contains("achievements") && j["achievements"].is_object())
        for (auto it = j["achievements"].begin(); it != j["achievements"].end(); ++it)
            if (it.value().is_number()) out[it.key()] = it.value().get<double>();
    return out;
}

std::map<std::string, long long> LocalGameServices::Scores() const {
    std::map<std::string, long long> out;
    Json j = ReadFile(Path());
    // Integers only: a score stored as 12.0 is passed over, though an achievement may be either
    // kind of number.
    if (j.contains("leaderboards") && j["leaderboards"].is_object())
        for (auto it = j["leaderboards"].begin(); it != j["leaderboards"].end(); ++it)
            if (it.value().is_number_integer()) out[it.key()] = it.value().get<long long>();
    return out;
}

void LocalGameServices::Write(const std::map<std::string, double>& achievements,
                              const std::map<std::string, long long>& scores) {
    const auto path = Path();
    if (path.empty()) return;
    // Built from the two maps alone, so a caller must also pass the section it did not change or
    // lose it.
    Json j = {{"achievements", Json::object()}, {"leaderboards", Json::object()}};
    for (const auto& [k, v] : achievements) j["achievements"][k] = v;
    for (const auto& [k, v] : scores) j["leaderboards"][k] = v;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::string tmp = path.string() + ".tmp";
    {
        // This scope closes the stream, and so flushes it, before the rename.
        std::ofstream out(tmp, std::ios::trunc);
        out << j.dump(2) << "\n";
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) DebugCustom::LogError("[GameServices] Could not write=" + path.string());
}

void LocalGameServices::ReportProgress(const std::string& id, double progress, std::function<void(bool)> done) {
    if (!signedIn_ || id.empty()) {
        if (done) done(false);
        return;
    }
    auto a = Achievements();
    // Progress never falls: with 40 held, a report of 25 writes 40 back. A new id starts from 0.
    a[id] = std::max(a.count(id) ? a[id] : 0.0, progress);
    Write(a, Scores());
    if (done) done(true);
}

void LocalGameServices::ReportScore(long long score, const std::string& board, std::function<void(bool)> done) {
    if (!signedIn_ || board.empty()) {
        if (done) done(false);
        return;
    }
    auto s = Scores();
    s[board] = std::max(s.count(board) ? s[board] : 0LL, score);
    Write(Achievements(), s);
    if (done) done(true);
}

void LocalGameServices::ShowLeaderboardUI() {
    std::vector<std::string> rows;
    for (const auto& [board, score] : Scores()) rows.push_back(board + "   " + std::to_string(score));
    if (IGameServicesView* view = IGameServicesView::Current()) view->ShowList("GameServices.Leaderboard", rows);
}

void LocalGameServices::ShowAchievementsUI() {
    std::vector<std::string> rows;
    for (const auto& [id, progress] : Achievements())
        rows.push_back(id + "   " + std::to_string(static_cast<int>(progress)) + "%");
    if (IGameServicesView* view = IGameServicesView::Current()) view->ShowList("GameServices.Achievements", rows);
}
