/*
 * Builds small source trees in a temporary folder, runs the layer check over them and compares the
 * findings. Each test starts from a tree that obeys the rules and adds files to it, so a finding
 * can come only from what the test added. The findings are compared by file, line and wording,
 * which makes the message texts part of what is tested.
 */
#include <fstream>
#include <string>

#include "../../app/support/TempDir.h"
#include "tools/check_includes/IncludeRules.h"

namespace fs = std::filesystem;

namespace {

class IncludeRules : public fgtest::TempDirTest {
  protected:
    // Creates the missing parent folders first, so a test can name a path in a folder that does
    // not exist yet. An existing file is replaced, not appended to.
    void write(const std::string& relative, const std::string& text) {
        const fs::path p = dir_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // A small tree that keeps its layers, to which each case adds one file.
    void layeredTree() {
        // Every app folder gets a build file with one library, since a folder with sources and no
        // build file is itself a finding.
        for (const char* folder : {"core", "store", "ui", "diary", "logging"})
            write(std::string("app/") + folder + "/CMakeLists.txt",
                  std::string("fg_module(app_") + folder + ")\n");
        write("app/core/App.h", "#include \"engine/runtime/Engine.h\"\n");
        write("app/core/App.cpp", "#include \"app/core/App.h\"\n");
        write("app/store/Db.cpp", "#include \"app/core/App.h\"\n");
        write("app/ui/Chrome.cpp", "#include \"app/store/Db.h\"\n#include \"app/core/App.h\"\n");
        write("app/diary/Diary.cpp", "#include \"app/ui/Chrome.h\"\n#include \"app/diary/Diary.h\"\n");
        // A feature may reach past ui straight down to store, and the angle-bracket include is no
        // finding.
        write("app/logging/Home.cpp", "#include <vector>\n#include \"app/store/Db.h\"\n");
        // This engine folder has no build file and the tree still passes, so the one-library rule
        // does not reach it.
        write("engine/display/Node.cpp", "#include \"engine/core/Clock.h\"\n");
    }
};

}  // namespace

TEST_F(IncludeRules, ALayeredTreePasses) {
    layeredTree();
    EXPECT_TRUE(fgtools::checkLayers(dir_).empty());
}

// Each case breaks one rule with one line and is found at that line.
TEST_F(IncludeRules, EachBrokenRuleIsFoundWhereItIs) {
    struct Case {
        const char* file;
        const char* text;
        const char* what;
    };
    // The first text puts its include on the second line, to show that lines are counted. The
    // Shell.cpp text has blanks around the hash sign, which must not hide an include.
    const Case cases[] = {
        {"app/diary/Listing.cpp", "// x\n#include \"app/logging/ShowRecords.h\"\n",
         "the feature diary includes the feature logging"},
        {"app/core/App2.h", "#include \"app/store/DbFunctions.h\"\n",
         "core includes app/store, a layer above it"},
        {"app/core/Shell.cpp", "  #  include \"app/ui/Chrome.h\"\n",
         "core includes app/ui, a layer above it"},
        {"app/store/Rows.cpp", "#include \"app/ui/Chrome.h\"\n", "store includes app/ui, a layer above it"},
        {"app/ui/Piece.cpp", "#include \"app/diary/DiaryView.h\"\n",
         "ui includes app/diary, a layer above it"},
        {"engine/widgets/Button.cpp", "#include \"app/core/App.h\"\n",
         "the engine includes the app (app/core)"},
    };
    for (const Case& c : cases) {
        // Clears the file of the previous case; otherwise its finding would be counted again and
        // the size would not be 1. Writing the tree creates the folder anew.
        fs::remove_all(dir_);
        layeredTree();
        write(c.file, c.text);
        const auto found = fgtools::checkLayers(dir_);
        ASSERT_EQ(found.size(), 1u) << c.file;
        EXPECT_EQ(found[0].file, c.file);
        EXPECT_EQ(found[0].line, std::string(c.text).starts_with("//") ? 2 : 1) << c.file;
        EXPECT_EQ(found[0].what, c.what);
    }
}

TEST_F(IncludeRules, MainMayIncludeEveryFeatureAndANewFeatureFolderFollowsTheFeatureRule) {
    layeredTree();
    // One library beside one executable passes, so the executable does not count as a second
    // library.
    write("app/main/CMakeLists.txt",
          "add_library(app_startup Scenes.cpp)\nadd_executable(forkgauge main.cpp)\n");
    write("app/main/Scenes.cpp", "#include \"app/diary/Diary.h\"\n#include \"app/logging/Home.h\"\n");
    write("app/rewards/CMakeLists.txt", "fg_module(app_rewards LINKS app_ui)\n");
    write("app/rewards/Rewards.cpp",
          "#include \"app/achievements/CheckAchievements.h\"\n#include \"app/ui/Chrome.h\"\n");
    EXPECT_TRUE(fgtools::checkLayers(dir_).empty());
    write("app/rewards/Charts.cpp", "#include \"app/diary/Diary.h\"\n");
    const auto found = fgtools::checkLayers(dir_);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].what, "the feature rewards includes the feature diary");
}

TEST_F(IncludeRules, AFolderWithSourcesIsExactlyOneLibrary) {
    layeredTree();
    // Replaces the one-library build file: fg_module and add_library each count, which makes 2.
    write("app/logging/CMakeLists.txt", "fg_module(app_logging)\nadd_library(app_logging_rules Rules.cpp)\n");
    write("app/more/More.cpp", "#include \"app/ui/Chrome.h\"\n");
    const auto found = fgtools::checkLayers(dir_);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].what, "app/logging declares 2 libraries, not one");
    EXPECT_EQ(found[1].what, "app/more has sources but no CMakeLists.txt");
    // The fault lies in the folder and not in a line of a file, so the line is 0.
    EXPECT_EQ(found[1].line, 0);
}
