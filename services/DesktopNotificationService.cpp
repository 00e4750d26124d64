/*
 * Keeps a list of scheduled notifications in a JSON file and answers queries from it; it displays
 * nothing itself. No list is held in memory: each query reads the file afresh, and each change
 * writes the whole list back. Sending is therefore a read, an append and a write, with no lock
 * around the three steps.
 */
#include "services/DesktopNotificationService.h"

#include <fstream>

#include "core/DebugCustom.h"
#include "core/JsonIO.h"
#include "engine/storage/PlayerPrefs.h"

std::filesystem::path DesktopNotificationService::Path() {
    const auto dir = engine::PlayerPrefs::DataDir();
    // An empty path means there is no data directory; Scheduled then finds nothing to open and
    // Write does nothing.
    return dir.empty() ? std::filesystem::path() : dir / kFileName;
}

std::vector<LocalNotification> DesktopNotificationService::Scheduled() const {
    std::vector<LocalNotification> out;
    const auto path = Path();
    std::ifstream in(path);
    if (!in) return out;
    try {
        Json j = Json::parse(in);
        // A missing "scheduled" key throws and lands in the catch below, while a missing field
        // inside an entry just takes its default.
        for (const auto& n : j.at("scheduled")) {
            LocalNotification e;
            e.id = n.value("id", 0);
            e.title = n.value("title", "");
            e.text = n.value("text", "");
            e.smallIcon = n.value("smallIcon", "");
            e.largeIcon = n.value("largeIcon", "");
            e.fireTime = n.value("fireTime", "");
            e.channelId = n.value("channelId", "");
            out.push_back(e);
        }
    } catch (const std::exception& e) {
        DebugCustom::LogWarning(std::string("[Notifications] Unreadable file, starting empty=") + e.what());
        // Entries read before the error are dropped too, so the result is the full list or an
        // empty one.
        out.clear();
    }
    return out;
}

void DesktopNotificationService::Write(const std::vector<LocalNotification>& list) {
    const auto path = Path();
    if (path.empty()) return;
    Json arr = Json::array();
    for (const auto& n : list)
        arr.push_back({{"id", n.id},
                       {"title", n.title},
                       {"text", n.text},
                       {"smallIcon", n.smallIcon},
                       {"largeIcon", n.largeIcon},
                       {"fireTime", n.fireTime},
                       {"channelId", n.channelId}});
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The text goes to a side file that is then renamed over the real one, so a failed write
    // leaves the previous list in place.
    const auto tmp = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, which Windows would otherwise
        // refuse on an open file.
        std::ofstream out(tmp, std::ios::trunc);
        out << Json{{"scheduled", arr}}.dump(2) << "\n";
        if (!out) {
            DebugCustom::LogError("[Notifications] Could not write=" + tmp);
            return;
        }
    }
    // On success rename clears ec, so an error left by create_directories does not reach the check
    // below.
    std::filesystem::rename(tmp, path, ec);
    if (ec) DebugCustom::LogError("[Notifications] Could not write=" + path.string());
}

// Nothing is stored for a channel, and SendNotification does not check that its channel was
// registered.
void DesktopNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
    DebugCustom::Log("[Notifications] Channel registered=" + channel.id);
}

int DesktopNotificationService::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    auto list = Scheduled();
    int id = 1;
    // One more than the highest id in use: entries 3 and 7 give 8, and an empty list gives 1. Gaps
    // are not refilled, but after CancelAllNotifications the numbers start again at 1.
    for (const auto& n : list) id = std::max(id, n.id + 1);
    LocalNotification n = notification;
    // The caller's own id and channelId are overwritten, in the copy only.
    n.id = id;
    n.channelId = channelId;
    list.push_back(n);
    Write(list);
    return id;
}

// An id still in the file counts as Scheduled whatever its fireTime says.
NotificationService::Status DesktopNotificationService::CheckScheduledNotificationStatus(int id) const {
    for (const auto& n : Scheduled())
        if (n.id == id) return Status::Scheduled;
    return Status::Unknown;
}

// Leaves a file with an empty "scheduled" array rather than deleting it.
void DesktopNotificationService::CancelAllNotifications() { Write({}); }
