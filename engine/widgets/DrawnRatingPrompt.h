#pragma once
#include "engine/display/Group.h"
#include "engine/native/RatingPrompt.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

// The rating prompt drawn by the engine: a modal AlertDialog on `layer` (the stage, above every
// scene) with the prompt's title, caption and buttons.
class DrawnRatingPrompt final : public RatingPromptPresenter {
  public:
    DrawnRatingPrompt(Group& layer, const WidgetEnv& env) : layer_(layer), env_(env) {}
    void present(const RatingPromptView& view, Answer answer) override;

  private:
    Group& layer_;   // non-owning: the stage outlives the services
    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
};

}  // namespace eng
