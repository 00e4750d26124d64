/*
 * Keeps a table of scenes by name and switches the World from one to the next. LoadScene and
 * LoadSceneAsync only note a request; Process must be called regularly to advance the background
 * loads and carry out at most one switch per call. The switch itself is LoadNow: it destroys the
 * old scene's objects, builds the new scene by function or template, then tells the listeners. All
 * of this works on one shared State, without locks.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// A non-empty build wins; otherwise templatePath names the template to build from.
struct SceneEntry {
    SceneManager::Builder build;
    std::string templatePath;
    float loadSeconds = 0;
};
struct State {
    std::map<std::string, SceneEntry, std::less<>> scenes;
    std::string active;
    int activeId = 0;
    int nextId = 1;
    int loads = 0;
    // Holds one name, so a later request replaces an earlier one: asking for A and then B loads
    // only B.
    std::string pending;  // LoadScene asked this frame
    std::vector<std::shared_ptr<AsyncOperation>> async;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners;
    int nextListener = 1;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void SceneManager::Register(std::string name, Builder build, float loadSeconds) {
    S().scenes[std::move(name)] = SceneEntry{std::move(build), "", loadSeconds};
}

void SceneManager::RegisterTemplate(std::string name, std::string templatePath, float loadSeconds) {
    S().scenes[std::move(name)] = SceneEntry{nullptr, std::move(templatePath), loadSeconds};
}

bool SceneManager::Exists(std::string_view name) { return S().scenes.find(name) != S().scenes.end(); }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : S().scenes) out.push_back(k);
    return out;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!Exists(name)) {
        Log::Error("[SceneManager] No scene named=" + std::string(name));
        return;
    }
    S().pending = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!Exists(name)) {
        Log::Error("[SceneManager] No scene named=" + std::string(name));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    op->startedAt = Time::unscaledTime;
    // Copied at the request, so registering the scene again does not change a load already under
    // way.
    op->loadSeconds = S().scenes.find(name)->second.loadSeconds;
    S().async.push_back(op);
    return op;
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }
int SceneManager::ActiveSceneId() { return S().activeId; }
int SceneManager::LoadCount() { return S().loads; }

int SceneManager::AddSceneLoaded(std::function<void(const std::string&)> fn) {
    int id = S().nextListener++;
    S().listeners.emplace_back(id, std::move(fn));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    auto& l = S().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

void SceneManager::LoadNow(std::string_view name) {
    auto it = S().scenes.find(name);
    if (it == S().scenes.end()) {
        Log::Error("[SceneManager] No scene named=" + std::string(name));
        return;
    }
    World& w = World::Get();
    // The old scene goes first, then the new one is built.
    int oldId = S().activeId;
    if (oldId != 0) w.DestroyScene(oldId);
    // Each load gets a fresh id, even a reload of the same scene, and 0 stands for no scene. The
    // id must reach the World before the build, because template objects without a parent take
    // their scene id from there.
    S().activeId = S().nextId++;
    S().active = it->first;
    w.activeSceneId = S().activeId;
    Time::levelLoadTime = Time::time;
    Time::timeSinceLevelLoad = 0;
    ++S().loads;
    SceneEntry entry = it->second;  // the builder may register scenes
    if (entry.build) {
        entry.build();
    } else if (!Template::BuildScene(entry.templatePath)) {
        Log::Error("[SceneManager] Scene template missing for " + std::string(name));
    }
    // Copies, because a listener may add or remove listeners or start another load while the loop
    // runs.
    auto listeners = S().listeners;
    std::string loaded = S().active;
    for (auto& [id, fn] : listeners)
        if (fn) fn(loaded);
}

void SceneManager::Process() {
    auto& s = S();
    // Background loads progress in real time.
    std::shared_ptr<AsyncOperation> activate;
    for (auto& op : s.async) {
        if (op->done_) continue;
        double elapsed = Time::unscaledTime - op->startedAt;
        float p = op->loadSeconds > 0 ? static_cast<float>(std::min(1.0, elapsed / op->loadSeconds)) : 1.0f;
        // At least one frame passes before a load is ready.
        if (elapsed <= 0) p = 0;
        // With loadSeconds 2 and 0.5 s elapsed, p is 0.25 and progress 0.225. Only activation
        // lifts it from 0.9 to 1.
        op->progress_ = 0.9f * p;
        if (p >= 1.0f && op->allowSceneActivation && !activate) activate = op;
    }
    if (activate) {
        activate->progress_ = 1.0f;
        activate->done_ = true;
        // The operation leaves the list and the pending request is dropped before LoadNow, so
        // requests made by the builder or a listener survive until the next Process.
        s.async.erase(std::remove(s.async.begin(), s.async.end(), activate), s.async.end());
        s.pending.clear();
        LoadNow(activate->scene_);
        return;
    }
    if (!s.pending.empty()) {
        std::string name = std::move(s.pending);
        s.pending.clear();
        LoadNow(name);
    }
}

// Registered scenes, listeners and the id counters stay, so scene ids are not reused after a
// reset. World objects are not touched.
void SceneManager::Reset() {
    auto& s = S();
    s.active.clear();
    s.activeId = 0;
    s.pending.clear();
    s.async.clear();
    s.loads = 0;
}

}  // namespace engine
