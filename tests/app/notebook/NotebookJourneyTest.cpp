#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/main/Spawn.h"
#include "tests/app/support/Journey.h"
#include "tests/app/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
}

struct Language {
    const char* code;
    const char* foodTip1;  // the start of food tip 1, 5 and exercise tip 1 in that language
    const char* foodTip5;
    const char* exerciseTip1;
};

class NotebookJourney : public fgtest::TempDirTest, public ::testing::WithParamInterface<Language> {};

// The binary from the Rewards tab's books into the notebook, in four languages (French and
// Portuguese in the app's informal voice): a slow drag shot on its way (the fold, the back of the
// page and the shadows), the turn, then the exercise book. The shots stay in the build tree to be
// looked at.
TEST_P(NotebookJourney, BothBooksFromTheRewardsTabThroughTheBinary) {
    const Language& l = GetParam();
    const fs::path documents = dir_ / "documents";
    fs::create_directories(documents);
    std::ofstream(documents / "settings")
        << R"({"disclaimer": true, "userFGS": 20, "userPeso": 70, "dedoRewards": true, "userDefinedLanguage": ")"
        << l.code << R"("})";
    const fs::path out = fgtest::freshShotsFolder(std::string("notebook_") + l.code);
    std::string script = readAll(fs::path(FG_SOURCE_DIR) / "tests/journeys/notebook.txt");
    ASSERT_FALSE(script.empty());
    replaceAll(script, "@OUT@", out.string());
    replaceAll(script, "@TIP1@", l.foodTip1);
    replaceAll(script, "@TIP5@", l.foodTip5);
    replaceAll(script, "@EXTIP1@", l.exerciseTip1);
    const fs::path scriptFile = dir_ / "notebook.txt";
    std::ofstream(scriptFile) << script;

    const int code = runToEnd({FG_APP_BINARY, "--headless", "--documents", documents.string(), "--resources",
                               FG_RESOURCES_DIR, "--now", "2026-03-02T10:00:00", "--interface-language",
                               l.code, "--locale-language", l.code, "--script", scriptFile.string()});
    ASSERT_EQ(code, 0);
    for (const char* shot :
         {"01-rewards-books.png", "02-food-page-1.png", "03-drag-begins.png", "04-drag-half-way.png",
          "05-drag-far-down.png", "06-food-page-2.png", "07-exercise-page-1.png", "08-exercise-page-2.png"})
        EXPECT_GT(fs::file_size(out / shot), 1000u) << shot;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NotebookJourney,
    ::testing::Values(
        Language{"en", "Fill half your plate", "A breakfast with protein", "Aim for at least 150 minutes"},
        Language{"it", "Riempi metà del piatto", "Una colazione con proteine", "Punta ad almeno 150 minuti"},
        Language{"fr", "Remplis la moitié de ton assiette", "Un petit-déjeuner avec des protéines",
                 "Vise au moins 150 minutes"},
        Language{"pt", "Enche metade do prato", "Um pequeno-almoço com proteína",
                 "Procura fazer pelo menos 150 minutos"}),
    [](const auto& info) { return std::string(info.param.code); });

}  // namespace
