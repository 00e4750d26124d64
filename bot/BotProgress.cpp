/*
 * Sums what the static tables pay before a campaign stage and spends it on the loaded profile.
 * Compute only reads tables and fills a Plan. Apply runs Compute and checks the collections before
 * it changes anything, then spends from one wallet, so the order of its steps decides who gets the
 * coins: the gun is granted without charge, hero levels come first, grenades take what is left.
 * Skills follow the hero levels, whose points they use, and are the one thing gems are spent on.
 */
#include "bot/BotProgress.h"

#include <string>

#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"

namespace {

const StaticDudodSkillData* Skill(int id) {
    return GameData::staticDudodSkillData ? GameData::staticDudodSkillData->GetData(id) : nullptr;
}

// Learns `id` (and first what it requires) with a skill point; false when
// no point is left or the skill is unknown.
bool Learn(PlayerDudodSkillData& skills, int dudodId, int id, int depth = 0) {
    // Requirements are learned before the skill itself by recursion. If the points run out halfway
    // up a chain, the earlier links stay learned and the call still returns false.
    const StaticDudodSkillData* data = Skill(id);
    // The depth limit ends a chain of requirements that leads back to itself.
    if (!data || !skills.ContainsKey(id) || depth > 32) return false;
    if (skills.GetSkillLevel(id) > 0) return true;
    if (data->isRequirePreviousSkill && !Learn(skills, dudodId, data->requireSkillId, depth + 1)) return false;
    // Asked after the requirement was learned, because that may have used the last point.
    if (GameData::playerDudodSkills->GetUnusedSkillPoints(dudodId) <= 0) return false;
    skills.IncreaseLevel(id);
    return true;
}

}  // namespace

const std::vector<int>& BotProgress::WantedSkills() {
    // Normal gun damage, health, damage taken.
    static const std::vector<int> skills{1, 7, 9};
    return skills;
}

bool BotProgress::Compute(std::string_view stage, std::string_view difficulty, Plan* plan) {
    const auto named = EnumFromName<Difficulty>(difficulty);
    if (!named) return false;
    return Compute(stage, *named, plan);
}

bool BotProgress::Compute(std::string_view stage, Difficulty difficulty, Plan* plan) {
    if (!GameData::staticCampaignStageData || !GameData::staticRecommendGunData) return false;
    const StaticRecommendGunData* byStage = GameData::staticRecommendGunData->Find(difficulty);
    const SimpleGunData* gun = byStage ? byStage->Find(std::string(stage)) : nullptr;
    if (!gun) return false;
    // Filled locally and copied out at the end, so a false return leaves the caller's plan as it
    // was.
    Plan p;
    p.gunId = gun->id;
    p.gunLevel = gun->level;
    bool found = false;
    for (const StaticCampaignStageData& record : *GameData::staticCampaignStageData) {
        // The stop comes before the sums, so the stage's own rewards stay out: for the third
        // record, the plan holds the first two. The first record earns nothing but is still found,
        // which makes a valid plan.
        if (record.stageNameId == stage) {
            found = true;
            break;
        }
        const int index = static_cast<int>(difficulty);
        // A record with fewer coin entries than there are difficulties adds nothing here instead
        // of being read past its end.
        if (index < static_cast<int>(record.coinCompleteStage.size())) p.coinsEarned += record.coinCompleteStage[index];
        if (const auto* drops = record.rewards.Find(difficulty))
            for (const RewardData& r : *drops)
                if (r.type == RewardType::Coin) p.coinsEarned += r.value;
        if (const auto* first = record.firstTimeRewards.Find(difficulty))
            for (const RewardData& r : *first) {
                if (r.type == RewardType::Coin) p.coinsEarned += r.value;
                if (r.type == RewardType::Gem) p.gemsEarned += r.value;
            }
    }
    if (!found) return false;
    *plan = p;
    return true;
}

bool BotProgress::ApplyToCurrentStage() {
    if (GameData::mode != GameMode::Campaign || !GameData::currentStage) return false;
    return Apply(GameData::currentStage->id, EnumToName(GameData::currentStage->difficulty));
}

