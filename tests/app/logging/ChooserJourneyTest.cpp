#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "../support/Journey.h"
#include "../support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The texts a journey taps and expects, in each language.
const std::map<std::string, std::map<std::string, std::string>> kTexts = {
    {"en",
     {{"New", "New"},
      {"Select", "Choose a food"},
      {"Chicken", "Chicken"},
      {"Hearts", "% Chicken hearts"},
      {"Fried", "Fried"},
      {"Raw", "Raw"},
      {"ThatsAll", "That's all"},
      {"OneMore", "+1 Food"},
      {"Fruit", "Fruit"},
      {"Apple", "% Apple"},
      {"Label", "Chicken Chicken hearts Fried"},
      {"Dish", "Chicken hearts+Apple"}}},
    {"es",
     {{"New", "Nuevo"},
      {"Select", "Elegir alimento"},
      {"Chicken", "Pollo"},
      {"Hearts", "% Corazones de pollo"},
      {"Fried", "Frito"},
      {"Raw", "Crudo"},
      {"ThatsAll", "Ya está"},
      {"OneMore", "+1 alimento"},
      {"Fruit", "Fruta"},
      {"Apple", "% Manzana"},
      {"Label", "Pollo Corazones de pollo Frito"},
      {"Dish", "Corazones de p+Manzana"}}},
};

class ChooserJourney : public fgtest::TempDirTest {
  protected:
    fgtest::AppRun run(const fs::path& docs) { return {.binary = FG_APP_BINARY, .documents = docs}; }
    // A first start writes the defaults; then the profile is set as the profile entry would.
    void prepare(const fs::path& docs, const std::string& language) {
        fs::create_directories(docs);
        ASSERT_EQ(fgtest::runScript(run(docs), dir_ / "quit.txt", "wait 200\nquit\n"), 0);
        auto s = nlohmann::json::parse(fgtest::readAll(docs / "settings"));
        s["disclaimer"] = true;
        // Tips off, as someone who turned them off: an entry goes straight on to the diary.
        s["tipsEnabled"] = false;
        s["userFGS"] = 40;
        s["userDefinedLanguage"] = language;
        s["foodTableName"] = language == "es" ? "foodsEs" : "foodsEn";
        std::ofstream(docs / "settings") << s.dump();
    }
    // Runs a journey script with its texts filled in; its shots go to `out`.
    int journey(const std::string& name, const std::string& language, const fs::path& out) {
        std::map<std::string, std::string> texts = kTexts.at(language);
        texts["OUT"] = out.string();
        fs::create_directories(out);
        return fgtest::runScript(run(dir_ / ("docs_" + language)), dir_ / ("run_" + name),
                                 fgtest::journeyScript(name, texts));
    }
    fs::path shots(const std::string& what) {
        const char* keep = std::getenv("FG_CHOOSER_SHOTS");
        return keep ? fs::path(keep) / what : dir_ / what;
    }
};

// Each language: a fried food through all six steps ends on the diary with its label; a dish of
// two foods ends there too and is then listed among the user's own foods.
TEST_F(ChooserJourney, AFoodAndADishAreLoggedToLunchInEachLanguage) {
    for (const std::string language : {"en", "es"}) {
        SCOPED_TRACE(language);
        prepare(dir_ / ("docs_" + language), language);
        const fs::path one = shots("journey_food_" + language);
        EXPECT_EQ(journey("chooser_lunch.txt", language, one), 0);
        EXPECT_TRUE(fs::exists(one / "7_diary.png"));
        const fs::path dish = shots("journey_dish_" + language);
        EXPECT_EQ(journey("chooser_dish.txt", language, dish), 0);
        EXPECT_TRUE(fs::exists(dish / "3_own_foods.png"));
    }
}

}  // namespace
