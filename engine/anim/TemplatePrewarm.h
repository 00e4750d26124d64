#pragma once
// Loads, ahead of the first instance, what instantiating a template would read
// from disk: the template itself, every template its text names (nested
// children, guns, bullets, effects), their skeletons and the skeletons'
// pictures. All of it lands in the caches the instantiation uses, so a first
// spawn in the middle of a battle parses nothing. Missing names are skipped
// quietly: only what instantiation would load is loaded (and logged) here.
#include <string_view>
#include <vector>

namespace engine {

class TemplatePrewarm {
public:
    // The number of templates it went through (the path's own included).
    // Components whose type is in `skippedComponents` are not looked into:
    // what only they name is not loaded (a scene's part that this run takes
    // out at its start).
    static int Load(std::string_view path, const std::vector<std::string_view>& skippedComponents = {});
};

}  // namespace engine
