/*
 * Decides which achievements and badge groups a counted entry completes, and sums up how far the
 * game has come. checkAchievements builds one Run per call and feeds it the count, the period and
 * today's date; numbered achievements complete through Run::complete, which updates the record,
 * counters, score and banner. The steps build on each other: the full-day rule reads the date the
 * period rule has just stored, and the badge groups read counts raised by earlier completions.
 * Changes gather in the settings until finish writes them once. checkProgress only reads.
 */
#include "app/achievements/CheckAchievements.h"

#include <cmath>
#include <optional>

#include "app/achievements/AchievementTable.h"
#include "app/achievements/InitAchievements.h"
#include "app/core/DateRecord.h"
#include "app/core/MealPeriod.h"
#include "app/core/Settings.h"
#include "app/core/SettingsDefaults.h"
#include "app/core/Translations.h"
#include "engine/native/KeyValueBox.h"

namespace fg {
namespace {

// Pairs the exact value a counter must reach with the achievement number it completes.
struct Milestone {
    int at;
    int achievement;
};

constexpr Milestone kFoodCountMilestones[] = {{10, 7},   {19, 11},  {50, 19}, {70, 22},
                                              {100, 30}, {150, 36}, {300, 39}};
// Keyed by the entry count, not by pages: four entries make a page, so 3 pages is 12 and 30 pages
// is 120. None of these values appears in kFoodCountMilestones, so one count completes at most one
// achievement from the two tables.
constexpr Milestone kPageMilestones[] = {{12, 9}, {24, 13}, {40, 18}, {80, 23}, {120, 29}, {200, 37}};
constexpr Milestone kFullDayMilestones[] = {{1, 6}, {2, 10}, {3, 12}, {7, 21}, {14, 28}, {31, 38}};
constexpr Milestone kBreakfastDays[] = {{1, 1}, {5, 14}, {14, 24}, {31, 32}};
constexpr Milestone kLunchDays[] = {{1, 2}, {5, 15}, {14, 25}, {31, 33}};
constexpr Milestone kDinnerDays[] = {{1, 3}, {5, 16}, {14, 26}, {31, 34}};
constexpr Milestone kSnackDays[] = {{1, 4}};
constexpr Milestone kExerciseDays[] = {{1, 5}, {3, 17}, {6, 27}, {15, 35}};

// Matches on equality, not on a threshold: 10 in the food table gives 7, while 9 and 11 give
// nothing. The counters therefore have to move one step at a time, as a skipped value never fires
// later.
template <size_t N>
std::optional<int> milestone(const Milestone (&table)[N], int value) {
    for (const auto& m : table)
        if (m.at == value) return m.achievement;
    return std::nullopt;
}

std::optional<int> periodMilestone(MealPeriod p, int days) {
    switch (p) {
        case MealPeriod::breakfast:
            return milestone(kBreakfastDays, days);
        case MealPeriod::lunch:
            return milestone(kLunchDays, days);
        case MealPeriod::dinner:
            return milestone(kDinnerDays, days);
        case MealPeriod::snack:
            return milestone(kSnackDays, days);
        case MealPeriod::exercise:
            return milestone(kExerciseDays, days);
    }
    return std::nullopt;
}

// Badge groups that close with an achievement: the member count that completes them.
struct GroupClose {
    int group;
    int completeAt;
    int closing;
};
// completeAt must equal the number of table entries in the group that do not close it. Group 1 has
// achievements 1-7, so 7 completes it and number 8 closes it; group 2 has 9-19, which makes 11.
// Adding or moving an achievement means changing these counts too.
constexpr GroupClose kGroupCloses[] = {{1, 7, 8}, {2, 11, 20}, {3, 10, 31}};
constexpr GroupClose kLastGroupClose = {5, 2, 40};
// Group 4 has no closing achievement: it unlocks once its members and the tips reader are done.
constexpr int kAdvancedGroup = 4;
constexpr int kAdvancedGroupSize = 6;
constexpr int kAdvancedGroupGate = 37;
constexpr const char* kAdvancedGroupKey = "You finished the advanced level";

// The state of one check. It keeps a reference to the context, so it must not outlive the call
// that created it.
class Run {
  public:
    explicit Run(const AchievementContext& ctx) : ctx_(ctx), s_(ctx.settings), dirty_(ctx.carriesChanges) {}

