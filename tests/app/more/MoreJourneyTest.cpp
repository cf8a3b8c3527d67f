/*
 * Runs the app's real binary through scripted journeys in the More tab and judges it from outside,
 * by its exit code and the files it leaves. run() prepares a documents folder with a finished
 * profile, plays the named script and fills documents_ and out_. The tests then check the shots in
 * out_ and the settings or mails in documents_, so run() has to come first.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../support/Journey.h"
#include "../support/TempDir.h"
#include "app/store/DbFunctions.h"
#include "engine/core/Clock.h"

namespace fs = std::filesystem;

namespace {

// The binary on a journey of tests/journeys with a person who has a profile in `language`. The
// shots stay in build/journeys/<name> to be looked at.
class MoreJourney : public fgtest::TempDirTest {
  protected:
    // Returns the script run's result, which the tests expect to be 0. The name selects both the
    // script, <name>.txt, and the shots folder.
    int run(const std::string& name, const std::string& language, std::vector<std::string> extra = {}) {
        documents_ = dir_ / "documents";
        fs::create_directories(documents_);
        const char* tables[][2] = {{"en", "foodsEn"}, {"es", "foodsEs"}, {"de", "foodsDe"},
                                   {"fr", "foodsFr"}, {"it", "foodsIt"}, {"pt", "foodsPt"}};
        // A language that is not in the table keeps "foodsEn".
        std::string table = "foodsEn";
        for (const auto& t : tables)
            if (language == t[0]) table = t[1];
        // The temporary stream closes with this statement, so the settings are on disk before the
        // binary starts. dedoAcknowledgments starts false, so finding it true later shows that the
        // journey set it.
        std::ofstream(documents_ / "settings") << nlohmann::json{{"disclaimer", true},
                                                                 {"userFGS", 40},
                                                                 {"userDefinedLanguage", language},
                                                                 {"foodTableName", table},
                                                                 {"bocataStarter", true},
                                                                 {"dedoAcknowledgments", false}}
                                                      .dump();
        out_ = fgtest::freshShotsFolder(name);
        const std::string script = fgtest::journeyScript(name + ".txt", {{"OUT", out_.string()}});
        // EXPECT and not ASSERT, as the function returns an int; an empty script is reported and
        // the run still goes on.
        EXPECT_FALSE(script.empty());
        return fgtest::runScript({.binary = FG_APP_BINARY,
                                  .documents = documents_,
                                  .now = "2026-03-05T09:00:00",
                                  .extra = std::move(extra)},
                                 dir_ / (name + ".txt"), script);
    }
    // An ASSERT here leaves only this function: the shots after a missing one are not looked at,
    // but the calling test continues.
    void expectShots(std::initializer_list<const char*> shots) {
        for (const char* shot : shots) {
            ASSERT_TRUE(fs::exists(out_ / shot)) << shot;
            // A file of 1000 bytes or less counts as a shot without a real picture.
            EXPECT_GT(fs::file_size(out_ / shot), 1000u) << shot;
        }
    }
    fs::path documents_, out_;
};

TEST_F(MoreJourney, everySubmenuAndEveryPanelInEnglish) {
    ASSERT_EQ(run("more_en", "en"), 0);
    expectShots({"01-menu.png", "02-general.png", "03-manual.png", "04-manual-scrolled.png", "05-faq.png",
                 "06-account.png", "07-reminders.png", "08-language.png", "09-sounds.png",
                 "10-recalculate-alert.png", "11-reset-alert.png", "12-reset-panel.png", "13-support.png",
                 "14-about.png", "15-acknowledgments.png", "16-acknowledgments-credits.png",
                 "17-acknowledgments-software.png", "18-disclaimer.png", "19-back-home-menu.png"});
    const auto settings = nlohmann::json::parse(fgtest::readAll(documents_ / "settings"));
    // The fallbacks here differ from the expected values, so a key missing from the file fails the
    // check and cannot pass as 21, 0.3 or true.
    EXPECT_EQ(settings.value("notificationHour", 0), 21);
    EXPECT_DOUBLE_EQ(settings.value("volume", 0.0), 0.3);
    EXPECT_TRUE(settings.value("dedoAcknowledgments", false));
    // The tell-a-friend mail, as the mail program would get it: no recipient, the picture attached.
    std::vector<fs::path> mails;
    for (const auto& e : fs::directory_iterator(documents_ / "outbox")) mails.push_back(e.path());
    ASSERT_EQ(mails.size(), 1u);
    const std::string mail = fgtest::readAll(mails[0]);
    // The line break before "To:" ties the search to the start of a header line, so a header such
    // as "Reply-To:" would not match.
    EXPECT_EQ(mail.find("\r\nTo:"), std::string::npos);
    EXPECT_NE(mail.find("filename=\"logoPromo.png\""), std::string::npos);
}

TEST_F(MoreJourney, theFaqInGerman) {
    ASSERT_EQ(run("more_faq_de", "de"), 0);
    expectShots({"01-faq-top.png", "02-faq-scrolled.png"});
}

TEST_F(MoreJourney, aLanguageChangeToPortugueseEndsOnAPortugueseHomeScreen) {
    // The person starts in "en" with "foodsEn", so both Portuguese values below must come from the
    // journey.
    ASSERT_EQ(run("more_language_pt", "en"), 0);
    expectShots({"01-language-panel.png", "02-home-pt.png", "03-more-pt.png"});
    const auto settings = nlohmann::json::parse(fgtest::readAll(documents_ / "settings"));
    EXPECT_EQ(settings.value("userDefinedLanguage", ""), "pt");
    EXPECT_EQ(settings.value("foodTableName", ""), "foodsPt");
}

TEST_F(MoreJourney, aResetEndsOnTheGuideWithAnEmptyDiary) {
    ASSERT_EQ(run("more_reset", "en"), 0);
    expectShots({"01-reset-panel.png", "02-reset-question.png", "03-guide.png"});
    const auto settings = nlohmann::json::parse(fgtest::readAll(documents_ / "settings"));
    // A reset has to write its values: the fallbacks true and -1 make an absent key fail, where
    // false and 0 would let it pass.
    EXPECT_FALSE(settings.value("disclaimer", true));
    EXPECT_EQ(settings.value("userFGS", -1), 0);
}

}  // namespace
