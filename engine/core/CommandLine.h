#pragma once
// Command-line options of the game binary.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct CommandLine {
    EngineOptions options;
    bool help = false;
    std::string error;  // set when the arguments are wrong
    // Values of the application's own options, in the order given.
    std::vector<std::pair<std::string, std::string>> appOptions;

    // `appValueOptions` names the options ("--stage") the application
    // accepts, each with one value; the engine does not read them.
    static CommandLine Parse(const std::vector<std::string>& args,
                             const std::vector<std::string>& appValueOptions = {});
    static const char* Usage();
    // The last value given for an application option, or nullptr.
    const std::string* AppOption(std::string_view name) const;
};

}  // namespace engine
