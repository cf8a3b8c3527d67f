/*
 * Checks the HTML report that printSelectedDaysToTable builds for a list of chosen days. Two
 * sources meet in it: the day tables come from rows the tests insert into a temporary diary
 * database, while the profile, statistics and badges come from a ReportData filled by hand. A test
 * therefore inserts its entries first, then prints with a budget of 20 and reads the returned
 * string. One test compares the whole document; the others search it for fragments to check column
 * layout, empty days, name cutting and escaping.
 */
#include "app/store/ReportDocument.h"

#include <nlohmann/json.hpp>

#include "StoreFixture.h"
#include "tests/app/support/ZoneGuard.h"

namespace {

using fgtest::utc;

// Noon (UTC, the suite's zone) of a day of March 2026; the 2nd is a Monday.
int64_t march(int day, int hour = 12) {
    return utc(2026, 3, day, hour);
}

// GoogleTest builds a new fixture object for each test, so the diary starts without entries every
// time and no test sees the rows of another.
class ReportDocumentTest : public fgtest::StoreTest {
  protected:
    // No texts: every label is its key, so the document shows exactly which key stands where.
    fg::Translations translations_ = fg::Translations::fromJson(nlohmann::json::object());
    // Members are initialised in declaration order, so translations_ has to stay above labels_,
    // which is constructed from it.
    fg::ReportLabels labels_{translations_, "en"};

