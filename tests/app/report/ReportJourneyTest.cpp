/*
 * Runs the app binary with a prepared documents folder and a script, then checks the exit code,
 * the shots and the report that reached a loopback server. The order matters: the server starts
 * first because its base URL goes into the config, and the settings and database are written
 * before the binary is launched. The handler and the test body share the post count, address and
 * document under one mutex.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "app/store/DbFunctions.h"
#include "app/store/Tables.h"
#include "engine/core/Clock.h"
#include "engine/net/UrlEncoding.h"
#include "tests/app/support/Journey.h"
#include "tests/app/support/TempDir.h"
#include "tests/app/support/ZoneGuard.h"
#include "tests/engine/net/LocalServer.h"

namespace fs = std::filesystem;

namespace {

class ReportJourney : public fgtest::TempDirTest, public ::testing::WithParamInterface<const char*> {};

// The binary on the report's road in two languages: three days over two months are picked,
// named and sent to a report server on loopback, which reads the document back. The shots stay
// in the build tree to be looked at.
TEST_P(ReportJourney, ThreeDaysOverTwoMonthsReachTheServerThroughTheBinary) {
    // The parameter sets both the interface and the locale language, and also names the shots
    // folder, so one run does not overwrite the other's pictures.
    const std::string language = GetParam();
    std::mutex mutex;
    int posts = 0;
    std::string email, document;
    eng::test::LocalServer<> server;
    server.routes().Post(
        "/mpdf/examples/prueba.php", [&](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++posts;
            email = req.get_param_value("email");
            // Drops the five characters of "data=" only if the body begins with them; otherwise
            // the whole body is decoded, and the searches below then work on that. The true
            // argument reads "+" as a space.
            document = eng::percentDecode(req.body.substr(req.body.rfind("data=", 0) == 0 ? 5 : 0), true);
            res.set_content("", "text/plain");
        });
    server.start();

    const fs::path documents = dir_ / "documents";
    fs::create_directories(documents);
    // userFGS is the daily budget behind the percentages checked at the end.
    std::ofstream(documents / "settings")
        << R"({"disclaimer": true, "userFGS": 20, "userSex": "Female", "userEdad": 30, "userPeso": 70,
               "userEstatura": 170, "bocataStarter": true, "tipsEnabled": false})";
    std::ofstream(documents / "forkgauge-config.json") << R"({"reportServer": ")" + server.base() + R"("})";
    // The entries go into a copy, so the database among the resources stays as it is.
    fs::copy_file(fs::path(FG_RESOURCES_DIR) / "mydatabase.sqlite", documents / "mydatabase.sqlite");
    {
        // The block ends the test's own use of the database before the binary opens the same file.
        // The clock is declared ahead of the database and so outlives it.
        eng::VirtualClock clock(0);
        auto db = fg::dbFunctions::setUpDatabase(documents, "mydatabase.sqlite", clock);
        ASSERT_NE(db, nullptr);
        for (auto t : fg::kMealTables) ASSERT_TRUE(fg::dbFunctions::createTable(t, *db));
        using fgtest::utc;
        ASSERT_TRUE(fg::dbFunctions::insertDataTimeTravel("breakfast", "Toast", 10, "assets/icon.png",
                                                          utc(2026, 3, 2, 8), *db));
        ASSERT_TRUE(fg::dbFunctions::insertDataTimeTravel("lunch", "Paella", 7, "assets/icon.png",
                                                          utc(2026, 3, 5, 13), *db));
        ASSERT_TRUE(fg::dbFunctions::insertDataTimeTravel("exercise", "Walk", 1.5, "assets/icon.png",
                                                          utc(2026, 2, 26, 18), *db));
    }

    const fs::path out = fgtest::freshShotsFolder("report_" + language);
    const std::string script = fgtest::journeyScript("report.txt", {{"OUT", out.string()}});
    // Without a script there is nothing to run, so the test stops here instead of launching the
    // binary.
    ASSERT_FALSE(script.empty());
    const int code = fgtest::runScript({.binary = FG_APP_BINARY,
                                        .documents = documents,
                                        .now = "2026-03-10T10:00:00",
                                        .interfaceLanguage = language,
                                        .localeLanguage = language},
                                       dir_ / "report.txt", script);
    ASSERT_EQ(code, 0);
    // file_size throws for a file that does not exist, so a shot that was not taken fails the test
    // too; the 1000 bytes rule out an empty or cut-off picture.
    for (const char* shot : {"01-grid-hint.png", "02-february-selected.png", "03-march-kept.png",
                             "04-name.png", "05-email-ok.png", "06-reply.png", "07-great.png"})
        EXPECT_GT(fs::file_size(out / shot), 1000u) << shot;
    // Taken only after the binary has finished. Held during the run, it would block the handler
    // and with it the reply.
    std::lock_guard lock(mutex);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(email, "ana+diet@example.org");
    // The weekday in front of the date depends on the language, so only the numbers are searched.
    // The leading space keeps " 2/3<" from matching inside a date such as 12/3.
    const size_t feb = document.find(" 26/2<"), mon = document.find(" 2/3<"), thu = document.find(" 5/3<");
    // The positions must be real before they are compared: npos is the largest value and would
    // count as "after" everything.
    ASSERT_NE(feb, std::string::npos);
    ASSERT_NE(mon, std::string::npos);
    ASSERT_NE(thu, std::string::npos);
    EXPECT_LT(feb, mon);
    EXPECT_LT(mon, thu);
    // 7 of 20 is 35%, with a minus for food eaten.
    EXPECT_NE(document.find("Paella -35%"), std::string::npos);
    // 1.5 of 20 is 7.5%, printed rounded to 8, with a plus because exercise gives budget back.
    EXPECT_NE(document.find("Walk +8%"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportJourney, ::testing::Values("en", "es"));

}  // namespace
