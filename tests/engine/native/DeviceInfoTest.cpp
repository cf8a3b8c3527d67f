/*
 * Checks how desktop device facts are worked out from environment variables and command options.
 * The language tests call the parsing functions directly with made-up environments; the device
 * tests build a whole object over a temporary folder and look at the folders it creates. The real
 * environment is kept out, since each lookup goes through a map handed to the code under test.
 * Folder checks rely on the device making its folders while it is constructed and removing the
 * temporary one when it is destroyed.
 */
#include <sys/stat.h>

#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "engine/native/DesktopDeviceInfo.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Env = std::map<std::string, std::string>;

// The lambda holds its own copy of the map, so a caller may pass a temporary such as lookupIn({})
// and keep the lookup afterwards. A variable set to "" comes back as an empty string and an absent
// one as nullopt, so the code under test can tell them apart.
EnvironmentLookup lookupIn(const Env& env) {
    return [env](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
}

TEST(LocaleLanguage, aLocaleNameGivesItsTwoLetterLanguage) {
    // The part before the territory, encoding or modifier must be exactly two letters, and it is
    // lowered: "EN_us" gives "en". "fil_PH" has three letters and "C.UTF-8" one, so both give the
    // empty string, which stands for no language.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pt_BR.UTF-8", "pt"}, {"de_DE", "de"}, {"fr", "fr"},  {"it_IT@euro", "it"}, {"es.UTF-8", "es"},
        {"EN_us", "en"},       {"C", ""},       {"POSIX", ""}, {"C.UTF-8", ""},      {"", ""},
        {"fil_PH", ""},        {"1a", ""},      {"e", ""},     {"_BR", ""},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(languageOfLocaleName(name), code) << name;
}

TEST(LocaleLanguage, theInterfaceLanguageFollowsTheMessagePrecedence) {
    // An unusable LANGUAGE is skipped, but an unusable locale variable ends the search. LANGUAGE=C
    // with LANG=de_DE gives "de", while LC_ALL=C.UTF-8 with LANG=fr_FR gives "" because LC_ALL was
    // set and decided the matter.
    const std::vector<std::tuple<const char*, Env, std::string>> cases = {
        {"nothing set", {}, ""},
        {"LANG only", {{"LANG", "es_ES.UTF-8"}}, "es"},
        {"LC_MESSAGES over LANG", {{"LANG", "es_ES"}, {"LC_MESSAGES", "de_DE"}}, "de"},
        {"LC_ALL over LC_MESSAGES", {{"LC_ALL", "it_IT"}, {"LC_MESSAGES", "de_DE"}}, "it"},
        {"LANGUAGE over all", {{"LANGUAGE", "pt_BR:en"}, {"LC_ALL", "it_IT"}}, "pt"},
        {"LANGUAGE's first usable entry", {{"LANGUAGE", "::C:fr_FR"}, {"LANG", "de"}}, "fr"},
        {"an unusable LANGUAGE falls through", {{"LANGUAGE", "C"}, {"LANG", "de_DE"}}, "de"},
        {"an empty variable counts as unset", {{"LC_ALL", ""}, {"LANG", "fr_FR"}}, "fr"},
        {"the C locale names no language", {{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR"}}, ""},
        {"LC_CTYPE plays no part", {{"LC_CTYPE", "fr_FR"}}, ""},
    };
    for (const auto& [what, env, code] : cases) EXPECT_EQ(interfaceLanguageFrom(lookupIn(env)), code) << what;
}

TEST(LocaleLanguage, theLocaleLanguageFollowsTheCharacterTypePrecedence) {
    // Same fallback to LANG, but LC_CTYPE takes the middle place and LANGUAGE is ignored:
    // LANGUAGE=fr with LANG=es_ES gives "es" here, where the interface language would be "fr".
    const std::vector<std::tuple<const char*, Env, std::string>> cases = {
        {"nothing set", {}, ""},
        {"LANG only", {{"LANG", "pt_PT.UTF-8"}}, "pt"},
        {"LC_CTYPE over LANG", {{"LANG", "pt_PT"}, {"LC_CTYPE", "it_IT"}}, "it"},
        {"LC_ALL over LC_CTYPE", {{"LC_ALL", "de_AT"}, {"LC_CTYPE", "it_IT"}}, "de"},
        {"LANGUAGE plays no part", {{"LANGUAGE", "fr"}, {"LANG", "es_ES"}}, "es"},
        {"LC_MESSAGES plays no part", {{"LC_MESSAGES", "fr"}}, ""},
        {"POSIX names no language", {{"LC_ALL", "POSIX"}, {"LANG", "es_ES"}}, ""},
    };
    for (const auto& [what, env, code] : cases) EXPECT_EQ(localeLanguageFrom(lookupIn(env)), code) << what;
}

TEST(DesktopDeviceInfo, languagesAndFoldersComeFromTheEnvironment) {
    test::TempFolder dir;
    const Env env = {{"LANGUAGE", "de_DE"},
                     {"LANG", "pt_BR.UTF-8"},
                     {"XDG_DATA_HOME", (dir / "data").string()},
                     {"TMPDIR", dir.path().string()}};
    // Declared outside the block so the path can still be checked once the device is gone.
    fs::path temporary;
    {
        DesktopDeviceInfo device({}, lookupIn(env));
        EXPECT_EQ(device.interfaceLanguage(), "de");
        EXPECT_EQ(device.localeLanguage(), "pt");
        EXPECT_EQ(device.documentsFolder(), dir / "data" / "forkgauge");
        EXPECT_TRUE(fs::is_directory(device.documentsFolder()));
        // The mask drops bits such as set-group-ID, which a new folder may inherit from its
        // parent, and leaves the nine access bits to compare with 0700.
        EXPECT_EQ(fs::status(device.documentsFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
        temporary = device.temporaryFolder();
        EXPECT_EQ(temporary.parent_path(), dir.path());
        EXPECT_TRUE(fs::is_directory(temporary));
        EXPECT_EQ(fs::status(temporary).permissions() & fs::perms::all, fs::perms::owner_all);
        EXPECT_EQ(device.screenPixelSize().width, DesktopDeviceInfo::defaultScreen.width);
        device.setScreenPixelSize({750, 1334});
        EXPECT_EQ(device.screenPixelSize().height, 1334);
        // A size with a zero side is ignored as a whole: the height stays 1334 instead of becoming
        // 100.
        device.setScreenPixelSize({0, 100});
        EXPECT_EQ(device.screenPixelSize().height, 1334);
    }
    EXPECT_FALSE(fs::exists(temporary));
}

TEST(DesktopDeviceInfo, withoutXdgDataHomeTheDocumentsAreUnderHome) {
    test::TempFolder dir;
    // An unset, an empty and a relative XDG_DATA_HOME must all lead to the same folder under HOME.
    const std::vector<Env> envs = {
        {{"HOME", dir.path().string()}},
        {{"HOME", dir.path().string()}, {"XDG_DATA_HOME", ""}},
        {{"HOME", dir.path().string()}, {"XDG_DATA_HOME", "relative/data"}},
    };
    for (const Env& env : envs) {
        DesktopDeviceInfo device({}, lookupIn(env));
        EXPECT_EQ(device.documentsFolder(), dir / ".local" / "share" / "forkgauge");
    }
}

TEST(DesktopDeviceInfo, overridesWin) {
    test::TempFolder dir;
    DeviceOverrides overrides;
    overrides.interfaceLanguage = "it";
    // A full locale name is accepted as an override and cut down like one from the environment, so
    // "fr_FR.UTF-8" reads back as "fr".
    overrides.localeLanguage = "fr_FR.UTF-8";
    overrides.documentsFolder = dir / "docs";
    overrides.resourcesFolder = dir / "res";
    overrides.screenPixelSize = PixelSize{640, 1136};
    DesktopDeviceInfo device(overrides, lookupIn({{"LANG", "de_DE"}, {"HOME", dir.path().string()}}));
    EXPECT_EQ(device.interfaceLanguage(), "it");
    EXPECT_EQ(device.localeLanguage(), "fr");
    EXPECT_EQ(device.documentsFolder(), dir / "docs");
    EXPECT_EQ(device.resourcesFolder(), dir / "res");
    // A screen size fixed by an option stays, whatever the window says.
    device.setScreenPixelSize({320, 480});
    EXPECT_EQ(device.screenPixelSize().height, 1136);
}

TEST(DesktopDeviceInfo, documentsThatCannotBeMadeAreAnError) {
    test::TempFolder dir;
    // A regular file stands where a parent folder is needed, so creating "docs" below it fails
    // whatever the user's rights.
    std::ofstream(dir / "file") << "x";
    DeviceOverrides overrides;
    overrides.documentsFolder = dir / "file" / "docs";
    EXPECT_THROW(DesktopDeviceInfo(overrides, lookupIn({})), std::runtime_error);
}

}  // namespace
}  // namespace eng
