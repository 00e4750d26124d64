/*
 * Owns the live quest objects and keeps them in step with the saved list in GameData. Awake makes
 * the objects from the saved records, or builds a new set when there are none, and each scene load
 * then prepares them again. NewDay replaces both objects and records. Save gathers the counts into
 * the records and then writes the list.
 */
#include "progression/DailyQuestTracker.h"

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/TextFormat.h"
#include "data/EnumText.h"
#include "data/GameData.h"
#include "data/ProgressTrackers.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "progression/DailyQuestKinds.h"
#include "sdk/DateTime.h"

REGISTER_COMPONENT(DailyQuestTracker)

engine::Ref<DailyQuestTracker> DailyQuestTracker::s_instance;

DailyQuestTracker* DailyQuestTracker::Instance() { return s_instance.get(); }

void DailyQuestTracker::Awake() {
    if (s_instance && s_instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    s_instance = engine::Ref<DailyQuestTracker>(this);
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // MaintainDailyQuest uses the list without a null check, so one must exist by then.
    if (!GameData::playerDailyQuests) GameData::playerDailyQuests = std::make_shared<_PlayerDailyQuestData>();
    MaintainDailyQuest();
    engine::Ref<DailyQuestTracker> self(this);
    sceneHook_ = engine::SceneManager::AddSceneLoaded([self](const std::string&) {
        if (self) self->OnSceneLoaded();
    });
    ProgressTrackers::Register(this);
    // The hook serves later scene loads, so the current scene is handled by a direct call. It
    // comes after MaintainDailyQuest because Init walks the quests made there.
    OnSceneLoaded();
}

void DailyQuestTracker::OnDestroy() {
    // A duplicate turned away by Awake registered nothing, so its end must leave the first
    // tracker's hook and registration in place.
    if (s_instance.get() != this) return;
    if (sceneHook_ >= 0) engine::SceneManager::RemoveSceneLoaded(sceneHook_);
    sceneHook_ = -1;
    ProgressTrackers::Unregister(this);
    s_instance = {};
}

const DailyQuestKind* DailyQuestTracker::GetQuestPrefab(DailyQuestType type) const {
    // An empty pool allows every kind. Otherwise only the listed names are tried, and a name
    // missing from the table is skipped.
    if (questPool.empty()) {
        if (const DailyQuestKind* k = DailyQuestKinds::FindByType(type)) return k;
    } else {
        for (const std::string& name : questPool)
            if (const DailyQuestKind* k = DailyQuestKinds::Find(name); k && k->type == type) return k;
    }
    DebugCustom::LogError("Quest prefab NULL=" + EnumText(type));
    return nullptr;
}

BaseDailyQuest* DailyQuestTracker::MakeQuest(const DailyQuestKind* kind, const std::string& name) {
    // The quest is a child of the tracker's object, which is kept across scene loads, so it stays
    // along with it.
    auto* go = engine::GameObject::Create(name, transform());
    auto* q = go->AddComponent<BaseDailyQuest>();
    q->SetKind(kind);
    quests_.emplace_back(q);
    return q;
}

void DailyQuestTracker::MaintainDailyQuest() {
    if (GameData::playerDailyQuests->empty()) {
        RefreshDailyQuest();
        return;
    }
    int i = 0;
    for (const PlayerDailyQuestData& record : *GameData::playerDailyQuests) {
        // A record whose kind is not found gets no quest object but stays in the saved list.
        if (const DailyQuestKind* kind = GetQuestPrefab(record.type))
            MakeQuest(kind, EnumText(record.type))->progress = record.progress;
        DebugCustom::Log(TextFormat::Format("[Daily Quest] index={0}, id={1}, type={2}", i,
                                            static_cast<int>(record.type), EnumText(record.type)));
        ++i;
    }
}

void DailyQuestTracker::RefreshDailyQuest() {
    for (auto& q : quests_)
        if (q) {
            q->Retire();
            engine::GameObject::Destroy(q->gameObject());
        }
    quests_.clear();
    GameData::playerDailyQuests->clear();
    DebugCustom::Log("Daily quest pool counts =" + std::to_string(std::size(EnumNames<DailyQuestType>::values)));
    int i = 0;
    for (DailyQuestType type : DailyQuestKinds::kDaySet) {
        if (const DailyQuestKind* kind = GetQuestPrefab(type)) MakeQuest(kind, EnumText(type));
        // The record is added even when no kind was found, so `quests_` can be shorter than the
        // saved list. Match the two by type, not by index.
        GameData::playerDailyQuests->emplace_back(type, 0, false);
        DebugCustom::Log(TextFormat::Format("[NEW Daily Quest] index={0}, id={1}, type={2}", i, static_cast<int>(type),
                                            EnumText(type)));
        ++i;
    }
    GameData::playerDailyQuests->Save();
    // The new day's quests hear this scene's notices at once (a free gift
    // taken right after the new day counts), not from the next scene on.
    for (auto& q : quests_)
        if (q) q->Init();
}

void DailyQuestTracker::ListenNewDay() {
    EventDispatcher* bus = EventDispatcher::Instance();
    // A scene may bring a new bus, which needs its own listener. Registering twice on the same bus
    // would rebuild the day's set twice for one NewDay.
    if (newDayBus_ && newDayBus_.get() == bus) return;
    newDayBus_ = engine::Ref<EventDispatcher>(bus);
    engine::Ref<DailyQuestTracker> self(this);
    bus->RegisterListener<DateTime>(
        EventID::NewDay,
        [self](engine::Component*, DateTime&) {
            if (self) self->RefreshDailyQuest();
        },
        this);
}

void DailyQuestTracker::OnSceneLoaded() {
    ListenNewDay();
    Init();
}

void DailyQuestTracker::Init() {
    DebugCustom::Log("DailyQuestTracker INIT");
    for (auto& q : quests_) {
        // Claimed quests are left out, so they are not set up again for the new scene.
        if (!q || q->IsAlreadyClaimed()) continue;
        q->Init();
        q->SetProgressToDefault();
    }
}

void DailyQuestTracker::Save() {
    // The quests must save first: this puts their counts into the records that the list then
    // writes. In the other order the old counts would be written.
    for (auto& q : quests_)
        if (q) q->Save();
    if (GameData::playerDailyQuests) GameData::playerDailyQuests->Save();
}

void DailyQuestTracker::SetProgressToDefault() {
    // Discard also ends here. Unlike Init, this includes claimed quests and does not set the
    // quests up again.
    for (auto& q : quests_)
        if (q) q->SetProgressToDefault();
}
