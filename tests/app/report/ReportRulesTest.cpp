/*
 * Checks the report's rules without a screen or a network: which addresses pass, how stored
 * settings and facts become printed text, how the upload request is built, how a reply is judged
 * and how chosen days become times. ReportDataTest keeps a settings box in a temporary folder; its
 * tests fill the box and call make(), which adds fixed facts and returns the finished ReportData.
 * The remaining tests call the functions directly with tables or literals.
 */
#include "app/report/ReportRules.h"

#include <gtest/gtest.h>

#include "engine/net/UrlEncoding.h"
#include "tests/app/support/TempDir.h"

namespace {

// The cases together ask for something before the "@", then one or more ASCII letters, a "." and
// at least one more letter. A match anywhere in the text is enough, so whatever surrounds it is
// not checked.
TEST(ReportEmailCheck, passes_and_fails_as_the_report_step_says) {
    struct Case {
        const char* text;
        bool passes;
    } cases[] = {
        {"a@b.c", true},
        {"first.last@mail.example.com", true},  // a dotted name, two dots after "@"
        {"ana@mail.com2", true},                // letters followed by a digit
        {"my address: x@y.z please", true},     // anywhere in the text
        {"@b.c", false},                        // begins with "@"
        {"a@b1.c", false},                      // a digit between "@" and "."
        {"a@.c", false},                        // "." right after "@"
        {"a@bc", false},                        // no "." after it
        {"a@b.", false},
        {"", false},
        {"ana@correo.es", true},
        {"ana@c\xC3\xB3rreo.es", false},  // only ASCII letters count
    };
    for (const Case& c : cases) EXPECT_EQ(fg::emailLooksValid(c.text), c.passes) << c.text;
}

class ReportDataTest : public fgtest::TempDirTest {
  protected:
    void SetUp() override {
        // The base class goes first because the box is opened in dir_.
        TempDirTest::SetUp();
        box_ = eng::KeyValueBox::open(dir_, "settings");
    }
    // The meal count is passed as text, the form in which the statistics carry it. A test varies
    // only the days, meals and share; the name, address, time and days of use stay fixed.
    fg::ReportData make(size_t chosenDays, const std::string& meals, double share = 0.35) {
        fg::ReportStatistics s;
        s.nFoodsEaten = meals;
        fg::ReportFacts f;
        f.name = "Ana";
        f.email = "ana@example.org";
        f.now = 1772712000;  // 5 March 2026, noon UTC
        f.chosenDays = chosenDays;
        f.daysUsingForkGauge = "12";
        f.completedShare = share;
        return fg::makeReportData(box_, s, f);
    }
    eng::KeyValueBox box_;
};

// 7 meals over 2 days give 3.5, and 2 over 3 give 0.67, rounded to 0.7. The day count is the
// divisor, and these cases use 2 and 3.
TEST_F(ReportDataTest, the_average_of_meals_per_day_has_one_decimal) {
    EXPECT_EQ(make(2, "7").numComidasMediaPorDia, "3.5");
    EXPECT_EQ(make(3, "2").numComidasMediaPorDia, "0.7");
    EXPECT_EQ(make(3, "2").numDiasElegidos, "3");
    EXPECT_EQ(make(3, "2").numComidasRegistradas, "2");
}

// Both units are stored side by side and the type setting picks one; nothing is converted. Hence
// 150 lb is printed as stored although 70 kg would be about 154, and going back to kilos gives
// 70.0 again.
TEST_F(ReportDataTest, the_weight_and_height_follow_their_units) {
    box_.set("userPeso", 70);
    box_.set("userPesoLibras", 150);
    box_.set("userEstatura", 170);
    box_.set("userAlturaPiesPulgadas", "5' 7\"");
    EXPECT_EQ(make(1, "0").peso, "70.0 kg");  // typeWeight missing counts as kilos
    EXPECT_EQ(make(1, "0").estatura, "170 cm");
    box_.set("typeWeight", "libras");
    box_.set("typeAltura", "pies");
    EXPECT_EQ(make(1, "0").peso, "150 lb");
    EXPECT_EQ(make(1, "0").estatura, "5' 7\"");
    box_.set("typeWeight", "kilos");
    EXPECT_EQ(make(1, "0").peso, "70.0 kg");
}

TEST_F(ReportDataTest, the_profile_progress_and_badges_are_printed_as_stored) {
    box_.set("userSex", "Female");
    box_.set("userEdad", 30);
    box_.set("userBMI", 24.2168);
    box_.set("rangoUserBMI", "BMI normal");
    box_.set("userPesoIdeal", "53.5 kg - 72.0 kg");
    box_.set("nAchievements", 40);
    // Four of the five are true, which gives the count of 4; the false one in fourth place selects
    // the NC picture for that badge alone.
    box_.set("unlockedBadges", nlohmann::json::array({true, true, true, false, true}));
    // A share of 1 prints as 100%, and 0.35 below as 35%.
    const fg::ReportData d = make(1, "0", 1);
    EXPECT_EQ(d.fecha, "5/3/2026");
    EXPECT_EQ(d.sexo, "Female");
    EXPECT_EQ(d.edad, "30");
    EXPECT_EQ(d.BMI, "24.2");
    EXPECT_EQ(d.rangoUserBMI, "BMI normal");
    EXPECT_EQ(d.pesoIdeal, "53.5 kg - 72.0 kg");
    EXPECT_EQ(d.juegoCompletado, "100%");
    EXPECT_EQ(make(1, "0", 0.35).juegoCompletado, "35%");
    EXPECT_EQ(d.logrosCompletados, "40/40");
    EXPECT_EQ(d.numBadges, "4");
    EXPECT_EQ(d.completedBadges, (std::array<std::string, 5>{"badge1.png", "badge2.png", "badge3.png",
                                                             "badge4NC.png", "badge5.png"}));
    EXPECT_EQ(d.nombre, "Ana");
    EXPECT_EQ(d.email, "ana@example.org");
    EXPECT_EQ(d.diasUtilizandoFG, "12");
}

// The base ends in a slash and the joined URL must still have a single one. The address stays
// plain in the query pair, whereas the document is already encoded in the body: an unencoded "&"
// would end the data field early.
TEST(ReportUpload, the_address_and_the_document_are_percent_encoded_for_the_form) {
    const auto r = fg::reportUploadRequest("https://report.example.org/", "ana+diet@example.org",
                                           "<b>Tom & Jerry</b> 100%");
    EXPECT_EQ(r.method, eng::HttpRequest::Method::post);
    EXPECT_EQ(r.url, "https://report.example.org/mpdf/examples/prueba.php");
    ASSERT_EQ(r.query.size(), 1u);
    EXPECT_EQ(r.query[0], (std::pair<std::string, std::string>{"email", "ana+diet@example.org"}));
    EXPECT_EQ(r.body, "data=%3Cb%3ETom%20%26%20Jerry%3C%2Fb%3E%20100%25");
    // A form reader turns it back into the same text, a "+" being never written.
    EXPECT_EQ(eng::percentDecode(r.body.substr(5), /*plusIsSpace=*/true), "<b>Tom & Jerry</b> 100%");
}

// The status alone does not decide: a 200 with text in its body is a server error, while 200 and
// 204 with empty bodies count as sent. With the first member true no reply arrived, and the
// outcome is a connection error.
TEST(ReportUpload, only_an_empty_2xx_reply_is_taken) {
    using fg::ReportOutcome;
    struct Case {
        eng::HttpResponse response;
        ReportOutcome outcome;
    } cases[] = {
        {{false, 200, "", ""}, ReportOutcome::sent},
        {{false, 204, "", ""}, ReportOutcome::sent},
        {{false, 200, "Mailer error", ""}, ReportOutcome::serverError},
        {{false, 500, "", ""}, ReportOutcome::serverError},
        {{false, 404, "not found", ""}, ReportOutcome::serverError},
        {{true, 0, "", "Couldn't connect to server"}, ReportOutcome::connectionError},
    };
    for (const Case& c : cases) EXPECT_EQ(fg::reportOutcome(c.response), c.outcome) << c.response.status;
    // These are the keys the overlay's texts are looked up by, so a changed word here would also
    // lose its translation.
    EXPECT_EQ(fg::outcomeKey(ReportOutcome::sent), "Sending the report completed!");
    EXPECT_EQ(fg::outcomeKey(ReportOutcome::serverError), "There was an error");
    EXPECT_EQ(fg::outcomeKey(ReportOutcome::connectionError), "Connection Error!");
}

// The input is day numbers since 1970: 20517 is 5 March 2026. It is given twice and out of order,
// so four numbers must yield three times, each at midnight plus 43200 seconds.
TEST(ReportDays, noon_times_come_once_each_in_ascending_order) {
    const auto times = fg::noonTimes({20517, 20515, 20517, 20490});
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0], 20490LL * 86400 + 43200);  // the suite runs on UTC
    EXPECT_EQ(times[2], 20517LL * 86400 + 43200);
}

}  // namespace
