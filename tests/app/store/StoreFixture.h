#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/store/DbFunctions.h"
#include "app/store/Tables.h"
#include "engine/core/Clock.h"

namespace fgtest {

// A fresh temporary folder, removed with its contents afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("fg-store-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A diary database file in a temporary folder with the five meal tables, as start-up makes it.
class StoreTest : public testing::Test {
  protected:
    void SetUp() override {
        db_ = fg::dbFunctions::setUpDatabase(folder_.path(), "mydatabase.sqlite", clock_);
        ASSERT_NE(db_, nullptr);
        for (auto table : fg::kMealTables) ASSERT_TRUE(fg::dbFunctions::createTable(table, *db_));
    }

    // A value read back with plain SQL, to see what the store wrote.
    std::string scalar(const std::string& sql) {
        auto stmt = db_->sql.prepare(sql);
        EXPECT_EQ(stmt.step(), fg::SqliteStatement::Step::row) << sql;
        return stmt.text(0);
    }

    bool at(const char* table, double fgs, int64_t when, const std::string& name = "item") {
        return fg::dbFunctions::insertDataTimeTravel(table, name, fgs, "assets/icon.png", when, *db_);
    }

    TempFolder folder_;
    eng::VirtualClock clock_{1767225600};
    std::unique_ptr<fg::Db> db_;
};

}  // namespace fgtest
