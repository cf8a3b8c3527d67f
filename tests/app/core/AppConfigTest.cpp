/*
 * Checks how the configuration is put together from built-in defaults, a file in the resources
 * folder and a file of the same name in the documents folder. Later sources override earlier ones
 * key by key. Whatever can't be used is reported in a list of problems while loading carries on,
 * so the tests look at the resulting values and that list together.
 */
#include "app/core/AppConfig.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/app/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Creates both folders empty; each test writes just the files it needs.
class AppConfigTest : public fgtest::TempDirTest {
  protected:
    void SetUp() override {
        // The base goes first, because both folders are made under dir_.
        TempDirTest::SetUp();
        fs::create_directories(resources());
        fs::create_directories(documents());
    }
    fs::path resources() const { return dir_ / "resources"; }
    fs::path documents() const { return dir_ / "documents"; }
    // Both files share one name, so the folder alone decides which source is written.
    static void write(const fs::path& folder, const std::string& text) {
        std::ofstream(folder / fg::AppConfig::kFileName, std::ios::binary) << text;
    }
};

TEST_F(AppConfigTest, without_any_file_the_defaults_hold_an_https_report_address_and_no_twitter_keys) {
    const auto r = fg::loadAppConfig(resources(), documents());
    // Missing files are normal and not reported as a problem.
    EXPECT_TRUE(r.problems.empty());
    // rfind with position 0 can only match at the start, which makes this a prefix check.
    EXPECT_EQ(r.config.reportServer.rfind("https://", 0), 0u);
    EXPECT_EQ(r.config.webPage.rfind("https://", 0), 0u);
    EXPECT_EQ(r.config.twitterPage.rfind("https://", 0), 0u);
    EXPECT_EQ(r.config.facebookPage.rfind("https://", 0), 0u);
    EXPECT_NE(r.config.supportEmail.find('@'), std::string::npos);
    EXPECT_TRUE(r.config.twitterConsumerKey.empty());
    EXPECT_TRUE(r.config.twitterUserToken.empty());
    EXPECT_FALSE(r.config.hasTwitterClient());
}

TEST_F(AppConfigTest, the_documents_file_replaces_only_the_keys_it_names) {
    write(resources(), R"({"reportServer": "https://reports.example.org", "twitterConsumerKey": "key1",
                           "twitterConsumerSecret": "s1", "supportEmail": "help@example.org"})");
    write(documents(),
          R"({"reportServer": "http://127.0.0.1:8080", "twitterApiBase": "http://127.0.0.1:9/1.1"})");
    const auto r = fg::loadAppConfig(resources(), documents());
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(r.config.reportServer, "http://127.0.0.1:8080");
    EXPECT_EQ(r.config.twitterApiBase, "http://127.0.0.1:9/1.1");
    // Named only in the resources file, so it survives, while reportServer, given in both, comes
    // from documents.
    EXPECT_EQ(r.config.twitterConsumerKey, "key1");
    EXPECT_EQ(r.config.supportEmail, "help@example.org");
    // Consumer key and secret are enough here; no user token was given.
    EXPECT_TRUE(r.config.hasTwitterClient());
}

TEST_F(AppConfigTest, every_key_of_the_shipped_file_is_known_and_the_shipped_values_are_the_defaults) {
    const fs::path shipped = fs::path(FG_SOURCE_DIR) / "data";
    // The same folder serves as both sources, so any unknown key or wrong type in the shipped file
    // would appear as a problem.
    const auto r = fg::loadAppConfig(shipped, shipped);
    // The message is evaluated only on failure, when the list has at least one entry, so front()
    // is never called on an empty one.
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    const fg::AppConfig d;
    EXPECT_EQ(r.config.reportServer, d.reportServer);
    EXPECT_EQ(r.config.twitterApiBase, d.twitterApiBase);
    EXPECT_EQ(r.config.supportEmail, d.supportEmail);
    EXPECT_EQ(r.config.webPage, d.webPage);
    EXPECT_EQ(r.config.twitterPage, d.twitterPage);
    EXPECT_EQ(r.config.facebookPage, d.facebookPage);
    EXPECT_EQ(r.config.storeIdentifier, d.storeIdentifier);
}

TEST_F(AppConfigTest, a_broken_file_is_left_out_without_quoting_its_text) {
    // The text breaks off inside the secret's value. A parser's own message might repeat that
    // piece, so the reported problem must not contain it.
    write(resources(), R"({"twitterConsumerKey": "k", "twitterConsumerSecret": "TopSecretValue42)");
    write(documents(), R"({"twitterConsumerSecret": 42, "colour": "red", "twitterAccountId": "1234"})");
    const auto r = fg::loadAppConfig(resources(), documents());
    // One for the unreadable file and two for the other: a number where a text belongs, and an
    // unknown key.
    ASSERT_EQ(r.problems.size(), 3u);
    for (const std::string& p : r.problems) EXPECT_EQ(p.find("TopSecretValue42"), std::string::npos) << p;
    auto told = [&](const std::string& what) {
        for (const std::string& p : r.problems)
            if (p.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(told("not JSON"));
    EXPECT_TRUE(told("\"twitterConsumerSecret\" must be a text"));
    EXPECT_TRUE(told("unknown key \"colour\""));
    // The broken file gave nothing; the good keys of the other still count.
    EXPECT_TRUE(r.config.twitterConsumerKey.empty());
    // Empty for two reasons: the first file was dropped whole, and the second gave a number.
    EXPECT_TRUE(r.config.twitterConsumerSecret.empty());
    EXPECT_EQ(r.config.twitterAccountId, "1234");
}

TEST_F(AppConfigTest, a_file_that_is_not_an_object_is_a_problem) {
    // Valid JSON, but an array has no keys to read, so one problem is reported and the default
    // address stays.
    write(documents(), R"(["https://example.org"])");
    const auto r = fg::loadAppConfig(resources(), documents());
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.config.reportServer, fg::AppConfig{}.reportServer);
}

}  // namespace
