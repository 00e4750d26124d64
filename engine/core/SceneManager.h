#pragma once
// Scenes by name, each built by a function or from a scene template. One scene
// is active at a time; objects marked DontDestroyOnLoad stay across loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A background load. Progress stops at 0.9 while activation is held.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    double startedAt = 0;
    float loadSeconds = 0;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // `loadSeconds`: how long a background load of it takes (headless runs
    // simulate it in real seconds; at least one frame).
    static void Register(std::string name, Builder build, float loadSeconds = 0);
    static void RegisterTemplate(std::string name, std::string templatePath, float loadSeconds = 0);
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();

    // Loads at the end of the current frame.
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static const std::string& ActiveSceneName();
    static int ActiveSceneId();
    static int LoadCount();

    // "Scene loaded" notice: called after a scene is built.
    static int AddSceneLoaded(std::function<void(const std::string&)> fn);
    static void RemoveSceneLoaded(int id);

    // Engine-side: advance background loads and switch scene if one is due.
    static void Process();
    // Loads a scene right now (start-up).
    static void LoadNow(std::string_view name);
    static void Reset();
};

}  // namespace engine