    // Marks the settings for the one save at the end of the run: a run's changes reach the disk
    // together, all or none, in one write.
    void save() { dirty_ = true; }
    // Writes only when a rule marked a change or the caller brought some along. Clearing the flag
    // makes a second call harmless.
    void finish() {
        if (dirty_) result_.saved = s_.save() && result_.saved;
        dirty_ = false;
    }

    // A missing list, a list shorter than n or a record that is not an object all count as not
    // completed.
    bool isCompleted(int n) const {
        const auto* list = ctx_.settings.find("achievements");
        if (!list || !list->is_array() || list->size() < static_cast<size_t>(n)) return false;
        const auto& r = (*list)[static_cast<size_t>(n - 1)];
        return r.is_object() && r.value("isCompleted", false) == true;
    }

    // The early return keeps points, counters and banner from being applied twice for the same
    // achievement.
    void complete(int n) {
        if (isCompleted(n)) return;
        const auto& info = achievementInfo(n);
        auto& list = ctx_.settings.at("achievements");
        if (!list.is_array()) list = nlohmann::json::array();
        // Records sit at index n - 1, so gaps are filled with open records first. With an empty
        // list and n = 7, records 1 to 7 are built and only the seventh is then completed.
        while (list.size() < static_cast<size_t>(n))
            list.push_back(
                achievementRecord(static_cast<int>(list.size()) + 1, ctx_.translations, ctx_.language));
        auto& record = list[static_cast<size_t>(n - 1)];
        if (!record.is_object()) record = achievementRecord(n, ctx_.translations, ctx_.language);
        record["isCompleted"] = true;

        s_.set("nAchievements", s_.number("nAchievements") + 1);
        std::string text = ctx_.translations.get(info.nameKey, ctx_.language);
        s_.set("mostRecentAchievement", text);
        // A closing achievement unlocks its group's badge instead of raising the member count.
        // Group 1 thus stays at 7 when number 8 completes, as completeAt expects.
        if (info.closesGroup)
            s_.setAt("unlockedBadges", info.group, true, ctx_.nowEpoch);
        else
            s_.setAt("badges", info.group, s_.numberAt("badges", info.group) + 1, ctx_.nowEpoch);
        s_.set("userScore", s_.number("userScore") + info.points);
        save();
        result_.completed.push_back(n);
        // The banner is called before finish writes the settings, so a failed write shows only in
        // the result's saved flag.
        if (ctx_.showBanner) ctx_.showBanner(text, achievementIconId(n));
    }

    void completeMilestone(std::optional<int> n) {
        if (n) complete(*n);
    }

    // Counts distinct days per period, not entries: a second breakfast on the same day returns
    // early. If the stored count is 4 and the last breakfast was on another day, the count becomes
    // 5 and achievement 14 completes.
    void firstEntryToday(MealPeriod p, const LocalDate& today) {
        int n = periodNumber(p);
        if (!s_.dateAt("tLastFood", n)) {  // missing or unreadable: yesterday
            s_.setAt("tLastFood", n, dateRecord(ctx_.nowEpoch - kDaySeconds), ctx_.nowEpoch);
            save();
        }
        auto last = s_.dateAt("tLastFood", n);
        if (last && sameDate(*last, today)) return;
        int days = static_cast<int>(s_.numberAt("timesPeriod", n)) + 1;
        s_.setAt("timesPeriod", n, days, ctx_.nowEpoch);
        save();
        s_.setAt("tLastFood", n, dateRecord(ctx_.nowEpoch), ctx_.nowEpoch);
        save();
        completeMilestone(periodMilestone(p, days));
    }

