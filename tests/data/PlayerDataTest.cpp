// The owner of the player's saved state: a collection's save waits for its
// action's commit, an action commits once however many saves it makes, and the
// wallet spends only what is there.
#include "PlayerDataFixture.h"
#include "data/PlayerData.h"
#include "data/Wallet.h"

namespace {
// Starts each test from the same stock on disk, and lets it reread the store in the middle of a
// test. OnDisk replaces the collections in GameData, so a pointer or reference taken to them
// before such a call must not be used after it.
class PlayerDataTest : public PlayerDataFixture {
protected:
    // The stock is 500 coins, 20 gems, one Hp booster and two pieces of grenade 500 at level 1.
    // The three saves are committed together, so a test begins with nothing pending.
    void SetUp() override {
        PlayerDataFixture::SetUp();
        GameData::playerResources = std::make_unique<_PlayerResourcesData>();
        GameData::playerBoosters = std::make_unique<_PlayerBoosterData>();
        GameData::playerBoosters->Set(BoosterType::Hp, 1);
        GameData::playerGrenades = std::make_unique<_PlayerGrenadeData>();
        GameData::playerGrenades->Set(500, {500, 1, 2});
        GameData::playerResources->coin = 500;
        GameData::playerResources->gem = 20;
        GameData::playerResources->Save();
        GameData::playerBoosters->Save();
        GameData::playerGrenades->Save();
        ASSERT_TRUE(PlayerData::Commit("set-up"));
    }
    // The resources as the next run reads them from disk.
    _PlayerResourcesData OnDisk() {
        // The new run comes before the loads so that they answer from the store and not from what
        // memory held.
        NewRun();
        auto r = _PlayerResourcesData::Load(nullptr, false);
        // Loaded a second time so that the returned copy and the live resources are separate
        // objects: later changes to one do not show in the other.
        GameData::playerResources = _PlayerResourcesData::Load(nullptr, false);
        GameData::playerBoosters = _PlayerBoosterData::Load(nullptr, false);
        GameData::playerGrenades = _PlayerGrenadeData::Load(nullptr, false);
        return *r;
    }
};
}  // namespace

TEST_F(PlayerDataTest, ASaveWaitsForTheCommitAndAnActionCommitsOnce) {
    GameData::playerResources->ReceiveCoin(10);
    EXPECT_TRUE(PlayerData::HasPendingChanges()) << "a save no longer flushes by itself";
    // What a kill now would leave: the store file as it is.
    engine::PlayerPrefs::Close();
    // The ten coins were pending when the store closed, so they are lost. OnDisk also puts the
    // live coins back to 500, which is why the purchase below ends at 510 and not 520.
    EXPECT_EQ(OnDisk().coin, 500);

    const int commits = PlayerData::CommitCount();
    {
        PlayerData::Action action("a purchase");
        GameData::playerResources->ReceiveCoin(10);
        EXPECT_TRUE(PlayerData::Commit("inner"));  // waits for the action
        {
            // The inner action ends with its block, but its gem stays pending until the outer
            // action ends.
            PlayerData::Action inner("inner action");
            GameData::playerResources->ReceiveGem(1);
        }
        EXPECT_EQ(PlayerData::CommitCount(), commits) << "nothing is written before the outer action ends";
        EXPECT_TRUE(action.End());
    }
    // End has already committed, so the destructor that runs at the closing brace must not count a
    // second time.
    EXPECT_EQ(PlayerData::CommitCount() - commits, 1);
    EXPECT_FALSE(PlayerData::HasPendingChanges());
    const _PlayerResourcesData disk = OnDisk();
    EXPECT_EQ(disk.coin, 510);
    EXPECT_EQ(disk.gem, 21);

    const int idle = PlayerData::CommitCount();
    EXPECT_TRUE(PlayerData::Commit("nothing changed"));
    EXPECT_EQ(PlayerData::CommitCount(), idle) << "a commit with nothing pending writes nothing";
}

TEST_F(PlayerDataTest, TheWalletSpendsOnlyWhatIsHeldAndCommitsEachPurchase) {
    struct Case {
        const char* what;
        RewardType currency;
        int amount;
        bool spent;
        // What the disk holds after the case. The cases run in order on one stock, so 500 - 200
        // leaves 300 coins for the rest, and the refused 21 gems leave 20 for the next case to
        // spend.
        int coin, gem;
    };
    const Case cases[] = {
        {"coins held", RewardType::Coin, 200, true, 300, 20},
        {"more gems than held", RewardType::Gem, 21, false, 300, 20},
        {"all the gems", RewardType::Gem, 20, true, 300, 0},
        {"nothing", RewardType::Coin, 0, true, 300, 0},
        {"not a currency", RewardType::Exp, 1, false, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int commits = PlayerData::CommitCount();
        EXPECT_EQ(Wallet::TrySpend(c.currency, c.amount, c.what), c.spent);
        EXPECT_FALSE(PlayerData::HasPendingChanges());
        // Spending 0 succeeds but has nothing to write, so success alone does not mean a commit.
        EXPECT_EQ(PlayerData::CommitCount() - commits, c.spent && c.amount > 0 ? 1 : 0);
        const _PlayerResourcesData disk = OnDisk();
        EXPECT_EQ(disk.coin, c.coin);
        EXPECT_EQ(disk.gem, c.gem);
    }
}

TEST_F(PlayerDataTest, ABoughtItemAndItsPriceReachTheDiskTogether) {
    const int commits = PlayerData::CommitCount();
    EXPECT_TRUE(Wallet::TryBuy(RewardType::Coin, 150, {{RewardType::BoosterHp, 1}}, "booster bought"));
    EXPECT_TRUE(Wallet::TryBuyGrenades(RewardType::Coin, 100, 500, 3, "grenades bought"));
    EXPECT_EQ(PlayerData::CommitCount() - commits, 2);
    // Reading the disk here also reloads boosters and grenades, so the two counts below are stored
    // ones too: 1 + 1 = 2 and 2 + 3 = 5. The coins are 500 - 150 - 100 = 250.
    EXPECT_EQ(OnDisk().coin, 250);
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Hp), 2);
    EXPECT_EQ(GameData::playerGrenades->GetQuantityHave(500), 5);

    // One coin more than the 250 left, the smallest price that must be refused.
    EXPECT_FALSE(Wallet::TryBuy(RewardType::Coin, 251, {{RewardType::BoosterHp, 1}}, "too dear"));
    EXPECT_FALSE(PlayerData::HasPendingChanges()) << "a refused purchase changes nothing";
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Hp), 2);

    // Uses in a battle wait for its end.
    EXPECT_TRUE(Wallet::TryUseGrenade(500, 5));
    EXPECT_FALSE(Wallet::TryUseGrenade(500, 1)) << "none left";
    EXPECT_FALSE(Wallet::TryUseBooster(BoosterType::Speed, 1)) << "none held";
    EXPECT_TRUE(PlayerData::HasPendingChanges());
}
