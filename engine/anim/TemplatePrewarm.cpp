#include "engine/anim/TemplatePrewarm.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

void WarmSkeleton(const std::string& path) {
    std::shared_ptr<const SkeletonData> data = SkeletonData::Load(path);
    if (!data) return;
    for (const SkeletonData::Skin& skin : data->skins)
        for (const auto& slot : skin.attachments)
            for (const auto& [name, a] : slot)
                if (a.type == SkeletonData::AttachmentType::Sprite && !a.path.empty()) Sprite::Load(a.path);
}

// A text that could name a template: a folder path, not a reference into
// the tree ("@Body") or a plain word ("idle").
bool MayNameTemplate(const std::string& s) {
    return s.size() > 2 && s.size() < 200 && s.front() != '@' && s.find('/') != std::string::npos;
}

using Seen = std::unordered_set<std::string>;

int Visit(const std::string& path, Seen& seen);

void Walk(const Json& j, std::string_view key, Seen& seen, int& visited) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (key == "skeletonDataPath") {
            if (!s.empty()) WarmSkeleton(s);
        } else if (MayNameTemplate(s) && Template::Exists(s)) {
            visited += Visit(s, seen);
        }
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) Walk(it.value(), it.key(), seen, visited);
    } else if (j.is_array()) {
        for (const Json& e : j) Walk(e, key, seen, visited);
    }
}

int Visit(const std::string& path, Seen& seen) {
    if (!seen.insert(path).second) return 0;
    const Json* j = Template::Load(path);
    int visited = 1;
    if (j) Walk(*j, {}, seen, visited);
    return visited;
}

}  // namespace

int TemplatePrewarm::Load(std::string_view path) {
    if (path.empty()) return 0;
    Seen seen;
    return Visit(std::string(path), seen);
}

}  // namespace engine