bool BotProgress::Apply(std::string_view stage, std::string_view difficulty) {
    Plan plan;
    // This check and the next one stand before the first change to the wallet, which is what lets
    // a false return mean an untouched profile.
    if (!Compute(stage, difficulty, &plan)) {
        DebugCustom::LogError("[BotProgress] No progress for stage=" + std::string(stage) +
                              " difficulty=" + std::string(difficulty));
        return false;
    }
    ::UserProfile* profile = ProfileManager::UserProfile();
    auto& wallet = GameData::playerResources;
    if (!profile || !wallet || !GameData::playerGuns || !GameData::playerDudods || !GameData::playerDudodSkills ||
        !GameData::playerGrenades || !GameData::staticDudodData) {
        DebugCustom::LogError("[BotProgress] Profile not loaded");
        return false;
    }
    wallet->ReceiveCoin(plan.coinsEarned);
    wallet->ReceiveGem(plan.gemsEarned);

    // The recommended gun, equipped.
    _PlayerGunData& guns = *GameData::playerGuns;
    if (!guns.ContainsKey(plan.gunId)) guns.ReceiveNewGun(plan.gunId);
    // Asked again after the grant: a gun the profile still lacks is neither levelled nor equipped.
    if (guns.ContainsKey(plan.gunId)) {
        while (guns.GetGunLevel(plan.gunId) < plan.gunLevel) guns.IncreaseGunLevel(plan.gunId);
        profile->gunNormalId.Set(plan.gunId);
    }

    // Hero levels while the wallet pays.
    const int dudodId = profile->dudodId;
    if (const StaticDudodData* hero = GameData::staticDudodData->GetData(dudodId)) {
        _PlayerDudodData& heroes = *GameData::playerDudods;
        // upgradeInfo[level] is the price of leaving that level. With 500 coins at level 1 and
        // upgradeInfo[1] = 300, the hero reaches level 2 with 200 coins left. The level is read
        // back from the profile on each turn, and the loop ends at the table's end or at the first
        // price the wallet cannot meet.
        for (int level = heroes.GetDudodLevel(dudodId);
             level < static_cast<int>(hero->upgradeInfo.size()) && wallet->coin >= hero->upgradeInfo[level];
             level = heroes.GetDudodLevel(dudodId)) {
            wallet->ConsumeCoin(hero->upgradeInfo[level]);
            heroes.IncreaseDudodLevel(dudodId);
        }
    }

    // Skill points, then gems.
    if (PlayerDudodSkillData* skills = GameData::playerDudodSkills->GetDudodSkillProgress(dudodId)) {
        for (int id : WantedSkills()) Learn(*skills, dudodId, id);
        // Each pass raises a skill by one level at most, so the gems are spread over the list
        // rather than sunk into its first skill. A pass that raises nothing ends the loop.
        for (bool raised = true; raised;) {
            raised = false;
            for (int id : WantedSkills()) {
                const StaticDudodSkillData* data = Skill(id);
                if (!data || !skills->ContainsKey(id)) continue;
                const int level = skills->GetSkillLevel(id);
                // Level 0 is a skill Learn got no point for; gems do not open it. The size check
                // keeps upgradePrice[level] inside the table.
                if (level <= 0 || level >= data->maxLevel || level >= static_cast<int>(data->upgradePrice.size()))
                    continue;
                const int price = data->upgradePrice[level];
                if (wallet->gem < price) continue;
                wallet->ConsumeGem(price);
                skills->IncreaseLevel(id);
                raised = true;
            }
        }
    }

    // Grenades of the equipped kind with what is left.
    const int grenadeId = profile->grenadeId;
    const StaticGrenadeData* grenade =
        GameData::staticGrenadeData ? GameData::staticGrenadeData->GetData(grenadeId) : nullptr;
    if (grenade && grenade->pricePerUnit > 0) {
        _PlayerGrenadeData& grenades = *GameData::playerGrenades;
        const int have = grenades.ContainsKey(grenadeId) ? grenades.GetQuantityHave(grenadeId) : 0;
        int buy = kGrenadeStock - have;
        // The lesser of what is missing and what can be paid: with 3 in stock, 250 coins and a
        // price of 50, 7 are missing but 5 are bought. A stock above kGrenadeStock makes buy
        // negative, and nothing is bought.
        if (buy > wallet->coin / grenade->pricePerUnit) buy = wallet->coin / grenade->pricePerUnit;
        if (buy > 0) {
            wallet->ConsumeCoin(buy * grenade->pricePerUnit);
            grenades.Receive(grenadeId, buy);
        }
    }
    PlayerData::Commit("bot progress");
    DebugCustom::Log("[BotProgress] stage=" + std::string(stage) + " gun=" + std::to_string(plan.gunId) + " lv" +
                     std::to_string(plan.gunLevel) + " hero lv" +
                     std::to_string(GameData::playerDudods->GetDudodLevel(dudodId)) +
                     " coins left=" + std::to_string(wallet->coin));
    return true;
}
