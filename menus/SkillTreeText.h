#pragma once
// The skill tree's texts and prices as plain code: the point text, the main
// description with its value coloured, the list of every level's value
// (in reading order for the language) and the reset price.
#include <string>
#include <string_view>
#include <vector>

class SkillTreeText {
public:
    static constexpr int kResetGemsPerSkill = 30;

    // Gems to reset a hero with `trainedSkills` skills above level 0.
    static int ResetPrice(int trainedSkills) { return trainedSkills * kResetGemsPerSkill; }
    // A value in the default number form: 5 -> "5", 7.5 -> "7.5".
    static std::string Number(float value);
    // `format` with "{0}" replaced by `value`.
    static std::string Format(std::string_view format, std::string_view value);
    // Every standalone occurrence of `number` wrapped as <color=C>number</color>;
    // digits that are part of a longer number ("15" in "150" or "1.5") are left.
    static std::string WrapNumber(std::string_view text, std::string_view number, std::string_view colour);
    // The point caption with the number filled in and coloured yellow.
    static std::string PointText(std::string_view format, int points);
    // The main description for the value of the current level (level 0 shows
    // the first level's value), the value coloured green.
    static std::string MainDescription(std::string_view format, const std::vector<float>& values, int level);
    // Every level's value joined with "/", the current one green: English
    // caption + list; Persian the list from the last value, then the caption;
    // other languages the caption alone.
    static std::string SubDescription(std::string_view caption, const std::vector<float>& values, int level,
                                      std::string_view language);
};
