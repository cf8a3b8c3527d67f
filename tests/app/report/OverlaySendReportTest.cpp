/*
 * Drives the report overlay of a running app from day picking to the server's reply, using taps,
 * typed text and waits against an HTTP server on loopback. start() writes the server's base URL
 * into the config, seeds a profile and three logged days and opens the overlay; pickAndSend() then
 * walks the grid, name and address steps. The tests compare what the server kept with the texts
 * and the rating flag in the app. Timing is part of the contract: sending begins about two seconds
 * after the address is accepted, so a test can check, or close the overlay, before it.
 */
#include <atomic>
#include <fstream>
#include <mutex>

#include <gtest/gtest.h>

#include "app/core/CalendarGrid.h"
#include "app/report/ReportRules.h"
#include "app/store/DbFunctions.h"
#include "engine/net/UrlEncoding.h"
#include "tests/app/support/AppHarness.h"
#include "tests/app/support/TempDir.h"
#include "tests/app/support/ZoneGuard.h"
#include "tests/engine/net/LocalServer.h"

namespace {

using fgtest::utc;
constexpr int64_t kNow = 1773136800;  // Tuesday 10 March 2026, 10:00 UTC

// The report endpoint, on loopback: it keeps what it was sent and answers with `reply`.
struct ReportServer {
    // The handler captures this, which holds because the mutex member makes the struct impossible
    // to copy or move. Routes are registered before start(), so the first request already finds
    // them.
    ReportServer() {
        server.routes().Post("/mpdf/examples/prueba.php",
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 // Guards the fields a test body reads as well; the tests take the
                                 // same mutex before they look at them.
                                 std::lock_guard lock(mutex);
                                 ++posts;
                                 email = req.get_param_value("email");
                                 // The target is kept undecoded so that a test can see the
                                 // percent-encoding itself, while email holds the decoded
                                 // parameter.
                                 rawQuery = req.target;
                                 rawBody = req.body;
                                 contentType = req.get_header_value("Content-Type");
                                 res.set_content(reply, "text/plain");
                             });
        server.start();
    }
    eng::test::LocalServer<> server;
    std::mutex mutex;
    int posts = 0;
    std::string reply, email, rawQuery, rawBody, contentType;
};

class OverlaySendReportTest : public fgtest::TempDirTest {
  protected:
    void start(const std::string& reportServer, const std::string& language = "en") {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the harness is built on the same folder.
        std::ofstream(dir_ / "forkgauge-config.json") << R"({"reportServer": ")" + reportServer + R"("})";
        h_ = std::make_unique<fgtest::AppHarness>(dir_, kNow, language, language);
        fg::App& app = h_->app();
        app.settingsBox.set("userSex", "Female");
        app.settingsBox.set("userEdad", 30);
        app.settingsBox.set("userPeso", 70);
        app.settingsBox.set("userEstatura", 170);
        // The budget is what the report's percentages are taken from: of 20, the entries below are
        // 50% (10), 20% (4) and 7.5% (1.5).
        h_->giveProfile({.budget = 20, .tipsEnabled = std::nullopt});
        log("breakfast", "Toast", 10, utc(2026, 3, 2, 8));
        log("lunch", "<script>", 4, utc(2026, 3, 5, 13));
        log("exercise", "Walk", 1.5, utc(2026, 2, 26, 18));
        app.gotoScene("homeView");
        h_->wait(500);
        app.engine.scenes().showOverlay("overlaySendReport");
        h_->wait(600);
    }
    void TearDown() override {
        // The app was built on dir_, so it is destroyed before the base class ends its own part of
        // the fixture.
        h_.reset();
        TempDirTest::TearDown();
    }
    // A failed ASSERT_TRUE returns from this helper alone; the test is marked as failed, but
    // start() carries on.
    void log(const char* table, const char* name, double fgs, int64_t when) {
        ASSERT_TRUE(
            fg::dbFunctions::insertDataTimeTravel(table, name, fgs, "assets/icon.png", when, *h_->app().db));
    }
    // Taps the cell of `date` in the grid of the month shown.
    void tapDay(int year, int month, int day, int shownYear, int shownMonth) {
        const fg::CalendarGrid grid = fg::calendarGrid(shownYear, shownMonth);
        // The whole date is compared, not just the day number, so a cell of a neighbouring month
        // cannot be taken for the wanted one.
        for (const fg::CalendarCell& c : grid.cells)
            if (c.date.year == year && c.date.month == month && c.date.day == day) {
                // Columns and rows count from 1, and taking off a half aims at the middle of the
                // cell: column 1 gives 320 / 7 * 0.5, about 22.9, and column 7 about 297.1.
                h_->tap(320.0 / 7 * (c.column - 0.5), 117 + grid.rowHeight * (c.row - 0.5));
                return;
            }
        ADD_FAILURE() << "no cell for that day";
    }
    void typeAndOk(const std::string& text) {
        ASSERT_EQ(h_->run("type " + text + "\n"), "");
        h_->tap(250, 190);
    }
    // Picks 26 February, 2 and 5 March (5 March twice more: off and on again), names and sends.
    void pickAndSend(const std::string& email) {
        // A tap toggles a day, so 5 March ends up selected after on, off and on. With 2 March and
        // 26 February that makes the 3 expected below, which also proves that turning the month
        // keeps the selection.
        tapDay(2026, 3, 2, 2026, 3);
        tapDay(2026, 3, 5, 2026, 3);
        tapDay(2026, 3, 5, 2026, 3);
        tapDay(2026, 3, 5, 2026, 3);
        tapDay(2026, 3, 4, 2026, 3);  // no entries: not taken
        h_->tap(40, 450);             // "<<"
        h_->wait(100);
        tapDay(2026, 2, 26, 2026, 2);
        EXPECT_TRUE(h_->showsText(app().tr("Selected days") + ": 3"));
        shot("report-grid.png");
        h_->tap(260, 450);  // OK
        h_->wait(100);
        shot("report-name.png");
        typeAndOk("Ana");
        // The address step follows the name after a delay; 2100 ms is enough to be on it before
        // typing.
        h_->wait(2100);
        ASSERT_EQ(h_->run("type " + email + "\n"), "");
        shot("report-email.png");
        h_->tap(250, 190);
    }
    // Saved when FG_SHOTS_DIR names a folder, to be looked at.
    void shot(const std::string& name) {
        if (const char* shots = std::getenv("FG_SHOTS_DIR")) h_->shot(std::filesystem::path(shots) / name);
    }
    fg::App& app() { return h_->app(); }
    std::unique_ptr<fgtest::AppHarness> h_;
};

