#pragma once
#include <array>
#include <string>

namespace fg {

// The 40 achievements. Rewards are kept as whole points out of 100 so that they add up to
// exactly the whole game; the settings box stores points / 100.
struct AchievementInfo {
    int number;           // 1-40, the index in `achievements`
    const char* nameKey;  // translation key of the name
    int points;           // 2, 3, 4, 5 or 7
    int group;            // the badge group it counts in or closes
    bool closesGroup;
};

inline constexpr int kAchievementCount = 40;
inline constexpr int kGamePoints = 100;

inline constexpr std::array<AchievementInfo, kAchievementCount> kAchievements = {{
    {1, "Enter a breakfast", 2, 1, false},
    {2, "Enter a lunch", 2, 1, false},
    {3, "Enter a dinner", 2, 1, false},
    {4, "Enter a snack", 2, 1, false},
    {5, "Enter an exercise", 2, 1, false},
    {6, "Enter a day full of stats", 3, 1, false},
    {7, "Enter a food 10 times", 2, 1, false},
    {8, "Complete the 7 previous achievements", 5, 1, true},
    {9, "Unlock 3 pages of food tips", 2, 2, false},
    {10, "Enter 2 days full of stats", 2, 2, false},
    {11, "Enter a food 19 times", 2, 2, false},
    {12, "Enter 3 days full of stats", 2, 2, false},
    {13, "Unlock 6 pages of food tips", 2, 2, false},
    {14, "Enter a breakfast 5 days", 2, 2, false},
    {15, "Enter a lunch 5 days", 2, 2, false},
    {16, "Enter a dinner 5 days", 2, 2, false},
    {17, "Enter an exercise 3 days", 2, 2, false},
    {18, "Unlock 10 pages of food tips", 2, 2, false},
    {19, "Enter a food 50 times", 3, 2, false},
    {20, "Complete boarding phase", 7, 2, true},
    {21, "Enter 7 days full of stats", 3, 3, false},
    {22, "Enter a food 70 times", 2, 3, false},
    {23, "Unlock 20 pages of food tips", 2, 3, false},
    {24, "Enter a breakfast 14 days", 2, 3, false},
    {25, "Enter a lunch 14 days", 2, 3, false},
    {26, "Enter a dinner 14 days", 2, 3, false},
    {27, "Enter an exercise 6 days", 2, 3, false},
    {28, "Enter 14 days full of stats", 4, 3, false},
    {29, "Unlock 30 pages of food tips", 3, 3, false},
    {30, "Enter a food 100 times", 3, 3, false},
    {31, "Complete habit building phase", 5, 3, true},
    {32, "Enter a breakfast 31 days", 2, 4, false},
    {33, "Enter a lunch 31 days", 2, 4, false},
    {34, "Enter a dinner 31 days", 2, 4, false},
    {35, "Enter an exercise 15 days", 2, 4, false},
    {36, "Enter a food 150 times", 2, 4, false},
    {37, "Read all the food tips and quotes", 3, 4, false},
    {38, "Enter 31 days full of stats", 3, 5, false},
    {39, "Enter a food 300 times", 2, 5, false},
    {40, "You finished the ForkGauge game", 2, 5, true},
}};

inline const AchievementInfo& achievementInfo(int number) {
    return kAchievements.at(number - 1);
}

// "A" followed by the number: the icon id of the banner and the list.
inline std::string achievementIconId(int number) {
    return "A" + std::to_string(number);
}
inline std::string achievementIconPath(int number) {
    return "assets/icons/achievements/" + achievementIconId(number) + ".png";
}

}  // namespace fg
