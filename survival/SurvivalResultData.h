#pragma once
// The figures of a finished run, handed to the result screen. `comboScore` is
// the sum of every wave's combo bonus, so that the shown parts add up to
// `totalScore`; `highestComboKill` is the best combo of the last wave begun.
struct SurvivalResultData {
    int numberWave = 0;
    int soldierKill = 0;
    int soldierScore = 0;
    int vehicleKill = 0;
    int vehicleScore = 0;
    int bossKill = 0;
    int bossScore = 0;
    int timeScore = 0;
    int highestComboKill = 0;
    int totalScore = 0;
    int comboScore = 0;

    SurvivalResultData() = default;
    SurvivalResultData(int numberWave_, int soldierKill_, int soldierScore_, int vehicleKill_, int vehicleScore_,
                       int bossKill_, int bossScore_, int timeScore_, int highestComboKill_, int totalScore_,
                       int comboScore_ = 0)
        : numberWave(numberWave_),
          soldierKill(soldierKill_),
          soldierScore(soldierScore_),
          vehicleKill(vehicleKill_),
          vehicleScore(vehicleScore_),
          bossKill(bossKill_),
          bossScore(bossScore_),
          timeScore(timeScore_),
          highestComboKill(highestComboKill_),
          totalScore(totalScore_),
          comboScore(comboScore_) {}
};
