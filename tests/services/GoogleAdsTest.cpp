#include <gtest/gtest.h>

#include "engine/platform/Ads.h"
#include "services/GoogleAds.h"
#include "services/MasterInfoResponse.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class GoogleAdsTest : public EngineFixture {
protected:
    void TearDown() override {
        Ads::SetProvider(nullptr);
        EngineFixture::TearDown();
    }
};
}  // namespace

TEST_F(GoogleAdsTest, InterstitialNotReadyIsLoggedAndTheSecondServiceRemovesItself) {
    auto* first = GameObject::Create("Ads")->AddComponent<GoogleAds>();
    Frames(1);
    LogCapture cap;
    GoogleAds::instance()->ShowInterstitialAd();
    EXPECT_TRUE(cap.Has(LogLevel::Error, "Interstitial ad is not ready yet."));
    GameObject::Create("Ads 2")->AddComponent<GoogleAds>();
    Frames(1);
    EXPECT_EQ(GoogleAds::instance(), first);
    EXPECT_EQ(GameObject::Find("Ads 2"), nullptr);
}

TEST_F(GoogleAdsTest, LoadedInterstitialIsShownAndReloaded) {
    auto provider = std::make_unique<InstantAdsProvider>();
    auto* raw = provider.get();
    Ads::SetProvider(std::move(provider));
    GameObject::Create("Ads")->AddComponent<GoogleAds>();
    Frames(1);
    LogCapture cap;
    GoogleAds::instance()->ShowInterstitialAd();
    EXPECT_TRUE(cap.Has(LogLevel::Info, "Showing interstitial ad."));
    EXPECT_EQ(raw->shown, 1);
    EXPECT_TRUE(raw->CanShow(AdsProvider::Kind::Interstitial)) << "reloaded after closing";
    GoogleAds::instance()->ShowRewardedAd(GoogleAds::RewardedMode::RewardedReviveLife);
    EXPECT_EQ(GoogleAds::instance()->rewardedMode, GoogleAds::RewardedMode::RewardedReviveLife);
}

TEST(MasterInfoResponse, ParsesTheReplyAndRejectsBadDates) {
    auto r = MasterInfoResponse::Parse(R"({"code":2,"data":{"dateTime":"2018-04-08T15:29:32Z"}})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 2);
    EXPECT_EQ(r->data.dateTime, (DateTime{2018, 4, 8, 15, 29, 32}));
    EXPECT_FALSE(MasterInfoResponse::Parse("{}")) << "no date, no reply";
    EXPECT_FALSE(MasterInfoResponse::Parse(R"({"code":0,"data":{}})"));
    std::string err;
    EXPECT_FALSE(MasterInfoResponse::Parse(R"({"data":{"dateTime":"yesterday"}})", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(MasterInfoResponse::Parse("not json"));
}
