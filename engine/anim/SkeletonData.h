#pragma once
// A skeleton as loaded from "Skeletons/<name>" (resources/Skeletons/<name>.json):
// bones with their setup pose, slots with attachments, skins, named events and
// animations keyed per bone. Parsed once per path and shared read-only by every
// SkeletonAnimation that shows it.
//
//   {
//     "defaultMix": 0,
//     "bones": [ {"name": "root"},
//                {"name": "arm", "parent": "root", "x": 0.2, "y": 1, "rotation": 0,
//                 "scaleX": 1, "scaleY": 1, "length": 0.5} ],
//     "slots": [ {"name": "arm", "bone": "arm", "attachment": "arm", "color": "#FFFFFFFF"} ],
//     "skins": { "default": { "arm": { "arm": {"type": "sprite", "path": "Sprites/Units/arm",
//                                              "x": 0, "y": 0, "rotation": 0, "width": 0.5, "height": 0.2} } },
//                "desert": { "arm": { "arm": {"type": "shape", "shape": "box", "color": "#C2A060"} } } },
//     "events": { "shoot": {"int": 0, "float": 0, "string": ""} },
//     "animations": {
//       "idle": { "duration": 1,
//                 "bones": { "arm": { "rotate":    [ {"time": 0, "angle": 0}, {"time": 0.5, "angle": 10} ],
//                                     "translate": [ {"time": 0, "x": 0, "y": 0, "curve": "stepped"} ],
//                                     "scale":     [ {"time": 0, "x": 1, "y": 1} ] } },
//                 "events": [ {"time": 0.25, "name": "shoot", "int": 2} ] } }
//   }
//
// Bones list parents before children. Keyed values are relative to the setup
// pose (translate and rotate add to it, scale multiplies it); keys interpolate
// linearly unless "curve" is "stepped". An animation lasts "duration", or up
// to its last key or event when that is missing. Attachments not found in the
// active skin are looked up in "default".
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

// One fired animation event: its name and values (the key's own values, or
// the defaults of the event's declaration).
struct SkeletonEvent {
    std::string name;
    float time = 0;  // within the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class SkeletonData {
public:
    struct Bone {
        std::string name;
        int index = 0;
        int parent = -1;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
    };
    enum class AttachmentType { Sprite, Shape };
    enum class Shape { Box, Circle };
    struct Attachment {
        std::string name;
        AttachmentType type = AttachmentType::Sprite;
        std::string path;          // sprite resource path (Sprite)
        Shape shape = Shape::Box;  // placeholder shape (Shape)
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        float width = 1, height = 1;
        Color color = Color::White();
    };
    struct Slot {
        std::string name;
        int index = 0;
        int bone = 0;
        std::string attachment;  // setup attachment; empty = none
        Color color = Color::White();
    };
    struct Skin {
        std::string name;
        // Per slot index: attachment name -> attachment.
        std::vector<std::unordered_map<std::string, Attachment>> attachments;
        const Attachment* Find(int slot, const std::string& attachment) const;
    };
    struct EventData {
        std::string name;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };
    enum class TimelineKind { Translate = 0, Rotate = 1, Scale = 2 };
    struct Key {
        float time = 0;
        float a = 0, b = 0;  // x/y (translate, scale) or angle in a (rotate)
        bool stepped = false;
    };
    struct Timeline {
        int bone = 0;
        TimelineKind kind = TimelineKind::Translate;
        std::vector<Key> keys;  // by time
        // Keyed value at `time` (held before the first and after the last key).
        void Evaluate(float time, float* a, float* b) const;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
        std::vector<SkeletonEvent> events;  // by time
        // Index into `timelines` per bone and kind (bone * 3 + kind), -1 = not keyed.
        std::vector<int> timelineOf;
        const Timeline* Find(int bone, TimelineKind kind) const {
            size_t i = static_cast<size_t>(bone) * 3 + static_cast<size_t>(kind);
            return i < timelineOf.size() && timelineOf[i] >= 0 ? &timelines[timelineOf[i]] : nullptr;
        }
    };

    std::string path;  // resource path it came from, for logs
    float defaultMix = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;  // "default" first (always present, maybe empty)
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Skin& DefaultSkin() const { return skins.front(); }
    const Animation* FindAnimation(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;

    // Parsed skeleton of a resource path ("Skeletons/soldier"), cached for the
    // run; nullptr when missing or invalid (logged once per path).
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    // From JSON in memory; nullptr with the reason in *error when invalid.
    static std::shared_ptr<SkeletonData> Parse(const nlohmann::ordered_json& j, std::string_view name,
                                               std::string* error = nullptr);
    static void ClearCache();
};

}  // namespace engine
