/*
 * Sends log lines to stderr and to registered callbacks, both governed by one function-local
 * static that holds the sink list and the console switch. Write prints first, then calls the sinks
 * in the order they were added. LogCapture is such a sink for its own lifetime, copying lines into
 * a list its queries search.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {
struct SinkList {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    // Read once, when the list is first used. Unset, empty or starting with '0' leaves the console
    // on; "1" turns it off.
    bool console = [] {
        const char* q = std::getenv("GAME_LOG_QUIET");
        return !(q && *q && *q != '0');
    }();
};
SinkList& Sinks() {
    static SinkList list;
    return list;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = Sinks();
    if (s.console) {
        // A string_view need not end in a null, so the length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    // Index loop: a sink may add or remove sinks while it runs.
    for (size_t i = 0; i < s.sinks.size(); ++i) {
        // Called through a copy, because a sink that adds or removes sinks can move or destroy the
        // stored one while it runs.
        auto sink = s.sinks[i].second;
        if (sink) sink(level, text);
    }
}

int Log::AddSink(Sink sink) {
    auto& s = Sinks();
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

// Ids count up and are not handed out again, so a stale or unknown id removes nothing.
void Log::RemoveSink(int id) {
    auto& v = Sinks().sinks;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->first == id) {
            v.erase(it);
            return;
        }
    }
}

void Log::SetConsole(bool on) { Sinks().console = on; }
bool Log::Console() { return Sinks().console; }

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor must unregister it. The text is
    // copied because the view may not outlive the call.
    id_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        entries_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Has(LogLevel level, std::string_view exactText) const {
    for (const auto& e : entries_)
        if (e.level == level && e.text == exactText) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

}  // namespace engine
