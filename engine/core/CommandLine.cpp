/*
 * Turns the argument list into a CommandLine in one pass from left to right. Options that take a
 * value consume the following argument, and numbers go through a strict whole-string conversion.
 * The first mistake fills the error text and ends the pass, leaving the options read before it in
 * place, so a caller has to look at the error before using them.
 */
#include "engine/core/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace engine {

const char* CommandLine::Usage() {
    return "usage: game [--headless] [--frames N] [--seed N] [--data-dir DIR] [--scene NAME]\n"
           "            [--screenshot FILE] [--record FILE] [--replay FILE] [--size WxH]\n"
           "  --headless     no window, no audio device, fixed 1/60 s frames\n"
           "  --frames N     run N frames and exit (prints a summary when headless)\n"
           "  --seed N       seed of the random source (default 1)\n"
           "  --data-dir DIR keep the player's data (preferences store) in DIR\n"
           "  --scene NAME   start in this scene instead of the boot scene\n"
           "  --screenshot F write a PNG of the window after the last frame\n"
           "  --record F     record input to F; --replay F plays an input script\n";
}

namespace {
// True only if the whole text is one decimal number: "12a" stops short of the end, while "" and
// "+5" are refused by from_chars.
bool ToInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

// Searches from the back so that a repeated option yields its last value. The pointer refers into
// appOptions and is valid only while that list is unchanged.
const std::string* CommandLine::AppOption(std::string_view name) const {
    for (auto it = appOptions.rbegin(); it != appOptions.rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args, const std::vector<std::string>& appValueOptions) {
    CommandLine cl;
    auto& o = cl.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                cl.error = a + " needs a value";
                return false;
            }
            // Advances the loop's own index, so the value is not read again as an option. The next
            // argument is taken whatever it looks like, even if it begins with dashes.
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--frames") {
            if (!value(v)) break;
            if (!ToInt(v, n) || n < 0) {
                cl.error = "--frames takes a whole number";
                break;
            }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) break;
            if (!ToInt(v, n)) {
                cl.error = "--seed takes a whole number";
                break;
            }
            // A negative seed wraps modulo 2^64: -1 becomes the largest uint64_t.
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (a == "--scene") {
            if (!value(o.firstScene)) break;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (a == "--record") {
            if (!value(o.record)) break;
        } else if (a == "--replay") {
            if (!value(o.replay)) break;
        } else if (a == "--size") {
            if (!value(v)) break;
            auto x = v.find('x');
            long long w = 0, h = 0;
            // "1280x720" splits at index 4 into 1280 and 720. Text after the second number fails
            // ToInt, and each side must be at least 64.
            if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 64 || h < 64) {
                cl.error = "--size takes WIDTHxHEIGHT";
                break;
            }
            o.width = static_cast<int>(w);
            // Application options are compared last, so an engine option of the same name wins.
            o.height = static_cast<int>(h);
        } else if (std::find(appValueOptions.begin(), appValueOptions.end(), a) != appValueOptions.end()) {
            if (!value(v)) break;
            cl.appOptions.emplace_back(a, v);
        } else {
            cl.error = "unknown option " + a;
            break;
        }
    }
    return cl;
}

}  // namespace engine
