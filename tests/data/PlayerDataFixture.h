#pragma once
// A headless engine, a fresh preferences store with the profile on it, an
// empty hub, and a recorder for the resource events and the reward popups
// the collections ask for.
#include <gtest/gtest.h>
#include <optional>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "data/PlayerDataFeedback.h"
#include "data/ProfileManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempDataDir.h"
#include "support/TempFolder.h"

class PlayerDataFixture : public EngineFixture {
protected:
    static constexpr const char* kPassword = "collections test password";
    static constexpr const char* kSalt = "collections test salt";

    TempDataDir dir;
    std::vector<std::pair<EventID, int>> events;
    std::vector<std::pair<std::vector<RewardData>, std::string>> popups;

    void SetUp() override {
        ProfileManager::ResetForTests();
        EngineFixture::SetUp();
        ProfileManager::Init(kPassword, kSalt);
        ResetHub();
        PlayerDataFeedback::showReward = [this](const std::vector<RewardData>& r, const std::string& c) {
            popups.emplace_back(r, c);
        };
        ListenToResourceEvents();
    }
    void TearDown() override {
        PlayerDataFeedback::showReward = nullptr;
        ResetHub();
        EngineFixture::TearDown();
        ProfileManager::ResetForTests();
        if (resources_) {
            engine::Resources::SetRoot(oldResourcesRoot_);
            resources_.reset();
        }
    }

    static void ResetHub() { GameData::ResetForTests(); }

    // Small weapon tables: normal guns 0 and 1 (5 levels), special gun 103
    // (the shipped laser's stat assets), grenades 500 and 501, melee weapons
    // 600 to 602 (10 levels); gun 103 is worth 200 gems when given twice.
    static void InstallWeaponTables() {
        auto guns = std::make_unique<_StaticGunData>();
        for (int id : {0, 1}) {
            StaticGunData g;
            g.id = id;
            g.upgradeInfo = {0, 100, 200, 300, 400};
            guns->Set(id, g);
        }
        StaticGunData laser;
        laser.id = 103;
        laser.isSpecialGun = true;
        laser.statsPath = "Scriptable Object/Gun/Laser/gun_laser_lv{0}";
        laser.upgradeInfo = {0, 100, 200, 300, 400};
        guns->Set(103, laser);
        GameData::staticGunData = std::move(guns);

        auto grenades = std::make_unique<_StaticGrenadeData>();
        for (int id : {500, 501}) {
            StaticGrenadeData g;
            g.id = id;
            g.upgradeInfo = {0, 100, 200};
            grenades->Set(id, g);
        }
        GameData::staticGrenadeData = std::move(grenades);

        auto melee = std::make_unique<_StaticMeleeWeaponData>();
        for (int id : {600, 601, 602}) {
            StaticMeleeWeaponData m;
            m.id = id;
            m.upgradeInfo = std::vector<int>(10, 100);
            melee->Set(id, m);
        }
        GameData::staticMeleeWeaponData = std::move(melee);

        GameData::gunValueGem = std::make_unique<Dictionary<int, int>>();
        GameData::gunValueGem->Set(103, 200);
    }

    // A sound service without clips: every effect asked for is logged by name.
    static void AddSoundManager() {
        engine::GameObject::Create("Sound Manager")->AddComponent<SoundManager>();
        Frames(1);
    }
    static bool SfxAsked(const engine::LogCapture& cap, const std::string& name) {
        return cap.Has(engine::LogLevel::Error, "Sfx clip name does not exist in dictionary: " + name);
    }

    // The bus is rebuilt with each scene: listen again after a scene load.
    void ListenToResourceEvents() {
        for (EventID id : {EventID::ReceiveCoin, EventID::ConsumeCoin, EventID::ReceiveGem, EventID::ConsumeGem,
                           EventID::ReceiveStamina, EventID::ConsumeStamina, EventID::ReceiveMedal,
                           EventID::ConsumeMedal, EventID::ReceiveExp, EventID::LevelUp}) {
            EventDispatcher::Instance()->RegisterListener<int>(
                id, [this, id](engine::Component*, int& amount) { events.emplace_back(id, amount); });
        }
    }

    // A new run over the same store: what is flushed is all that is left.
    void NewRun() {
        ProfileManager::SaveAll();
        ProfileManager::ResetForTests();
        engine::PlayerPrefs::Close();
        ProfileManager::Init(kPassword, kSalt);
    }

    // The slot's value as the profile holds it in memory.
    static std::optional<std::string> Held(const PlayerCollectionSlot& slot) {
        return PlayerCollectionStore::Value(slot)->data();
    }
    // The slot's entry as it is in the store, enciphered.
    static std::string RawEntry(const PlayerCollectionSlot& slot) {
        return engine::PlayerPrefs::GetString(*ProfileManager::dataEncryption()->Encrypt(slot.tag));
    }
    static void SetRawEntry(const PlayerCollectionSlot& slot, const std::string& raw) {
        engine::PlayerPrefs::SetString(*ProfileManager::dataEncryption()->Encrypt(slot.tag), raw);
    }

    // Info lines that start with the label: the saves (or loads) of a collection.
    static int LinesStartingWith(const engine::LogCapture& cap, const std::string& label) {
        int n = 0;
        for (const auto& e : cap.Entries())
            if (e.level == engine::LogLevel::Info && e.text.rfind(label, 0) == 0) ++n;
        return n;
    }

    // Switches the resources to a temporary folder and writes a resource there.
    void WriteResource(const std::string& path, const std::string& text) {
        if (!resources_) {
            oldResourcesRoot_ = engine::Resources::Root();
            resources_.emplace("player-data-test");
            if (resources_->path().empty()) ADD_FAILURE() << "cannot make a temporary folder";
            engine::Resources::SetRoot(resources_->path());
        }
        const auto file = resources_->path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path oldResourcesRoot_;
    std::optional<TempFolder> resources_;
};
