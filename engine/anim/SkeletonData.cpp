/*
 * Turns a skeleton's JSON into a SkeletonData and samples its keyed timelines. Load answers from a
 * mutex-guarded cache by path, and on a miss reads the JSON and hands it to Parse, which fills a
 * new object through ParseInto. The sections are read in a fixed order, bones, slots, events,
 * skins, then animations, because each later one resolves names against the earlier ones.
 * Malformed input is thrown from deep in the parsing helpers and becomes a null result with an
 * error text in Parse, so callers never see a half-filled skeleton.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"  // before the registry, whose templates use it
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Null for a slot out of range as well as for a name the slot lacks. The pointer leads into the
// skin's own storage, so it must not outlive the skeleton.
const SkeletonData::Attachment* SkeletonData::Skin::Find(int slot, const std::string& attachment) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size()) return nullptr;
    auto it = attachments[slot].find(attachment);
    return it == attachments[slot].end() ? nullptr : &it->second;
}

// Writes nothing when there are no keys, so the caller's preset values stand. Outside the keyed
// range the first or last key's value is held; there is no extrapolation.
void SkeletonData::Timeline::Evaluate(float time, float* a, float* b) const {
    if (keys.empty()) return;
    if (time <= keys.front().time) {
        *a = keys.front().a;
        *b = keys.front().b;
        return;
    }
    if (time >= keys.back().time) {
        *a = keys.back().a;
        *b = keys.back().b;
        return;
    }
    // First key after `time`.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // The two early returns leave time strictly between the first and last key, so upper_bound
    // gives neither begin nor end and both neighbours exist. This needs the keys sorted by time,
    // which ParseKeys ensures.
    const Key& k1 = *it;
    const Key& k0 = *(it - 1);
    // A stepped key holds its value until the next key's time. The time comparison keeps the
    // division below from dividing by zero.
    if (k0.stepped || k1.time <= k0.time) {
        *a = k0.a;
        *b = k0.b;
        return;
    }
    // Keys of 10 at 0 s and 20 at 2 s, sampled at 0.5 s, give t = 0.25 and a value of 12.5. Angles
    // are blended the same way with no wrapping: halfway from 350 to 10 is 180, not 0.
    float t = (time - k0.time) / (k1.time - k0.time);
    *a = k0.a + (k1.a - k0.a) * t;
    *b = k0.b + (k1.b - k0.b) * t;
}

// A linear scan by name. The stored index equals the bone's position in the list, as ParseInto
// assigns it while appending.
int SkeletonData::FindBone(std::string_view name) const {
    for (const auto& b : bones)
        if (b.name == name) return b.index;
    return -1;
}
int SkeletonData::FindSlot(std::string_view name) const {
    for (const auto& s : slots)
        if (s.name == name) return s.index;
    return -1;
}
// The pointer refers to an element of the skins vector, so it is only good while that vector isn't
// changed.
const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins)
        if (s.name == name) return &s;
    return nullptr;
}
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}
const SkeletonData::EventData* SkeletonData::FindEvent(std::string_view name) const {
    for (const auto& e : events)
        if (e.name == name) return &e;
    return nullptr;
}

namespace {

// Not derived from std::exception, so Parse needs a handler of its own for it.
struct ParseError {
    std::string what;
};

// Times beyond an hour are refused, and an animation shorter than a
// millisecond: a looping one would have to run billions of passes a frame.
constexpr float kMaxTime = 3600;
constexpr float kMinDuration = 0.001f;

// An absent key and an explicit null both give the default, while a value of another type is an
// error. The number is checked as a double before narrowing: 1e39 is a valid double but fits no
// float.
float Num(const Json& j, const char* key, float def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_number()) throw ParseError{std::string("\"") + key + "\" is not a number"};
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX))
        throw ParseError{std::string("\"") + key + "\" is beyond float range"};
    return static_cast<float>(v);
}
// Accepts 0 to kMaxTime, both ends included. The default goes through the same check as a value
// from the file.
float TimeOf(const Json& j, const char* key, float def, const std::string& where) {
    const float t = Num(j, key, def);
    if (t < 0) throw ParseError{where + ": negative " + key};
    if (t > kMaxTime) throw ParseError{where + ": " + key + " beyond " + std::to_string(int(kMaxTime)) + " s"};
    return t;
}
std::string Text(const Json& j, const char* key, const std::string& def = "") {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_string()) throw ParseError{std::string("\"") + key + "\" is not a text"};
    return it->get<std::string>();
}
// Fractions are cut toward zero, so 2.7 gives 2 and -2.7 gives -2. The range is tested on the
// double first, because converting a value that doesn't fit an int is not defined.
int IntOf(const Json& j, const char* key, int def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_number()) throw ParseError{std::string("\"") + key + "\" is not a number"};
    const double v = it->get<double>();
    // Written as a negated "in range" test so that NaN, which fails every comparison, is refused
    // too.
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
        throw ParseError{std::string("\"") + key + "\" is beyond int range"};
    return it->is_number_integer() ? static_cast<int>(it->get<long long>()) : static_cast<int>(v);
}
Color ColorOf(const Json& j, const char* key, Color def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    try {
        return fields::ReadColor(*it);
    } catch (const std::exception& e) {
        // Rethrown with the key's name in front, since the reader's own message can't tell which
        // field was wrong.
        throw ParseError{std::string("\"") + key + "\": " + e.what()};
    }
}

// Both "type" and "shape" are checked whichever type is chosen, so a sprite with an unknown shape
// is refused as well.
SkeletonData::Attachment ParseAttachment(const std::string& name, const Json& j) {
    if (!j.is_object()) throw ParseError{"attachment '" + name + "' is not an object"};
    SkeletonData::Attachment a;
    a.name = name;
    std::string type = Text(j, "type", "sprite");
    if (type == "sprite")
        a.type = SkeletonData::AttachmentType::Sprite;
    else if (type == "shape")
        a.type = SkeletonData::AttachmentType::Shape;
    else
        throw ParseError{"attachment '" + name + "': unknown type '" + type + "'"};
    // Defaults to the attachment's own name, so a path is only needed where the two differ.
    a.path = Text(j, "path", name);
    std::string shape = Text(j, "shape", "box");
    if (shape == "box")
        a.shape = SkeletonData::Shape::Box;
    else if (shape == "circle")
        a.shape = SkeletonData::Shape::Circle;
    else
        throw ParseError{"attachment '" + name + "': unknown shape '" + shape + "'"};
    a.x = Num(j, "x", 0);
    a.y = Num(j, "y", 0);
    a.rotation = Num(j, "rotation", 0);
    a.scaleX = Num(j, "scaleX", 1);
    a.scaleY = Num(j, "scaleY", 1);
    a.width = Num(j, "width", 1);
    a.height = Num(j, "height", 1);
    a.color = ColorOf(j, "color", Color::White());
    return a;
}

// Needs the slots parsed already: attachments gets one map per slot, indexed by slot index. An
// unknown slot fails the whole skeleton, unlike an unknown bone in an animation, which is only
// warned about.
void ParseSkin(SkeletonData& d, SkeletonData::Skin& skin, const Json& j) {
    if (!j.is_object()) throw ParseError{"skin '" + skin.name + "' is not an object"};
    skin.attachments.resize(d.slots.size());
    for (auto it = j.begin(); it != j.end(); ++it) {
        int slot = d.FindSlot(it.key());
        if (slot < 0) throw ParseError{"skin '" + skin.name + "' names unknown slot '" + it.key() + "'"};
        if (!it->is_object()) throw ParseError{"skin '" + skin.name + "', slot '" + it.key() + "' is not an object"};
        for (auto at = it->begin(); at != it->end(); ++at)
            skin.attachments[slot][at.key()] = ParseAttachment(at.key(), *at);
    }
}

// The kind decides what a and b hold: x and y for translate and scale, the angle in a alone for
// rotate. Left-out values are 0, except for scale, where they are 1.
std::vector<SkeletonData::Key> ParseKeys(const Json& j, SkeletonData::TimelineKind kind, const std::string& where) {
    if (!j.is_array()) throw ParseError{where + " is not a list of keys"};
    std::vector<SkeletonData::Key> keys;
    for (const auto& k : j) {
        if (!k.is_object()) throw ParseError{where + ": a key is not an object"};
        SkeletonData::Key key;
        key.time = TimeOf(k, "time", 0, where);
        switch (kind) {
            case SkeletonData::TimelineKind::Translate:
                key.a = Num(k, "x", 0);
                key.b = Num(k, "y", 0);
                break;
            case SkeletonData::TimelineKind::Rotate: key.a = Num(k, "angle", 0); break;
            case SkeletonData::TimelineKind::Scale:
                key.a = Num(k, "x", 1);
                key.b = Num(k, "y", 1);
                break;
        }
        std::string curve = Text(k, "curve", "linear");
        if (curve == "stepped")
            key.stepped = true;
        else if (curve != "linear")
            throw ParseError{where + ": unknown curve '" + curve + "'"};
        keys.push_back(key);
    }
    // The file may list keys in any order, but Evaluate's binary search needs them sorted. Being
    // stable matters for two keys at the same time: the file's first one ends the blend before
    // that moment and the last one starts the blend after it, which makes a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
    return keys;
}

// Needs the bones and the event declarations in d, as it looks both up by name.
SkeletonData::Animation ParseAnimation(const SkeletonData& d, const std::string& name, const Json& j,
                                       std::string_view file) {
    if (!j.is_object()) throw ParseError{"animation '" + name + "' is not an object"};
    SkeletonData::Animation a;
    a.name = name;
    // Three cells per bone, one per timeline kind, each holding an index into timelines or -1 for
    // none. Bone 2 owns cells 6 to 8. The kinds must therefore be numbered 0 to 2, and a further
    // kind needs a wider table.
    a.timelineOf.assign(d.bones.size() * 3, -1);
    // Latest key or event time seen so far; it becomes the duration when the file gives none.
    float last = 0;
    if (auto bonesIt = j.find("bones"); bonesIt != j.end()) {
        if (!bonesIt->is_object()) throw ParseError{"animation '" + name + "': \"bones\" is not an object"};
        for (auto it = bonesIt->begin(); it != bonesIt->end(); ++it) {
            int bone = d.FindBone(it.key());
            if (bone < 0) {
                // Keys of a bone the rig no longer has: skip them, keep the rest.
                Log::Warning("[SkeletonData] " + std::string(file) + ": animation '" + name + "' keys unknown bone '" +
                             it.key() + "'");
                continue;
            }
            static const std::pair<const char*, SkeletonData::TimelineKind> kinds[] = {
                {"translate", SkeletonData::TimelineKind::Translate},
                {"rotate", SkeletonData::TimelineKind::Rotate},
                {"scale", SkeletonData::TimelineKind::Scale}};
            for (const auto& [key, kind] : kinds) {
                auto tl = it->find(key);
                if (tl == it->end()) continue;
                SkeletonData::Timeline t;
                t.bone = bone;
                t.kind = kind;
                t.keys = ParseKeys(*tl, kind, "animation '" + name + "', bone '" + it.key() + "', " + key);
                // An empty list makes no timeline and leaves its cell at -1; the back() below also
                // relies on at least one key.
                if (t.keys.empty()) continue;
                last = std::max(last, t.keys.back().time);
                a.timelineOf[bone * 3 + static_cast<int>(kind)] = static_cast<int>(a.timelines.size());
                a.timelines.push_back(std::move(t));
            }
        }
    }
    if (auto evIt = j.find("events"); evIt != j.end()) {
        if (!evIt->is_array()) throw ParseError{"animation '" + name + "': \"events\" is not a list"};
        for (const auto& e : *evIt) {
            if (!e.is_object()) throw ParseError{"animation '" + name + "': an event key is not an object"};
            SkeletonEvent ev;
            ev.name = Text(e, "name");
            if (ev.name.empty()) throw ParseError{"animation '" + name + "': an event key has no name"};
            ev.time = TimeOf(e, "time", 0, "animation '" + name + "', event '" + ev.name + "'");
            const SkeletonData::EventData* def = d.FindEvent(ev.name);
            if (!def)
                Log::Warning("[SkeletonData] " + std::string(file) + ": animation '" + name +
                             "' fires undeclared event '" + ev.name + "'");
            // Each value comes from the key, else from the event's declaration, else is zero or
            // empty. With a declared int of 5, a key without "int" carries 5. An undeclared event
            // is kept despite the warning.
            ev.intValue = IntOf(e, "int", def ? def->intValue : 0);
            ev.floatValue = Num(e, "float", def ? def->floatValue : 0.0f);
            ev.stringValue = Text(e, "string", def ? def->stringValue : "");
            last = std::max(last, ev.time);
            a.events.push_back(std::move(ev));
        }
        // Sorted by time; events at the same time keep the file's order.
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const auto& x, const auto& y) { return x.time < y.time; });
    }
    // With keys up to 0.8 s and an event at 1.2 s, the default is 1.2. A duration in the file wins
    // even when it is shorter or longer than that.
    a.duration = TimeOf(j, "duration", last, "animation '" + name + "'");
    // Exactly 0 is allowed, as for an animation whose only keys are at time 0.
    if (a.duration > 0 && a.duration < kMinDuration)
        throw ParseError{"animation '" + name + "': duration below " + std::to_string(kMinDuration) + " s"};
    return a;
}

// Throws at the first error and leaves d partly filled; Parse then discards it.
void ParseInto(SkeletonData& d, const Json& j, std::string_view file) {
    if (!j.is_object()) throw ParseError{"the skeleton is not a JSON object"};
    d.defaultMix = std::max(0.0f, Num(j, "defaultMix", 0));

    auto bonesIt = j.find("bones");
    if (bonesIt == j.end() || !bonesIt->is_array() || bonesIt->empty())
        throw ParseError{"\"bones\" must be a non-empty list"};
    for (const auto& b : *bonesIt) {
        if (!b.is_object()) throw ParseError{"a bone is not an object"};
        SkeletonData::Bone bone;
        bone.name = Text(b, "name");
        if (bone.name.empty()) throw ParseError{"a bone has no name"};
        if (d.FindBone(bone.name) >= 0) throw ParseError{"bone '" + bone.name + "' is listed twice"};
        // The index is the position the bone is about to take, so it must be read before the
        // push_back.
        bone.index = static_cast<int>(d.bones.size());
        std::string parent = Text(b, "parent");
        if (!parent.empty()) {
            // Only bones already added can be found, so a parent's index is always lower than its
            // child's. This rules out cycles and a bone being its own parent, and lets one pass in
            // index order meet parents first.
            bone.parent = d.FindBone(parent);
            if (bone.parent < 0)
                throw ParseError{"bone '" + bone.name + "': parent '" + parent + "' is not listed before it"};
        }
        bone.x = Num(b, "x", 0);
        bone.y = Num(b, "y", 0);
        bone.rotation = Num(b, "rotation", 0);
        bone.scaleX = Num(b, "scaleX", 1);
        bone.scaleY = Num(b, "scaleY", 1);
        bone.length = Num(b, "length", 0);
        d.bones.push_back(std::move(bone));
    }

    if (auto slotsIt = j.find("slots"); slotsIt != j.end()) {
        if (!slotsIt->is_array()) throw ParseError{"\"slots\" is not a list"};
        for (const auto& s : *slotsIt) {
            if (!s.is_object()) throw ParseError{"a slot is not an object"};
            SkeletonData::Slot slot;
            slot.name = Text(s, "name");
            if (slot.name.empty()) throw ParseError{"a slot has no name"};
            if (d.FindSlot(slot.name) >= 0) throw ParseError{"slot '" + slot.name + "' is listed twice"};
            slot.index = static_cast<int>(d.slots.size());
            std::string bone = Text(s, "bone");
            // A slot must name a bone: a missing name is looked up as empty, which no bone can
            // have, and ends in the error below.
            slot.bone = d.FindBone(bone);
            if (slot.bone < 0) throw ParseError{"slot '" + slot.name + "': unknown bone '" + bone + "'"};
            slot.attachment = Text(s, "attachment");
            slot.color = ColorOf(s, "color", Color::White());
            d.slots.push_back(std::move(slot));
        }
    }

    if (auto evIt = j.find("events"); evIt != j.end()) {
        if (!evIt->is_object()) throw ParseError{"\"events\" is not an object"};
        for (auto it = evIt->begin(); it != evIt->end(); ++it) {
            SkeletonData::EventData e;
            e.name = it.key();
            if (!it->is_object()) throw ParseError{"event '" + e.name + "' is not an object"};
            e.intValue = IntOf(*it, "int", 0);
            e.floatValue = Num(*it, "float", 0);
            e.stringValue = Text(*it, "string");
            d.events.push_back(std::move(e));
        }
    }

    // The default skin exists even when the file has no skins, and is always the first in the
    // list. It is sized to the slots so that lookups by slot index work on it while it is empty.
    SkeletonData::Skin def;
    def.name = "default";
    def.attachments.resize(d.slots.size());
    d.skins.push_back(std::move(def));
    if (auto skinsIt = j.find("skins"); skinsIt != j.end()) {
        if (!skinsIt->is_object()) throw ParseError{"\"skins\" is not an object"};
        for (auto it = skinsIt->begin(); it != skinsIt->end(); ++it) {
            // "default" may stand anywhere in the file; its attachments go into the skin made
            // above, so there is no second one of that name.
            if (it.key() == "default") {
                ParseSkin(d, d.skins.front(), *it);
                continue;
            }
            SkeletonData::Skin skin;
            skin.name = it.key();
            ParseSkin(d, skin, *it);
            d.skins.push_back(std::move(skin));
        }
    }

    // Done after all the skins are read, since one skin having the attachment is enough. A miss is
    // only logged and the skeleton still loads.
    for (const auto& slot : d.slots) {
        if (slot.attachment.empty()) continue;
        bool found = false;
        for (const auto& skin : d.skins) found = found || skin.Find(slot.index, slot.attachment);
        if (!found)
            Log::Warning("[SkeletonData] " + std::string(file) + ": slot '" + slot.name + "' shows attachment '" +
                         slot.attachment + "' that no skin has");
    }

    if (auto animIt = j.find("animations"); animIt != j.end()) {
        if (!animIt->is_object()) throw ParseError{"\"animations\" is not an object"};
        for (auto it = animIt->begin(); it != animIt->end(); ++it)
            d.animations.push_back(ParseAnimation(d, it.key(), *it, file));
    }
}

// A null entry records a path that failed to load. The transparent comparator lets find take a
// string_view without building a string.
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byPath;
};
// Made on the first call; the language guarantees that concurrent first calls build only one.
Cache& TheCache() {
    static Cache* c = new Cache();  // not taken apart at exit, as the templates' cache
    return *c;
}

}  // namespace

// The name serves as the stored path and in warnings. On failure it returns null and writes the
// reason to error if one was passed; on success error is left as it was.
std::shared_ptr<SkeletonData> SkeletonData::Parse(const nlohmann::ordered_json& j, std::string_view name,
                                                  std::string* error) {
    auto d = std::make_shared<SkeletonData>();
    d->path = std::string(name);
    try {
        ParseInto(*d, j, name);
    } catch (const ParseError& e) {
        if (error) *error = e.what;
        // Takes what the JSON and standard libraries throw themselves, so those failures end in
        // null too.
        return nullptr;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return d;
}

// The lock is released while the file is read and parsed, so a slow load doesn't hold up lookups
// of other paths. Two threads may then parse the same path at once; emplace keeps the first entry
// and leaves it untouched by the second.
std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
    Cache& c = TheCache();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (auto it = c.byPath.find(path); it != c.byPath.end()) return it->second;
    }
    std::shared_ptr<const SkeletonData> result;
    if (auto j = Resources::LoadJson(path)) {  // logs a missing or unreadable file itself
        std::string err;
        result = Parse(*j, path, &err);
        if (!result) Log::Error("[SkeletonData] Invalid skeleton " + std::string(path) + ": " + err);
    }
    std::lock_guard<std::mutex> lock(c.mutex);
    c.byPath.emplace(std::string(path), result);  // failures too: logged once per path
    return result;
}

// Skeletons still held through a shared pointer stay alive. The next Load of any path reads it
// afresh, including one that failed before, so this is also how a corrected file gets another try.
void SkeletonData::ClearCache() {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.byPath.clear();
}

}  // namespace engine