    // Figures arrive as finished text and are not recomputed from the diary: the one-day test
    // stores a single meal, yet its document prints the 2 meals given here. Units differ by field:
    // the weights and the height carry their own, while the age is a bare "30" to which the
    // document adds "years". The badges print as 4/5 with five images.
    static fg::ReportData data() {
        fg::ReportData d;
        d.fecha = "5/3/2026";
        d.nombre = "Ana";
        d.sexo = "Female";
        d.edad = "30";
        d.peso = "70.0 kg";
        d.pesoIdeal = "60 kg";
        d.estatura = "170 cm";
        d.BMI = "24.2";
        d.rangoUserBMI = "BMI normal";
        d.diasUtilizandoFG = "12";
        d.numDiasElegidos = "1";
        d.numComidasRegistradas = "2";
        d.numComidasMediaPorDia = "2.0";
        d.comidaFavorita = "Toast (1 veces)";
        d.comidaConsumeMas = "Toast (50%)";
        d.diasConEjercicio = "1";
        d.ejercicioFavorito = "Walk (1 veces)";
        d.ejercicioSumaMas = "Walk (8%)";
        d.juegoCompletado = "35%";
        d.logrosCompletados = "14/40";
        d.numBadges = "4";
        d.completedBadges = {"badge1.png", "badge2.png", "badge3.png", "badge4NC.png", "badge5.png"};
        return d;
    }
    // The default argument can call data() only because that function is static; a non-static
    // member would need an object there. The temporary it returns lives until the call has
    // finished, so binding it to a reference is fine.
    std::string print(const std::vector<int64_t>& days, const fg::ReportData& d = data()) {
        return fg::dbFunctions::printSelectedDaysToTable(days, d, *db_, labels_, 20);
    }
    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        // The search resumes one character after the last hit, not after its end, so overlapping
        // matches would be counted too.
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(ReportDocumentTest, one_day_gives_this_document_exactly) {
    ASSERT_TRUE(at("breakfast", 10, march(2, 8), "Toast"));
    ASSERT_TRUE(at("exercise", 1.5, march(2, 18), "Walk"));  // 7.5 % rounds to the even 8
    // With a budget of 20, breakfast is 10 / 20 = 50% and is printed with a minus, while exercise
    // is printed with a plus. The day's total is (10 - 1.5) / 20 = 42.5%, which rounds to the even
    // 42. Monday has no earlier day in its week, hence +0%. Any change to the markup, even a
    // space, has to be repeated here.
    const std::string expected =
        "<style>.rounded { border: 0.1mm solid #220044; background-color: #f0f2ff; background-gradient: "
        "linear "
        "#c7cdde #f0f2ff 0 1 0 0.5; border-radius: 2mm; background-clip: border-box; }</style>"
        "<header><h3 style=\"margin-top: 20pt; margin-collapse:collapse;\">5/3/2026</h3>"
        "<img src=\"logoReportPeq.png\" style=\"float:right\" width=\"200\"/>"
        "<br/><b>Name:</b> Ana<br/><b>Gender:</b> Female<br/><b>Age:</b> 30 years <br/><b>Height:</b> 170 cm"
        "<br/><b>Your current weight:</b> 70.0 kg BMI: 24.2 (BMI normal)"
        "<br/><b>Your ideal weight:</b> 60 kg BMI: 18.5 - 24.9</header>"
        "<h2>Your selected days</h2>"
        "<div style=\"float:left\" width=\"48%\">"
        "<table class=\"bpmTopnTail\" width=\"400\"><thead><tr class=\"headerrow\"><th></th><td>Mon "
        "2/3</td></tr>"
        "</thead><tbody>"
        "<tr><td><b>breakfast</b></td><td>Toast -50%<br/></td></tr>"
        "<tr><td><b>lunch</b></td><td></td></tr>"
        "<tr><td><b>dinner</b></td><td></td></tr>"
        "<tr><td><b>snack</b></td><td></td></tr>"
        "<tr><td><b>exercise</b></td><td>Walk +8%<br/></td></tr>"
        "<tr><td><b>% consumed</b></td><td>42%</td></tr>"
        "<tr><td><b>% accumulated</b></td><td>+0%</td></tr>"
        "</tbody></table>"
        "<div style=\"float: left\"><p><b>Your statistics</b></p>"
        "<table class=\"bpmTopnTailC\"><thead><tr class=\"headerrow\"><th></th><td><p>Selected "
        "days</p></td></tr>"
        "</thead><tbody>"
        "<tr class=\"oddrow\"><th>Total days using ForkGauge</th><td> 12 </td></tr>"
        "<tr class=\"evenrow\"><th>Number of days selected</th><td><p>1</p></td></tr>"
        "<tr class=\"oddrow\"><th><p>Number of meals registered</p></th><td>2</td></tr>"
        "<tr class=\"evenrow\"><th><p>Average number of meals per day</p></th><td><p>2.0</p></td></tr>"
        "<tr class=\"oddrow\"><th>Favorite meal</th><td>Toast (1 veces)</td></tr>"
        "<tr class=\"evenrow\"><th>Meal with the most %</th><td>Toast (50%)</td></tr>"
        "<tr class=\"oddrow\"><th>Days with exercise</th><td>1</td></tr>"
        "<tr class=\"evenrow\"><th>Favorite exercise</th><td>Walk (1 veces)</td></tr>"
        "<tr class=\"oddrow\"><th>Exercise with the most %</th><td>Walk (8%)</td></tr>"
        "</tbody></table></div>"
        "</div>"
        "<div style=\"float:right\" width=\"48%\">"
        "<div style=\"float:right\"><p><b>Game completed</b>35% </p><p><b>Achievements:</b> 14/40 </p>"
        "<p><b>Your badges:</b> 4/5</p>"
        "<img src=\"badge1.png\" width=\"60\"/><img src=\"badge2.png\" width=\"60\"/>"
        "<img src=\"badge3.png\" width=\"60\"/><img src=\"badge4NC.png\" width=\"60\"/>"
        "<img src=\"badge5.png\" width=\"60\"/></div>"
        "</div>";
    EXPECT_EQ(print({march(2)}), expected);
}

TEST_F(ReportDocumentTest, three_days_put_two_tables_left_and_one_right) {
    ASSERT_TRUE(at("lunch", 18, march(2), "Monday lunch"));
    ASSERT_TRUE(at("lunch", 25, march(3), "Tuesday lunch"));
    ASSERT_TRUE(at("lunch", 5, march(4), "Wednesday lunch"));
    const std::string doc = print({march(2), march(3), march(4)});
    // The width is part of the search text because the logo image and the badge block also float
    // right, but without 48%; this finds the column itself. Without the assertion below, a missing
    // column would make substr(npos) throw.
    const size_t right = doc.find("<div style=\"float:right\" width=\"48%\">");
    ASSERT_NE(right, std::string::npos);
    const std::string left = doc.substr(0, right), rightColumn = doc.substr(right);
    // The closing quote in the search text matters: the statistics table has the class
    // bpmTopnTailC and would otherwise be counted as a third day table in the left column.
    EXPECT_EQ(count(left, "class=\"bpmTopnTail\""), 2u);
    EXPECT_EQ(count(rightColumn, "class=\"bpmTopnTail\""), 1u);
    EXPECT_LT(left.find("Mon 2/3"), left.find("Tue 3/3"));
    EXPECT_NE(rightColumn.find("Wed 4/3"), std::string::npos);
    EXPECT_LT(left.find("Tue 3/3"), left.find("Your statistics"));
    EXPECT_LT(rightColumn.find("Wed 4/3"), rightColumn.find("Game completed"));
    // Each day its own percentages: Wednesday carries 2 - 5 = -3 FGS of a budget of 20.
    EXPECT_NE(rightColumn.find("<td><b>% consumed</b></td><td>25%</td>"), std::string::npos);
    EXPECT_NE(rightColumn.find("<td><b>% accumulated</b></td><td>-15%</td>"), std::string::npos);
    // This is Tuesday's figure: Monday used 18 of 20 and leaves 2, and 2 / 20 = 10%. Tuesday's own
    // 25 shows up only from Wednesday on.
    EXPECT_NE(left.find("<td><b>% accumulated</b></td><td>+10%</td>"), std::string::npos);
}

TEST_F(ReportDocumentTest, a_day_without_rows_still_shows_its_seven_rows) {
    const std::string doc = print({march(2)});
    // The five empty cells are the four meals and exercise. The two percentage rows always hold a
    // number, which makes seven.
    EXPECT_EQ(count(doc, "<td></td></tr>"), 5u);
    EXPECT_NE(doc.find("<td><b>% consumed</b></td><td>0%</td>"), std::string::npos);
}

TEST_F(ReportDocumentTest,
       names_are_cut_at_32_bytes_without_splitting_a_character_and_reach_the_document_as_text) {
    // The 32nd byte of this name is the "a" of "and", so the printed name ends in "oil a". Each
    // entry here is 1 of 20, hence the -5% that follows the names.
    ASSERT_TRUE(at("breakfast", 1, march(2), "Wholemeal bread with olive oil and tomato"));
    ASSERT_TRUE(at("breakfast", 1, march(2), std::string(31, 'a') + "\xC3\xA9tude"));  // é spans bytes 32-33
    ASSERT_TRUE(at("lunch", 1, march(2), "<script>alert(1)</script>"));
    ASSERT_TRUE(at("dinner", 1, march(2), "Tom & Jerry's \"pie\""));
    const std::string doc = print({march(2)});
    EXPECT_NE(doc.find("Wholemeal bread with olive oil a -5%"), std::string::npos);
    EXPECT_NE(doc.find(std::string(31, 'a') + " -5%"), std::string::npos);
    EXPECT_EQ(doc.find("<script>"), std::string::npos);
    // The name is 25 bytes as stored but 37 once escaped, and it still appears whole, so the
    // 32-byte limit applies to the raw name and not to the escaped text.
    EXPECT_NE(doc.find("&lt;script&gt;alert(1)&lt;/script&gt; -5%"), std::string::npos);
    EXPECT_NE(doc.find("Tom &amp; Jerry's &quot;pie&quot; -5%"), std::string::npos);
}

// These texts reach the document through ReportData and not through the diary, so they are checked
// apart from the entry names. One field is taken from each place: the header, the statistics table
// and the parentheses after the BMI.
TEST_F(ReportDocumentTest, profile_and_statistics_texts_are_escaped_too) {
    fg::ReportData d = data();
    d.nombre = "<b>Ana</b>";
    d.comidaFavorita = "Fish & chips (2 veces)";
    d.rangoUserBMI = "\"normal\"";
    const std::string doc = print({march(2)}, d);
    EXPECT_NE(doc.find("<b>Name:</b> &lt;b&gt;Ana&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(doc.find("<td>Fish &amp; chips (2 veces)</td>"), std::string::npos);
    EXPECT_NE(doc.find("(&quot;normal&quot;)"), std::string::npos);
}

}  // namespace
