/*
 * Gives a test its own disposable copy of the source fixture, so it can spoil files while the
 * originals stay intact. The constructor makes the copy, append() and write() edit it by path
 * relative to root(), and inputs() points a build at it. An edit counts only if it is made before
 * the build loads its files.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/build_database/DatabaseBuild.h"

// A fresh copy of the small source fixture in a temporary folder, removed again at the end of the test.
class FixtureFolder {
  public:
    FixtureFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fg-build-db-XXXXXX").string();
        // mkdtemp fills in the six X in place and creates the folder, hence the writable string.
        root_ = mkdtemp(pattern.data());
        std::filesystem::copy(FG_TEST_DATA_DIR, root_, std::filesystem::copy_options::recursive);
    }
    ~FixtureFolder() { std::filesystem::remove_all(root_); }
    // The destructor deletes the folder, so a second object with the same root_ would lose its
    // files.
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

    fg::tools::BuildInputs inputs(const std::string& output = "mydatabase.sqlite") const {
        fg::tools::BuildInputs in;
        in.foodsFolder = root_ / "foods";
        in.measureWords = root_ / "food_measures.tsv";
        in.iconList = root_ / "food_icons.txt";
        in.translations = root_ / "translations.json";
        in.foodTips = root_ / "foodTips.tsv";
        in.exerciseTips = root_ / "exerciseTips.tsv";
        in.output = root_ / output;
        // Zero minimums let so small a fixture build without complaints about missing foods.
        in.limits = {0, 0, 0};
        return in;
    }

    void append(const std::string& relative, const std::string& text) const {
        // Binary mode keeps bytes such as \r\n as given, and the temporary stream closes at the
        // end of the statement.
        std::ofstream(root_ / relative, std::ios::app | std::ios::binary) << text;
    }
    void write(const std::string& relative, const std::string& text) const {
        std::ofstream(root_ / relative, std::ios::trunc | std::ios::binary) << text;
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path root_;
};
