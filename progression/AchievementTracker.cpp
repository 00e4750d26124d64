/*
 * Keeps a single tracker alive across scenes and feeds it through three stages. Awake claims the
 * instance, hooks scene loading, builds one child component per achievement type and binds them to
 * the current bus. Each later scene load runs Init again, which binds the unfinished ones to the
 * new bus and reloads their counts from the saved records. Save or Discard then either commits
 * what was counted or drops it.
 */
#include "progression/AchievementTracker.h"

#include "core/DebugCustom.h"
#include "data/EnumText.h"
#include "data/GameData.h"
#include "data/ProgressTrackers.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "progression/AchievementKinds.h"

REGISTER_COMPONENT(AchievementTracker)

engine::Ref<AchievementTracker> AchievementTracker::s_instance;

// Null before the first Awake and again once the owning tracker is destroyed.
AchievementTracker* AchievementTracker::Instance() { return s_instance.get(); }

// Gives 40 names: the table's 42 rows less the two skipped below.
std::vector<std::string> AchievementTracker::DefaultKinds() {
    std::vector<std::string> names;
    for (const AchievementKind& k : AchievementKinds::All()) {
        const std::string name = k.name;
        // Neither has a type of its own; either would write a second count into another kind's record.
        if (name == "AVM_KillFinalBossFirstTime" || name == "AVM_ShareGameToFaceBook") continue;
        names.push_back(name);
    }
    return names;
}

void AchievementTracker::Awake() {
    // A later copy leaves before it hooks or registers anything, so it has nothing to undo.
    if (s_instance && s_instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    s_instance = engine::Ref<AchievementTracker>(this);
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The hook holds a checked reference, so a scene load after this component is gone does
    // nothing.
    engine::Ref<AchievementTracker> self(this);
    sceneHook_ = engine::SceneManager::AddSceneLoaded([self](const std::string&) {
        if (self) self->OnSceneLoaded();
    });
    CreateAchievements();
    ProgressTrackers::Register(this);
    // The creation scene's bus: the scene-loaded notice may already be past.
    Init();
}

void AchievementTracker::OnDestroy() {
    // A rejected copy also gets here; without this test it would unregister the live tracker and
    // clear the instance.
    if (s_instance.get() != this) return;
    if (sceneHook_ >= 0) engine::SceneManager::RemoveSceneLoaded(sceneHook_);
    sceneHook_ = -1;
    ProgressTrackers::Unregister(this);
    s_instance = {};
}

void AchievementTracker::CreateAchievements() {
    for (auto& a : achievements_)
        if (a) {
            // Destruction waits for the end of the frame, so retiring first keeps the old
            // component from counting alongside its replacement.
            a->Retire();
            engine::GameObject::Destroy(a->gameObject());
        }
    achievements_.clear();
    const std::vector<std::string> names = achievementPrefabs.empty() ? DefaultKinds() : achievementPrefabs;
    for (const std::string& name : names) {
        const AchievementKind* kind = AchievementKinds::Find(name);
        if (!kind) {
            DebugCustom::LogError("[AchievementTracker] Unknown kind=" + name);
            continue;
        }
        // Records are keyed by type, so two components of one type would overwrite each other's
        // progress. The first name in the list wins.
        if (Find(kind->type)) {
            DebugCustom::LogError("[AchievementTracker] Second kind for type=" + EnumText(kind->type) + ": " + name);
            continue;
        }
        auto* go = engine::GameObject::Create(EnumText(kind->type), transform());
        auto* a = go->AddComponent<BaseAchievement>();
        // The kind must be set before the progress is loaded, because it supplies the type used to
        // find the record.
        a->SetKind(kind);
        a->SetProgressToDefault();
        achievements_.emplace_back(a);
    }
}

void AchievementTracker::OnSceneLoaded() { Init(); }

void AchievementTracker::Init() {
    for (auto& a : achievements_) {
        // A completed achievement is not bound to the new scene's bus, so it stops counting there.
        if (!a || a->IsAlreadyCompleted()) continue;
        a->Init();
        // Reloading drops any count that was not committed before the scene changed.
        a->SetProgressToDefault();
    }
}

void AchievementTracker::Save() {
    for (auto& a : achievements_)
        if (a) a->Save();
    // One profile write after all records are updated, instead of one per achievement.
    if (GameData::playerAchievements) GameData::playerAchievements->Save();
}

void AchievementTracker::SetProgressToDefault() {
    for (auto& a : achievements_)
        if (a) a->SetProgressToDefault();
}

BaseAchievement* AchievementTracker::Find(AchievementType type) const {
    for (const auto& a : achievements_)
        if (a && a->type == type) return a.get();
    return nullptr;
}
