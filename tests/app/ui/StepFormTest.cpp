#include "app/ui/StepForm.h"

#include <string>
#include <vector>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"

namespace {

constexpr int64_t kNow = 1772442000;  // 2026-03-02 09:00 UTC

class StepFormTest : public fgtest::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        h_ = std::make_unique<fgtest::AppHarness>(dir_ / "documents", kNow);
        layer_ = &h_->engine().scenes().stage().add<eng::Group>();
        form_.emplace(h_->app(), *layer_, *layer_,
                      fg::StepSlide{.time = 300, .toX = [](const eng::Node&) { return 500.0; }});
    }
    void TearDown() override {
        form_.reset();
        if (layer_) layer_->removeSelf();
        h_.reset();
        TempDirTest::TearDown();
    }
    eng::Button& button(const std::string& label, double y) {
        eng::ButtonOptions o;
        o.label = label;
        o.width = 100;
        o.height = 40;
        return form_->button(o, 160, y, [this, label](eng::Button&) { taps_.push_back(label); });
    }
    std::unique_ptr<fgtest::AppHarness> h_;
    eng::Group* layer_ = nullptr;
    std::optional<fg::StepForm> form_;
    std::vector<std::string> taps_;
};

}  // namespace

// A step's buttons act until it takes its answer; a button of a step that has ended stays inert
// even while it is still on the screen, sliding out.
TEST_F(StepFormTest, AStepsButtonsActOnlyWhileItIsTheCurrentStepAndUnanswered) {
    button("first", 100);
    h_->tap(160, 100);
    h_->tap(160, 100);
    EXPECT_EQ(taps_, (std::vector<std::string>{"first", "first"}));
    form_->take();
    h_->tap(160, 100);
    EXPECT_EQ(taps_.size(), 2u);

    form_->begin();  // the next step, the old button still there
    button("second", 200);
    h_->tap(160, 100);
    h_->tap(160, 200);
    EXPECT_EQ(taps_, (std::vector<std::string>{"first", "first", "second"}));
}

TEST_F(StepFormTest, LeavingSlidesEachGroupOutAtItsTimeThenBeginsTheNextStep) {
    eng::Text& prompt = form_->prompt("Name?", 190);
    eng::TextField& field = form_->field(eng::KeyboardType::defaultKeys, 105, 260, 100);
    form_->okHandle = eng::handleOf(button("OK", 260));
    EXPECT_EQ(form_->promptHandle.get(), &prompt);
    EXPECT_EQ(form_->fieldHandle.get(), &field);
    form_->take();
    bool next = false;
    form_->leave({{800, {form_->promptHandle}}, {1000, {form_->fieldHandle, form_->okHandle}}}, 2000,
                 [&] { next = true; });
    h_->wait(900);
    EXPECT_GT(prompt.x(), 160);  // on its way out
    EXPECT_EQ(field.x(), 105);   // not yet
    h_->wait(700);               // 1600 ms: the prompt is gone, the field has left too
    EXPECT_FALSE(form_->promptHandle);
    EXPECT_FALSE(form_->fieldHandle);
    EXPECT_FALSE(next);
    h_->wait(500);
    EXPECT_TRUE(next);
    EXPECT_FALSE(form_->taken());  // the new step takes answers
}
