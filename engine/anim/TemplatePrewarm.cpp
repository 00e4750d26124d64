/*
 * Walks a template's JSON and every template reachable from it, loading each so that later reads
 * find the caches filled. Load keeps the list of templates still to visit, while Scan goes through
 * one tree, warms the skeletons it names and appends newly found templates to that list. The set
 * of seen paths is shared by the whole walk, so templates that name each other still come to an
 * end.
 */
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
    // Goes through all skins, not just the default one, since the skin an instance will show is
    // not known here.
    for (const SkeletonData::Skin& skin : data->skins)
        for (const auto& slot : skin.attachments)
            for (const auto& [name, a] : slot)
                if (a.type == SkeletonData::AttachmentType::Sprite && !a.path.empty()) Sprite::Load(a.path);
}

// A text that could name a template: a folder path, not a reference into
// the tree ("@Body") or a plain word ("idle").
bool MayNameTemplate(const std::string& s) {
    // A cheap test on the text alone, made first so that Template::Exists is asked only about
    // likely paths.
    return s.size() > 2 && s.size() < 200 && s.front() != '@' && s.find('/') != std::string::npos;
}

// Walked with lists of its own, not by recursion: neither a deeply nested
// template nor a long chain of templates naming each other can use up the
// stack.
struct Walk {
    struct Node {
        const Json* json;
        // A view of a key inside the tree being scanned, so the tree must stay unchanged until
        // Scan returns.
        std::string_view key;
    };
    std::unordered_set<std::string> seen;
    std::vector<std::string> templates;
    std::vector<Node> nodes;
    const std::vector<std::string_view>* skipped = nullptr;

    bool Skipped(const Json& object) const {
        if (!skipped || skipped->empty()) return false;
        const auto type = object.find("type");
        if (type == object.end() || !type->is_string()) return false;
        const std::string& name = type->get_ref<const std::string&>();
        for (std::string_view s : *skipped)
            if (s == name) return true;
        return false;
    }

    void Scan(const Json& root) {
        nodes.push_back({&root, {}});
        while (!nodes.empty()) {
            const Node n = nodes.back();
            nodes.pop_back();
            const Json& j = *n.json;
            if (j.is_string()) {
                const std::string& s = j.get_ref<const std::string&>();
                if (n.key == "skeletonDataPath") {
                    if (!s.empty()) WarmSkeleton(s);
                } else if (MayNameTemplate(s) && Template::Exists(s) && seen.insert(s).second) {
                    templates.push_back(s);
                }
            } else if (j.is_object()) {
                // Dropping the object here drops its whole subtree, because its children are never
                // pushed.
                if (Skipped(j)) continue;
                for (auto it = j.begin(); it != j.end(); ++it) nodes.push_back({&it.value(), it.key()});
            } else if (j.is_array()) {
                // Elements inherit the array's key, so a list under "skeletonDataPath" is treated
                // as skeleton paths too.
                for (const Json& e : j) nodes.push_back({&e, n.key});
            }
        }
    }
};

}  // namespace

int TemplatePrewarm::Load(std::string_view path, const std::vector<std::string_view>& skippedComponents) {
    if (path.empty()) return 0;
    Walk walk;
    walk.skipped = &skippedComponents;
    // The starting path counts as seen, so a template that names itself or its parent does not
    // queue it again.
    walk.seen.insert(std::string(path));
    walk.templates.emplace_back(path);
    int visited = 0;
    while (!walk.templates.empty()) {
        const std::string next = std::move(walk.templates.back());
        walk.templates.pop_back();
        // Counted before loading, so a path whose template fails to load is still part of the
        // result.
        ++visited;
        if (const Json* j = Template::Load(next)) walk.Scan(*j);
    }
    return visited;
}

}  // namespace engine