// Checks the upload from both ends: the raw request as the server saw it, then the decoded
// document against one built afresh from the same settings box and database.
TEST_F(OverlaySendReportTest, a_report_of_three_days_over_two_months_is_posted_once_and_reads_back_exactly) {
    ReportServer server;
    start(server.server.base());
    pickAndSend("ana+diet@example.org");
    EXPECT_TRUE(h_->showsText("Email address OK"));
    h_->wait(2100);  // the sending step begins, and the reply is let in
    h_->wait(100);
    {
        // The block releases the mutex before the overlay is driven any further.
        std::lock_guard lock(server.mutex);
        EXPECT_EQ(server.posts, 1);
        EXPECT_EQ(server.email, "ana+diet@example.org");
        // The "+" has to travel as %2B, since a form reader would turn a bare "+" into a space.
        EXPECT_NE(server.rawQuery.find("email=ana%2Bdiet%40example.org"), std::string::npos);
        EXPECT_EQ(server.contentType, "application/x-www-form-urlencoded");
        // rfind with position 0 looks at the start only, so this means "begins with data="; the
        // substr(5) below then drops those five characters.
        ASSERT_EQ(server.rawBody.rfind("data=", 0), 0u);
        const std::string document = eng::percentDecode(server.rawBody.substr(5), /*plusIsSpace=*/true);
        // The same document the store writes for those days, in ascending order.
        fg::ReportStatistics stats;
        const std::vector<int64_t> noons = {utc(2026, 2, 26, 12), utc(2026, 3, 2, 12), utc(2026, 3, 5, 12)};
        EXPECT_NE(document.find("Thu 26/2"), std::string::npos);
        EXPECT_LT(document.find("Thu 26/2"), document.find("Mon 2/3"));
        EXPECT_LT(document.find("Mon 2/3"), document.find("Thu 5/3"));
        EXPECT_GT(document.find("Thu 5/3"),
                  document.find("float:right\" width=\"48%\""));  // the third, right
        // The lunch of 4 out of 20 reads as -20%, and its name, logged as a tag, must appear
        // escaped and not as markup.
        EXPECT_NE(document.find("&lt;script&gt; -20%"), std::string::npos);
        EXPECT_EQ(document.find("<script>"), std::string::npos);
        EXPECT_NE(document.find("<b>Name:</b> Ana"), std::string::npos);
        EXPECT_NE(document.find("70.0 kg"), std::string::npos);
        // Gathers the facts by hand, with the name and address typed above and the three days
        // picked, so the expected text does not depend on what the overlay collected.
        const fg::ReportData data = [&] {
            fg::ReportFacts f;
            f.name = "Ana";
            f.email = "ana+diet@example.org";
            f.now = app().engine.clock().epochSeconds();
            f.chosenDays = 3;
            f.daysUsingForkGauge = fg::dbFunctions::nDaysUsingForkGauge(*app().db);
            f.completedShare = 0;
            return fg::makeReportData(app().settingsBox,
                                      fg::dbFunctions::reportStatistics(noons, 20, *app().db), f);
        }();
        // Equality of the whole text catches differences the single searches above would miss. The
        // 20 must match the budget given in start().
        EXPECT_EQ(document, fg::dbFunctions::printSelectedDaysToTable(
                                noons, data, *app().db, {app().translations, app().language}, 20));
    }
    EXPECT_TRUE(h_->showsText(app().tr("Sending the report completed!")));
    EXPECT_TRUE(app().showRateApp);
    h_->wait(2100);
    EXPECT_TRUE(h_->showsText(app().tr("Great!")));
    shot("report-sent.png");
    // The header's Back closes it.
    h_->tap(285, 25);
    h_->wait(600);
    EXPECT_FALSE(app().engine.scenes().isOverlayShowing());
}

