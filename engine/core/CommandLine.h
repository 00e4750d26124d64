#pragma once
// Command-line options of the game binary.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct CommandLine {
    EngineOptions options;
    bool help = false;
    std::string error;  // set when the arguments are wrong

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace engine
