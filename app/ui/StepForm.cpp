/*
 * Runs a form as a chain of steps on one layer: begin opens a step, prompt, field and button add
 * its nodes, and leave slides nodes out and opens the next step. The step number ties each button
 * to the step it was made in, and the handles refer to nodes of the current step.
 */
#include "app/ui/StepForm.h"

#include "app/ui/Patterns.h"

namespace fg {

void StepForm::begin() {
    // From here on the buttons of earlier steps do nothing, because each remembers the number it
    // was made under.
    ++step_;
    taken_ = false;
    promptHandle = {};
    fieldHandle = {};
    okHandle = {};
}

eng::Text& StepForm::prompt(const std::string& text, double y, double size, PromptEntry entry) {
    eng::Text& t = layer_->add<eng::Text>(text, "Bariol-Light", size, 300, 0, eng::TextAlign::centre,
                                          eng::Color::black());
    t.setPosition(160, y);
    // A prompt from a tenth grows from 0.1 to 1.1 and settles at 1; the pulse itself sets no
    // starting scale.
    if (entry == PromptEntry::fromTenth) t.setScale(0.1, 0.1);
    if (entry != PromptEntry::still) pulse(app_, t, kPulseForm);
    promptHandle = eng::handleOf(t);
    return t;
}

eng::TextField& StepForm::field(eng::KeyboardType keyboard, double x, double y, double width, double height,
                                double fontSize) {
    eng::TextField& f =
        layer_->add<eng::TextField>(app_.widgets, app_.textInputHost(), width, height, keyboard, fontSize);
    f.setPosition(x, y);
    f.focus();
    fieldHandle = eng::handleOf(f);
    return f;
}

eng::Button& StepForm::button(eng::ButtonOptions look, double x, double y,
                              std::function<void(eng::Button&)> onRelease) {
    // A button still sliding out when the next step has begun belongs to its own step.
    look.onRelease = [this, step = step_, onRelease = std::move(onRelease)](eng::Button& b) {
        if (!taken_ && step == step_) onRelease(b);
    };
    eng::Button& b = layer_->add<eng::Button>(app_.widgets, std::move(look));
    b.setPosition(x, y);
    return b;
}

void StepForm::slideOut(const eng::Handle<eng::Node>& node) {
    eng::Node* n = node.get();
    if (!n) return;
    app_.stashedTransition(
        *n, {.time = slide_.time, .x = slide_.toX(*n), .onComplete = [](eng::Handle<eng::Node> h) {
                 if (eng::Node* gone = h.get()) gone->removeSelf();
             }});
}

void StepForm::leave(std::initializer_list<std::pair<int64_t, std::vector<eng::Handle<eng::Node>>>> outs,
                     int64_t nextAt, std::function<void()> next) {
    // All times count from this call, independently of one another. Each timer copies its handles,
    // since the list's contents do not outlive the call.
    for (const auto& [at, nodes] : outs)
        app_.stashedTimer(owner_, at, [this, nodes] {
            for (const eng::Handle<eng::Node>& h : nodes) slideOut(h);
        });
    // begin must come first: buttons made by `next` before it would carry the old number and never
    // react, and the new handles would be cleared.
    app_.stashedTimer(owner_, nextAt, [this, next = std::move(next)] {
        begin();
        next();
    });
}

}  // namespace fg
