#pragma once
// Loads, ahead of the first instance, what instantiating a template would read
// from disk: the template itself, every template its text names (nested
// children, guns, bullets, effects), their skeletons and the skeletons'
// pictures. All of it lands in the caches the instantiation uses, so a first
// spawn in the middle of a battle parses nothing. Missing names are skipped
// quietly: only what instantiation would load is loaded (and logged) here.
#include <string_view>

namespace engine {

class TemplatePrewarm {
public:
    // The number of templates it went through (the path's own included).
    static int Load(std::string_view path);
};

}  // namespace engine