// The handler leaves the status at its default of 200, so the text in the body is the only thing
// that makes this an error. The rating flag is set here just as after a success.
TEST_F(OverlaySendReportTest, a_reply_with_text_is_an_error_of_the_server_and_still_asks_for_a_rating) {
    ReportServer server;
    server.reply = "Mailer Error";
    start(server.server.base());
    pickAndSend("ana@example.org");
    h_->wait(2200);
    EXPECT_TRUE(h_->showsText(app().tr("There was an error")));
    EXPECT_TRUE(app().showRateApp);
}

TEST_F(OverlaySendReportTest, a_refused_connection_shows_the_connection_error_and_asks_for_no_rating) {
    int port = 0;
    {
        // The inner scope destroys the server, leaving a port number where nothing listens, so the
        // app's connection is refused.
        ReportServer gone;  // a port that was just free, closed again
        port = gone.server.port();
    }
    start("http://127.0.0.1:" + std::to_string(port));
    pickAndSend("ana@example.org");
    h_->wait(2200);
    EXPECT_TRUE(h_->showsText(app().tr("Connection Error!")));
    EXPECT_FALSE(app().showRateApp);
}

// The overlay is closed 500 ms after the address is accepted, well before the sending step, and
// the 3000 ms that follow run past the time it would have begun.
TEST_F(OverlaySendReportTest, an_overlay_closed_before_the_sending_step_never_posts) {
    ReportServer server;
    start(server.server.base());
    pickAndSend("ana@example.org");
    h_->wait(500);
    h_->run("key back\n");  // closes the overlay before its timers run
    h_->wait(3000);
    std::lock_guard lock(server.mutex);
    EXPECT_EQ(server.posts, 0);
    EXPECT_FALSE(app().engine.scenes().isOverlayShowing());
    EXPECT_FALSE(app().showRateApp);
}

// Covers the input that holds a step back: no day chosen, an empty name and an address without a
// dot after the "@".
TEST_F(OverlaySendReportTest, the_grid_asks_for_a_day_and_a_good_address) {
    ReportServer server;
    start(server.server.base());
    h_->tap(260, 450);
    h_->wait(50);
    EXPECT_TRUE(h_->showsText(app().tr("Select at least 1 day")));
    h_->tap(180, 450);  // 80 points to the side of OK: nothing
    tapDay(2026, 3, 2, 2026, 3);
    h_->tap(260, 450);
    h_->wait(100);
    EXPECT_TRUE(h_->showsText(app().tr("Enter your name")));
    h_->tap(250, 190);  // empty: ignored
    h_->wait(50);
    EXPECT_TRUE(h_->showsText(app().tr("Enter your name")));
    typeAndOk("Ana");
    h_->wait(2100);
    typeAndOk("ana@mail");
    h_->wait(50);
    EXPECT_TRUE(h_->showsText(app().tr("Error in the email address")));
    // The field stays for another try.
    ASSERT_EQ(h_->run("type .com\n"), "");
    h_->tap(250, 190);
    h_->wait(50);
    EXPECT_TRUE(h_->showsText(app().tr("Email address OK")));
    // The flag is read at the end alone, so the test does not tell which step sets it.
    EXPECT_TRUE(app().settings.flag("bocataCalendar"));
}

}  // namespace
