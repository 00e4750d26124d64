/*
 * Applies the service settings given at start-up: installs the ad provider and stores the clock
 * address, or returns false with a reason for a value it does not accept. MasterInfo reads the
 * address in Awake, so Apply has to run before that.
 */
#include "services/ServiceOptions.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/platform/Ads.h"
#include "services/LocalAdProvider.h"
#include "services/MasterInfo.h"

const char* ServiceOptions::Usage() {
    return "  --clock-url URL     the server clock's web service (default: the device's own clock)\n"
           "  --ads local|none    ads from the game's own ad panel (default) or none at all\n";
}

bool ServiceOptions::Apply(std::string_view clockUrl, std::string_view ads, bool headless, std::string* error) {
    std::string choice(ads);
    // The command line wins over the settings file, and "local" stands when neither names a
    // choice. A name from the file passes the same test below.
    if (choice.empty()) {
        choice = "local";
        if (auto j = engine::Resources::LoadJson("Settings/services");
            j && j->is_object() && j->contains("ads") && (*j)["ads"].is_string())
            choice = (*j)["ads"].get<std::string>();
    }
    if (choice == "local") {
        engine::Ads::SetProvider(std::make_unique<LocalAdProvider>(headless ? 0.0f : kWindowedCountdown));
    } else if (choice == "none") {
        engine::Ads::SetProvider(std::make_unique<engine::NullAdsProvider>());
    } else {
        if (error) *error = "--ads takes local or none, not " + choice;
        return false;
    }
    if (!clockUrl.empty()) {
        const std::string url(clockUrl);
        // rfind with position 0 can match at the start alone, so it works as a prefix test.
        if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
            if (error) *error = "--clock-url takes an http:// or https:// address";
            return false;
        }
        MasterInfo::commandLineUrl() = url;
    }
    return true;
}
