#include "app/profile/ProfileSummary.h"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include "app/core/Translations.h"
#include "engine/native/KeyValueBox.h"

namespace fg {
namespace {

Translations fixture() {
    return Translations::fromJson(nlohmann::json::parse(R"({
        "BMI": {"en": "BMI", "es": "IMC"},
        "ideal": {"en": "ideal", "es": "ideal"},
        "Your current weight": {"en": "Your current weight", "es": "Tu peso actual"},
        "Your ideal weight": {"en": "Your ideal weight", "es": "Tu peso ideal"},
        "BMI range normal": {"en": "normal", "es": "normal"},
        "BMI range over": {"en": "overweight", "es": "sobrepeso"}
    })"));
}

TEST(ProfileSummary, threeLinesInKilosAndInPounds) {
    const Translations t = fixture();
    SummaryInputs kg{bmi(62, 165), BmiClass::normal, WeightUnit::kilos, 62, 0, idealWeightText(165, WeightUnit::kilos)};
    EXPECT_EQ(profileSummary(kg, t, "en"),
              "BMI: 22.8 (BMI ideal = 18.5-24.9)\nYour current weight: 62kg (normal)\n"
              "Your ideal weight: 50.4 kg - 67.8 kg");
    SummaryInputs lb{bmi(68, 174), BmiClass::normal, WeightUnit::pounds, 68, 150,
                     idealWeightText(174, WeightUnit::pounds)};
    EXPECT_EQ(profileSummary(lb, t, "es"),
              "IMC: 22.5 (IMC ideal = 18.5-24.9)\nTu peso actual: 150lb (normal)\n"
              "Tu peso ideal: 123.5 lb - 166.2 lb");
}

class FillMissingBmi : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("fg_bmi_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(FillMissingBmi, fillsTheThreeKeysFromTheStoredWeightWithItsDecimal) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    box.set("userPeso", "62.5");
    box.set("userEstatura", 165);
    EXPECT_EQ(fillMissingBmi(box, fixture(), "es"), FillBmiResult::filled);
    EXPECT_DOUBLE_EQ(box.getNumber("userBMI", 0), 62.5 / (1.65 * 1.65));
    EXPECT_EQ(box.getString("rangoUserBMI", ""), "normal");
    EXPECT_EQ(box.getString("userPesoIdeal", ""), "50.4 kg - 67.8 kg");
    // Saved: a fresh open sees the keys.
    auto again = eng::KeyValueBox::open(dir_, "settings");
    EXPECT_TRUE(again.has("userBMI"));
    // A second call leaves them as they are.
    box.set("userPeso", "90.0");
    EXPECT_EQ(fillMissingBmi(box, fixture(), "en"), FillBmiResult::alreadyThere);
    EXPECT_DOUBLE_EQ(box.getNumber("userBMI", 0), 62.5 / (1.65 * 1.65));
}

TEST_F(FillMissingBmi, poundsGiveThePoundRange) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    box.set("userPeso", "68.0");
    box.set("userEstatura", 174);
    box.set("typeWeight", "libras");
    EXPECT_EQ(fillMissingBmi(box, fixture(), "en"), FillBmiResult::filled);
    EXPECT_EQ(box.getString("userPesoIdeal", ""), "123.5 lb - 166.2 lb");
    EXPECT_EQ(box.getString("rangoUserBMI", ""), "normal");
}

TEST_F(FillMissingBmi, leavesTheKeysAbsentWithoutAWeightAndAHeight) {
    struct Case { nlohmann::json weight; nlohmann::json height; };
    const Case cases[] = {
        {nullptr, 165}, {"62.5", nullptr}, {"0.0", 165}, {"62.5", 0}, {"abc", 165}, {"-5.0", 165},
        {"62.5", -170}, {"62.5", "165"},
    };
    for (const auto& c : cases) {
        auto box = eng::KeyValueBox::open(dir_, "settings");
        if (!c.weight.is_null()) box.set("userPeso", c.weight);
        if (!c.height.is_null()) box.set("userEstatura", c.height);
        EXPECT_EQ(fillMissingBmi(box, fixture(), "en"), FillBmiResult::noProfile) << c.weight << c.height;
        EXPECT_FALSE(box.has("userBMI"));
        EXPECT_FALSE(box.has("rangoUserBMI"));
        EXPECT_FALSE(box.has("userPesoIdeal"));
    }
}

}  // namespace
}  // namespace fg
