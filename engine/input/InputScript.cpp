/*
 * Turns input scripts from JSON text into events sorted by frame, and events back into text. Parse
 * does the main work: Load feeds it the bytes of a file, ReadEvent judges each entry, and an entry
 * with a problem is logged and left out while the rest go on. The size entry takes a separate path
 * through ParseSize, so a caller that wants both size and events reads the script twice. Save
 * writes to disk what Write builds.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Bytes of a skipped entry that Parse quotes in its warning; the dots come on top.
constexpr size_t kShownEntry = 200;

const char* PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
    }
    return "ended";
}

// Exact, case-sensitive match. An unknown name leaves out as it was.
bool PhaseFromName(const std::string& s, TouchPhase& out) {
    if (s == "began")
        out = TouchPhase::Began;
    else if (s == "moved")
        out = TouchPhase::Moved;
    else if (s == "stationary")
        out = TouchPhase::Stationary;
    else if (s == "ended")
        out = TouchPhase::Ended;
    else
        return false;
    return true;
}

// Shortest text that reads back as the same float.
std::string FloatText(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    // The text is read as a double and then narrowed, as ReadNumber does when the script is
    // loaded, so the test covers that same path. 0.1f passes with "0.1"; the fallback below would
    // spell it 0.10000000149011612.
    if (static_cast<float>(std::strtod(s.c_str(), nullptr)) == v) return s;
    r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
    return std::string(buf, r.ptr);
}

// Writes out only on success. Whole numbers and fractions both count, but a quoted "1" does not.
bool ReadNumber(const Json& e, const char* key, float& out) {
    auto it = e.find(key);
    if (it == e.end() || !it->is_number()) return false;
    double d = it->get<double>();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// Reads one entry; returns the problem, empty when it is fine.
std::string ReadEvent(const Json& e, InputEvent& ev) {
    if (!e.is_object()) return "not an object";
    auto f = e.find("frame");
    // The type is tested before get(), which would throw on a string. 3.0 is refused too, as JSON
    // holds it as a floating-point number.
    if (f == e.end() || !f->is_number_integer() || f->get<int64_t>() < 0)
        return "\"frame\" must be a whole number >= 0";
    ev.frame = f->get<int64_t>();
    // A missing key, a value that is no string and an empty string all fail alike, so no event
    // leaves here with an empty name.
    auto text = [&](const char* key, std::string& out) {
        auto it = e.find(key);
        if (it == e.end()) return false;
        if (!it->is_string() || it->get<std::string>().empty()) return false;
        out = it->get<std::string>();
        return true;
    };
    // The first key found decides the kind, in the order of these branches: an entry with both
    // "axis" and "down" is an axis event and its "down" is ignored.
    if (e.contains("axis")) {
        if (!text("axis", ev.name)) return "\"axis\" must be a name";
        if (!ReadNumber(e, "value", ev.value)) return "an axis needs a \"value\"";
        ev.kind = InputEvent::Kind::Axis;
        // Too large a value is pulled in, not refused: 2 becomes 1.
        ev.value = std::clamp(ev.value, -1.0f, 1.0f);
    } else if (e.contains("down")) {
        if (!text("down", ev.name)) return "\"down\" must be a button name";
        ev.kind = InputEvent::Kind::ButtonDown;
    } else if (e.contains("up")) {
        if (!text("up", ev.name)) return "\"up\" must be a button name";
        ev.kind = InputEvent::Kind::ButtonUp;
    } else if (e.contains("click")) {
        if (!text("click", ev.name)) return "\"click\" must be a widget path";
        ev.kind = InputEvent::Kind::Click;
    } else if (e.contains("touch")) {
        auto t = e.find("touch");
        if (!t->is_number_integer() || t->get<int64_t>() < 0 || t->get<int64_t>() > 1000)
            return "\"touch\" must be a finger number";
        ev.finger = static_cast<int>(t->get<int64_t>());
        std::string phase;
        // Stationary is a known name but no valid event: InputSystem sets that phase by itself,
        // and its ApplyScripted would take anything but began and moved as a release.
        if (!text("phase", phase) || !PhaseFromName(phase, ev.phase) || ev.phase == TouchPhase::Stationary)
            return "a touch needs a \"phase\": began, moved or ended";
        if (!ReadNumber(e, "x", ev.position.x) || !ReadNumber(e, "y", ev.position.y))
            return "a touch needs \"x\" and \"y\"";
        ev.kind = InputEvent::Kind::Touch;
    } else {
        return "no axis, down, up, click or touch";
    }
    return {};
}

}  // namespace

std::optional<std::vector<InputEvent>> InputScript::Parse(std::string_view json, const std::string& source) {
    // Comes before the parser, so a refused document is never built in memory.
    if (std::string problem = JsonLimits::Check(json); !problem.empty()) {
        Log::Error("[InputScript] Refused " + source + ": " + problem);
        return std::nullopt;
    }
    // The last argument turns exceptions off: broken JSON gives a discarded value, which the next
    // line tests.
    Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        Log::Error("[InputScript] Not a JSON list of events=" + source);
        return std::nullopt;
    }
    std::vector<InputEvent> events;
    events.reserve(doc.size());
    for (size_t i = 0; i < doc.size(); ++i) {
        // The recording's size entry is no event.
        if (doc[i].is_object() && doc[i].contains("size") && !doc[i].contains("frame")) continue;
        InputEvent ev;
        std::string problem = ReadEvent(doc[i], ev);
        if (!problem.empty()) {
            // The entry as written, cut short: a skipped entry may be huge.
            std::string shown = doc[i].dump();
            if (shown.size() > kShownEntry) shown = shown.substr(0, kShownEntry) + "...";
            Log::Warning("[InputScript] " + source + ": entry " + std::to_string(i) + " skipped (" + problem +
                         ")=" + shown);
            continue;
        }
        events.push_back(std::move(ev));
    }
    // The replay walks the list from the front and stops at the first event of a later frame, so
    // it needs this order. The sort must be stable: a down and an up both at frame 12 would leave
    // the button held if they changed places.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return events;
}

std::optional<std::vector<InputEvent>> InputScript::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("[InputScript] Cannot read the input script=" + file);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), file);
}

// Looks for an object with "size" and no "frame", the same test by which Parse passes over it, so
// its place in the list does not matter. The first one found settles the answer: if it is
// malformed the size is invalid, even when a good one follows.
ScreenSize InputScript::ParseSize(std::string_view json) {
    Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) return {};
    for (const Json& e : doc) {
        if (!e.is_object()) continue;
        auto it = e.find("size");
        if (it == e.end() || e.contains("frame")) continue;
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() || !(*it)[1].is_number_integer())
            return {};
        const int64_t w = (*it)[0].get<int64_t>(), h = (*it)[1].get<int64_t>();
        // Tested while still 64 bits wide, so a huge number cannot wrap into a plausible int.
        if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return {};
        return {static_cast<int>(w), static_cast<int>(h)};
    }
    return {};
}

ScreenSize InputScript::LoadSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseSize(ss.str());
}

// Events are written in the order given, without sorting. With no events and a valid size the list
// holds just the size entry.
std::string InputScript::Write(const std::vector<InputEvent>& events, ScreenSize size) {
    std::string out = "[\n";
    if (size.valid()) {
        out += "{\"size\": [" + std::to_string(size.width) + ", " + std::to_string(size.height) + "]}";
        out += events.empty() ? "\n" : ",\n";
    }
    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        std::string line = "{\"frame\": " + std::to_string(e.frame) + ", ";
        // dump() adds the quotes and escapes, so a quote or backslash in a widget path keeps the
        // line valid JSON.
        std::string name = Json(e.name).dump();
        switch (e.kind) {
            case InputEvent::Kind::Axis: line += "\"axis\": " + name + ", \"value\": " + FloatText(e.value); break;
            case InputEvent::Kind::ButtonDown: line += "\"down\": " + name; break;
            case InputEvent::Kind::ButtonUp: line += "\"up\": " + name; break;
            case InputEvent::Kind::Click: line += "\"click\": " + name; break;
            case InputEvent::Kind::Touch:
                line += "\"touch\": " + std::to_string(e.finger) + ", \"phase\": \"" + PhaseName(e.phase) +
                        "\", \"x\": " + FloatText(e.position.x) + ", \"y\": " + FloatText(e.position.y);
                break;
        }
        line += "}";
        if (i + 1 < events.size()) line += ",";
        out += line + "\n";
    }
    out += "]\n";
    return out;
}

// Opening truncates, so an earlier file of that name is lost even when the write then fails.
bool InputScript::Save(const std::string& file, const std::vector<InputEvent>& events, ScreenSize size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << Write(events, size);
    // A full disk fails only when the buffer goes out.
    if (out) out.close();
    // The stream keeps its error state, so this one test covers the open, the write and the close.
    if (!out) {
        Log::Error("[InputScript] Cannot write the input recording=" + file);
        return false;
    }
    return true;
}

}  // namespace engine
