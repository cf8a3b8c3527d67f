#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "app/core/App.h"
#include "engine/scene/Scene.h"

namespace fg {

// The day a trip goes to; either absent means the present (a screen reached without them still
// works on today).
struct EnterFoodAnotherDayParams {
    std::optional<int64_t> var1;    // the chosen time, epoch seconds
    std::optional<LocalDate> var2;  // its local date record
};
inline constexpr eng::SceneRoute<EnterFoodAnotherDayParams> kEnterFoodAnotherDay{"enterFoodAnotherDay"};

// The meal picker for another day, reached from the diary's "+1" with the chosen time (`var1`,
// epoch seconds) and its local date record (`var2`). It begins a trip to that day: the next
// entry stored goes to it.
class EnterFoodAnotherDay : public eng::SceneWith<EnterFoodAnotherDayParams> {
  public:
    explicit EnterFoodAnotherDay(App& app) : app_(app) {}

    void create(const EnterFoodAnotherDayParams& params) override;
    void enter(const EnterFoodAnotherDayParams& params) override;
    void exit() override;

  private:
    void showChecks();

    App& app_;
    int64_t chosenTime_ = 0;
    LocalDate chosenDate_;
    std::array<eng::Handle<eng::Image>, 5> checks_;
};

// The chosen time and date a trip screen received as `var1` and `var2`; the present when they
// are missing.
struct ChosenDay {
    int64_t time;
    LocalDate date;
};
ChosenDay chosenDay(const App& app, std::optional<int64_t> time, std::optional<LocalDate> date);
// The chosen day is today when its day, month and year are those of the present local date.
bool isToday(const App& app, const LocalDate& date);
// "Today" in the current language when the chosen day is today, else "Time travel" (the same
// in every language).
std::string tripCaption(const App& app, const LocalDate& date);

}  // namespace fg
