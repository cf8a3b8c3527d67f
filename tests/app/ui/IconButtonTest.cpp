/*
 * Checks on the home screen's lunch icon that an icon button answers only a touch that began on
 * it.
 */
#include <memory>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"

namespace {

constexpr int64_t kNow = 1772445600;  // 2026-03-02 10:00 UTC

// The home screen's meal icons are icon buttons: the lunch icon lies at (120, 250).
class IconButtonTest : public fgtest::TempDirTest {
  protected:
    void SetUp() override {
        // The base creates `dir_`, which the harness needs, so it runs first.
        TempDirTest::SetUp();
        h_ = std::make_unique<fgtest::AppHarness>(dir_, kNow);
        fg::App& app = h_->app();
        app.settingsBox.set("disclaimer", true);
        app.settingsBox.set("userFGS", 100);
        app.sceneState.userFGS = 100;
        app.gotoScene("homeView");
        h_->wait(600);
        ASSERT_EQ(h_->scene(), "homeView");
    }
    std::unique_ptr<fgtest::AppHarness> h_;
};

TEST_F(IconButtonTest, ATouchThatBeganElsewhereDoesNotReleaseTheButton) {
    h_->script().drag({10, 250}, {120, 250}, 160);
    h_->wait(600);
    EXPECT_EQ(h_->scene(), "homeView");
    // A plain tap at the drag's end point does open lunch, which proves that the drag reached the
    // icon and was ignored.
    h_->tap(120, 250);
    h_->wait(600);
    EXPECT_EQ(h_->scene(), "lunchView");
}

}  // namespace
