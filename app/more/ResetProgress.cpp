#include "app/more/ResetProgress.h"

#include <array>
#include <vector>

#include "app/achievements/InitAchievements.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "app/store/Sqlite.h"
#include "app/store/Tables.h"
#include "engine/native/KeyValueBox.h"

namespace fg {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 2> kBoxes = {"foods", "settings"};
constexpr const char* kKeptSuffix = ".before-reset";

// The box files swapped so far, so a failure can put every old one back.
class BoxSwap {
  public:
    BoxSwap(fs::path documents, fs::path staging)
        : documents_(std::move(documents)), staging_(std::move(staging)) {}
    ~BoxSwap() {
        if (!finished_) undo();
        std::error_code ec;
        fs::remove_all(staging_, ec);
    }

    // Keeps the old file aside in the staging folder and renames the new one into its place.
    bool swap(const std::string& name) {
        const fs::path live = documents_ / name, kept = staging_ / (name + kKeptSuffix);
        std::error_code ec;
        if (fs::exists(live, ec)) {
            fs::rename(live, kept, ec);
            if (ec) return false;
            kept_.push_back(name);
        }
        fs::rename(staging_ / name, live, ec);
        if (ec) return false;
        placed_.push_back(name);
        return true;
    }
    void finish() { finished_ = true; }

  private:
    void undo() {
        std::error_code ec;
        for (const std::string& name : placed_) fs::remove(documents_ / name, ec);
        for (const std::string& name : kept_)
            fs::rename(staging_ / (name + kKeptSuffix), documents_ / name, ec);
    }

    fs::path documents_, staging_;
    std::vector<std::string> kept_, placed_;
    bool finished_ = false;
};

ResetOutcome failed(std::string why) {
    logStoreError("the reset changed nothing", why);
    return {false, kFallbackLanguage, std::move(why)};
}

}  // namespace

ResetOutcome resetProgress(Db& db, const fs::path& documents, const Translations& translations,
                           std::string_view interfaceLanguage, std::string_view localeLanguage,
                           int64_t nowEpoch) {
    const LanguagePair language = chooseLanguage(interfaceLanguage, localeLanguage);

    SqliteWriteTransaction diary(db.sql);
    if (!diary.began()) return failed("the diary database is busy or cannot be written");
    for (std::string_view table : kMealTables)
        if (!dbFunctions::dropTable(table, db)) return failed("cannot drop a meal table");
    for (std::string_view table : kMealTables)
        if (!dbFunctions::createTable(table, db)) return failed("cannot make a meal table");

    const fs::path staging = documents / kResetStagingFolder;
    std::error_code ec;
    // A folder left by a reset that was cut short is ours to clear; anything else in the way
    // is not, and stops the reset.
    if (fs::is_directory(fs::symlink_status(staging, ec))) fs::remove_all(staging, ec);
    if (!fs::create_directory(staging, ec) || ec) return failed("cannot make the folder for the new boxes");
    BoxSwap swap(documents, staging);

    eng::KeyValueBox foods = eng::KeyValueBox::open(staging, "foods");
    if (!ensureRecentLists(foods)) return failed("cannot write the new foods box");
    // One save: the language first, so the defaults name the achievements in it.
    eng::KeyValueBox settings = eng::KeyValueBox::open(staging, "settings");
    settings.set("userDefinedLanguage", language.language);
    settings.set("foodTableName", language.foodTable);
    if (!initAchievements(settings, translations, language.language, nowEpoch))
        return failed("cannot write the new settings box");

    for (const char* name : kBoxes)
        if (!swap.swap(name)) return failed(std::string("cannot put the new box in place: ") + name);
    if (!diary.commit()) return failed("cannot commit the emptied diary");
    swap.finish();
    return {true, language, ""};
}

}  // namespace fg
