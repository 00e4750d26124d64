#pragma once
// Application-wide settings a phone engine offers.
#include <string>

namespace engine {

class Application {
public:
    static int targetFrameRate;   // frames per second the windowed loop aims at
    static bool runInBackground;  // keep running while the window is not focused
    static bool isHeadless;
    static bool isFocused;
    static std::string persistentDataPath;  // the player's data folder
    static std::string version;
    // Opens an http(s) address in the system browser; false when nothing
    // opened (headless, no browser, another scheme).
    static bool OpenURL(const std::string& url);
};

class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static int sleepTimeout;  // kNeverSleep: the screen never dims
    static int width;
    static int height;
};

}  // namespace engine
