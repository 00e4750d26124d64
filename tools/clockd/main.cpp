// clockd: answers the game's clock request ("GET /?platform=0&version=1") with
// {"code":0,"data":{"dateTime":"2026-01-05T10:00:00Z"}}. Options make it answer
// every case a client must handle, for tests and for a person trying the game:
//
//   clockd [--host 127.0.0.1] [--port 0] [--code N] [--time ISO | --shift SECONDS]
//          [--delay MS] [--status HTTP] [--broken | --no-date]
//
// --port 0 picks a free port. The first line on stdout is always
// "clockd listening on HOST:PORT", so a test can read the port it got.
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace {

struct Options {
    std::string host = "127.0.0.1";
    int port = 0;
    int code = 0;
    std::string fixedTime;
    long long shift = 0;
    int delayMs = 0;
    int status = 200;
    bool broken = false;
    bool noDate = false;
};

void Usage() {
    std::fputs(
        "usage: clockd [--host 127.0.0.1] [--port 0] [--code N] [--time YYYY-MM-DDTHH:MM:SSZ | --shift SECONDS]\n"
        "              [--delay MS] [--status HTTP] [--broken | --no-date]\n",
        stderr);
}

// Takes the whole text or nothing: strtoll leaves end at the first character it cannot use, so
// "12x" fails the terminator test. A minus sign is accepted, which lets --shift go back in time.
bool ParseInt(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps onto the option's value and reads it. When that fails, no later branch matches the
        // same name, so the chain ends in the final else and Parse returns false; the moved i no
        // longer matters.
        auto next = [&](long long& v) { return i + 1 < argc && ParseInt(argv[++i], v); };
        long long v = 0;
        if (a == "--host" && i + 1 < argc) {
            o.host = argv[++i];
        } else if (a == "--port" && next(v)) {
            o.port = static_cast<int>(v);
        } else if (a == "--code" && next(v)) {
            o.code = static_cast<int>(v);
        } else if (a == "--time" && i + 1 < argc) {
            o.fixedTime = argv[++i];
        } else if (a == "--shift" && next(v)) {
            o.shift = v;
        } else if (a == "--delay" && next(v)) {
            o.delayMs = static_cast<int>(v);
        } else if (a == "--status" && next(v)) {
            o.status = static_cast<int>(v);
        } else if (a == "--broken") {
            o.broken = true;
        } else if (a == "--no-date") {
            o.noDate = true;
        } else {
            return false;
        }
    }
    return true;
}

// A shift of -3600 gives the time an hour ago. gmtime_r fills the caller's own tm, so requests
// served on different threads do not share a buffer.
std::string NowText(long long shift) {
    const std::time_t t = std::time(nullptr) + static_cast<std::time_t>(shift);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        Usage();
        return 2;
    }
    httplib::Server server;
    // The pattern matches every path, and the query is not examined. The handler runs on the
    // server's threads and only reads o, which lives in main until listening ends.
    server.Get(".*", [&o](const httplib::Request& req, httplib::Response& res) {
        if (o.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o.delayMs));
        std::string body;
        // The broken body keeps the chosen status and the JSON content type, so with the default
        // 200 a client notices only on parsing.
        if (o.broken) {
            body = "<html>Service temporarily unavailable</html>";
        } else {
            const std::string date = o.fixedTime.empty() ? NowText(o.shift) : o.fixedTime;
            body = "{\"code\":" + std::to_string(o.code) + ",\"data\":{" +
                   (o.noDate ? std::string() : "\"dateTime\":\"" + date + "\"") + "}}";
        }
        res.status = o.status;
        res.set_content(body, "application/json");
        std::fprintf(stderr, "clockd: %s %s -> %d %s\n", req.method.c_str(), req.target.c_str(), o.status,
                     body.c_str());
    });
    int port = o.port;
    if (port == 0) {
        port = server.bind_to_any_port(o.host.c_str());
    } else if (!server.bind_to_port(o.host.c_str(), port)) {
        // The same negative value bind_to_any_port gives on failure, so one check covers both.
        port = -1;
    }
    if (port < 0) {
        std::fprintf(stderr, "clockd: cannot listen on %s:%d\n", o.host.c_str(), o.port);
        return 1;
    }
    std::printf("clockd listening on %s:%d\n", o.host.c_str(), port);
    // Stdout into a pipe is block-buffered and the next call blocks while serving: without the
    // flush a waiting test would not see the port.
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