    // A day is full once breakfast, lunch and dinner all carry today's date; snacks and exercise
    // play no part. lastTimeFullDay lets each day count once, so later entries on a full day
    // change nothing. The third full day completes achievement 12.
    void fullDay(const LocalDate& today) {
        auto lastFull = s_.date("lastTimeFullDay");
        if (lastFull && sameDate(*lastFull, today)) return;
        for (MealPeriod p : {MealPeriod::breakfast, MealPeriod::lunch, MealPeriod::dinner}) {
            auto d = s_.dateAt("tLastFood", periodNumber(p));
            if (!d || !sameDate(*d, today)) return;
        }
        int days = static_cast<int>(s_.number("nFullDays")) + 1;
        s_.set("nFullDays", days);
        completeMilestone(milestone(kFullDayMilestones, days));
        s_.set("lastTimeFullDay", dateRecord(ctx_.nowEpoch));
        save();
    }

    void badgeGroups() {
        for (const auto& g : kGroupCloses)
            if (s_.numberAt("badges", g.group) == g.completeAt && !isCompleted(g.closing))
                complete(g.closing);
        if (s_.numberAt("badges", kAdvancedGroup) == kAdvancedGroupSize && isCompleted(kAdvancedGroupGate)) {
            // Moving the count from 6 to 7 marks the group as handled: the equality test above no
            // longer holds, so later runs do not unlock it again. This unlock adds no points and
            // shows no banner.
            s_.setAt("badges", kAdvancedGroup, kAdvancedGroupSize + 1, ctx_.nowEpoch);
            s_.set("mostRecentAchievement", ctx_.translations.get(kAdvancedGroupKey, ctx_.language));
            s_.setAt("unlockedBadges", kAdvancedGroup, true, ctx_.nowEpoch);
            save();
        }
        // Checked after the advanced group, so when both finish in one run mostRecentAchievement
        // ends up with the text of number 40.
        const auto& g = kLastGroupClose;
        if (s_.numberAt("badges", g.group) == g.completeAt && !isCompleted(g.closing)) complete(g.closing);
    }

    CheckResult result() const { return result_; }

  private:
    const AchievementContext& ctx_;
    Settings s_;
    CheckResult result_;
    bool dirty_ = false;
};

}  // namespace

CheckResult checkAchievements(const AchievementContext& ctx, std::string_view period, int count) {
    Run run(ctx);
    run.completeMilestone(milestone(kFoodCountMilestones, count));
    run.completeMilestone(milestone(kPageMilestones, count));
    // The date is taken once, so the period rule and the full-day rule compare against the same
    // day.
    LocalDate today = localDate(ctx.nowEpoch);
    if (auto p = periodFromName(period)) run.firstEntryToday(*p, today);
    run.fullDay(today);
    run.badgeGroups();
    run.finish();
    return run.result();
}

// Walks all 40 numbers, whatever the length of the stored list; a missing record counts as open
// with the table's points and the untranslated name key. A stored reward takes precedence over the
// table, so 0.05 counts as 5 points.
Progress checkProgress(const eng::KeyValueBox& settings) {
    Progress out;
    const auto* list = settings.find("achievements");
    for (int n = 1; n <= kAchievementCount; ++n) {
        const nlohmann::json* r = nullptr;
        if (list && list->is_array() && list->size() >= static_cast<size_t>(n))
            r = &(*list)[static_cast<size_t>(n - 1)];
        bool done = r && r->is_object() && r->value("isCompleted", false) == true;
        // The stored reward is points / 100; read back as whole points so the sum stays exact.
        int points = achievementInfo(n).points;
        if (r && r->is_object() && r->contains("reward") && (*r)["reward"].is_number())
            points = static_cast<int>(std::lround((*r)["reward"].get<double>() * kGamePoints));
        // An empty nextText means no open achievement has been found yet. The text built below is
        // never empty, so the first open one stays. With only number 1 done and no record for
        // number 2, it reads "Enter a lunch (+2 %)".
        if (done) {
            out.points += points;
        } else if (out.nextText.empty()) {
            std::string name = r && r->is_object() && r->contains("name") && (*r)["name"].is_string()
                                   ? (*r)["name"].get<std::string>()
                                   : std::string(achievementInfo(n).nameKey);
            out.nextText = name + " (+" + std::to_string(points) + " %)";
        }
    }
    out.share = static_cast<double>(out.points) / kGamePoints;
    return out;
}

}  // namespace fg
