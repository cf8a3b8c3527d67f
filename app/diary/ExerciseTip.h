#pragma once
#include <string>

#include "app/core/App.h"
#include "app/diary/TipPage.h"
#include "app/ui/Routes.h"
#include "engine/scene/Scene.h"

namespace fg {

// What the exercise tip keeps while its module is loaded: the random generator is seeded once,
// on the first visit.
struct ExerciseTipModule {
    bool seeded = false;
};

// The tip after an exercise: a random one; its check button counts the exercise, checks the
// achievements and opens the diary.
class ExerciseTip : public eng::SceneWith<ExerciseTipParams> {
  public:
    ExerciseTip(App& app, ExerciseTipModule& module) : app_(app), module_(module) {}

    void create(const ExerciseTipParams& params) override;
    void enter(const ExerciseTipParams&) override;
    void exit() override;

  private:
    void check();

    App& app_;
    ExerciseTipModule& module_;
    std::string period_ = "exercise";
    TipPageTexts texts_;
    bool checked_ = false;  // the check acts once
};

}  // namespace fg
