/*
 * Builds on the menu fixture: once the menu's services and data are loaded, it installs the fake
 * SDK, adds the ads service that uses it and starts collecting reports. Teardown removes the
 * reporter first and the SDK last, after the menu is gone.
 */
#pragma once
// The menu as a player reaches it, with the ads service over a scriptable
// ads SDK and the game services' reports recorded.
#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/PlayerResourcesData.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "engine/platform/Ads.h"
#include "menus/MenuFixture.h"
#include "services/GameServices.h"
#include "services/GoogleAds.h"
#include "support/FakeAdsSdk.h"

class ShopFixture : public MenuFixture {
protected:
    FakeAdsSdk* sdk = nullptr;
    GoogleAds* ads = nullptr;
    std::vector<std::string> reports;

    void SetUp() override {
        MenuFixture::SetUp();
        sdk = new FakeAdsSdk;
        // Ownership moves to the engine here; sdk stays a plain pointer for scripting and is valid
        // until TearDown clears the provider.
        engine::Ads::SetProvider(std::unique_ptr<engine::AdsProvider>(sdk));
        ads = engine::GameObject::Create("GoogleAds")->AddComponent<GoogleAds>();
        GameServices::SetReporter([this](const std::string& id, double progress, std::function<void(bool)> done) {
            // Progress is cut to a whole number, so 99.9 is recorded as "id@99". Success is
            // answered at once.
            reports.push_back(id + "@" + std::to_string(static_cast<int>(progress)));
            if (done) done(true);
        });
        Frames(1);
    }
    void TearDown() override {
        // The reporter captures this fixture, so it must not outlive it.
        GameServices::SetReporter(nullptr);
        MenuFixture::TearDown();
        engine::Ads::SetProvider(nullptr);
    }

    static UserProfile& Profile() { return *ProfileManager::UserProfile(); }
    static _PlayerResourcesData& Resources() { return *GameData::playerResources; }
    std::string Toast() const { return popup->textToastContent ? popup->textToastContent->text : ""; }
    static std::string NoticeText() { return engine::UI::GetText("Popup/Notice Popup/Box/Content"); }
};
