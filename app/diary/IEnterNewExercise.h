#pragma once
#include <string>

#include "app/core/App.h"
#include "engine/scene/Scene.h"

namespace fg {

struct IEnterNewExerciseParams {
    std::string var1;  // the exercise's name and minutes
    int var2 = 0;      // its FGS
};
inline constexpr eng::SceneRoute<IEnterNewExerciseParams> kIEnterNewExercise{"iEnterNewExercise"};

// The last step of an exercise entry: one of 24 sport icons; the pick stores the exercise in
// the recent list and the diary, then the exercise tip follows.
class IEnterNewExercise : public eng::SceneWith<IEnterNewExerciseParams> {
  public:
    explicit IEnterNewExercise(App& app) : app_(app) {}

    void create(const IEnterNewExerciseParams& params) override;
    void enter(const IEnterNewExerciseParams&) override;

  private:
    void pick(const std::string& icon);

    App& app_;
    std::string name_;
    int fgs_ = 0;
    bool picked_ = false;  // the first pick stores; later releases do nothing
};

// The sport icons, row by row.
inline constexpr const char* kExerciseIcons[24] = {
    "archery",   "cycling",   "football",     "running",      "tennis",    "triathlon",
    "canoa",     "sailing",   "swimming",     "synchronized", "waterpolo", "weightlift",
    "fencing",   "judo",      "mountainbike", "tabletennis",  "taekwondo", "volleyball",
    "badminton", "balonmano", "basket",       "gymart",       "gymrhyt",   "hockey"};

// The label of an exercise entry: "<name> <minutes> min", the minutes in their shortest form.
std::string exerciseLabel(const std::string& name, double minutes);

}  // namespace fg
