/*
 * Checks the BMI arithmetic, the limits of its classes, the texts built from it, and the step that
 * stores derived BMI values in a settings box. The first two tests feed tables of cases to pure
 * functions. The fixture tests run fillMissingBmi on a real box in a temporary directory that is
 * cleared around each test, with a small inline set of translations. There the input keys are set
 * first, then the call is made, then the derived keys are read back.
 */
#include "app/core/Bmi.h"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "app/core/Format.h"
#include "app/core/Translations.h"
#include "engine/native/KeyValueBox.h"

namespace fg {
namespace {

// Each class includes its upper limit: 18.5 is still under, 25 still normal and 30 still over. The
// smallest step above a limit, such as 25.00001, already belongs to the next class.
TEST(Bmi, classBoundsCloseEachClassAtItsUpperLimit) {
    struct Case {
        double bmi;
        BmiClass cls;
        const char* box;
        const char* key;
    };
    const Case cases[] = {
        {10, BmiClass::under, "BMI under", "BMI range under"},
        {18.5, BmiClass::under, "BMI under", "BMI range under"},
        {18.50001, BmiClass::normal, "BMI normal", "BMI range normal"},
        {24.9, BmiClass::normal, "BMI normal", "BMI range normal"},
        {25, BmiClass::normal, "BMI normal", "BMI range normal"},
        {25.00001, BmiClass::over, "BMI over", "BMI range over"},
        {30, BmiClass::over, "BMI over", "BMI range over"},
        {30.00001, BmiClass::superover, "BMI superover", "BMI range superover"},
        {45, BmiClass::superover, "BMI superover", "BMI range superover"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bmiClass(c.bmi), c.cls) << c.bmi;
        EXPECT_STREQ(bmiBoxKey(c.cls), c.box);
        EXPECT_STREQ(bmiClassKey(c.cls), c.key);
    }
}

// The ideal range runs from BMI 18.5 to 24.9, not up to the class limit of 25. At 165 cm the
// square of the height is 2.7225, so the ends are 18.5 * 2.7225 = 50.4 and 24.9 * 2.7225 = 67.8; a
// limit of 25 would show 68.1. Weights go in as kilos in every case, and the unit changes only the
// text.
TEST(Bmi, valuesAndIdealRanges) {
    struct Case {
        double kg, cm;
        const char* shown;
        BmiClass cls;
        WeightUnit unit;
        const char* ideal;
    };
    const Case cases[] = {
        {62, 165, "22.8", BmiClass::normal, WeightUnit::kilos, "50.4 kg - 67.8 kg"},
        {68, 174, "22.5", BmiClass::normal, WeightUnit::pounds, "123.5 lb - 166.2 lb"},
        {100, 185, "29.2", BmiClass::over, WeightUnit::kilos, "63.3 kg - 85.2 kg"},
        {45, 150, "20.0", BmiClass::normal, WeightUnit::kilos, "41.6 kg - 56.0 kg"},
    };
    for (const auto& c : cases) {
        double b = bmi(c.kg, c.cm);
        EXPECT_EQ(formatFixed1(b), c.shown) << c.kg;
        EXPECT_EQ(bmiClass(b), c.cls) << c.kg;
        EXPECT_EQ(idealWeightText(c.cm, c.unit), c.ideal) << c.cm;
    }
    // Exactly 25: 100 kg at 2 m.
    EXPECT_EQ(bmiClass(bmi(100, 200)), BmiClass::normal);
}

// Two range texts are enough, because both profiles filled below are in the normal class: 62.5 kg
// at 165 cm gives 22.96 and 68 kg at 174 cm gives 22.46.
Translations fixture() {
    return Translations::fromJson(nlohmann::json::parse(R"({
        "BMI range normal": {"en": "normal", "es": "normal"},
        "BMI range over": {"en": "overweight", "es": "sobrepeso"}
    })"));
}

class FillMissingBmi : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("fg_bmi_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left. A stored userBMI from such a
        // run would turn the expected filled into alreadyThere.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// The weight is stored as text and the height as a number. The decimal has to survive the reading:
// 62.5 kg gives 22.96, while a weight cut to 62 would give 22.77.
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
    // The weight is now 90.0, yet the stored BMI must remain the one worked out from 62.5.
    EXPECT_EQ(fillMissingBmi(box, fixture(), "en"), FillBmiResult::alreadyThere);
    EXPECT_DOUBLE_EQ(box.getNumber("userBMI", 0), 62.5 / (1.65 * 1.65));
}

// The stored weight counts as kilos even when the unit is pounds. 68.0 kg at 174 cm is 22.5 and
// normal; read as pounds it would be about 30.8 kg, far below 18.5.
TEST_F(FillMissingBmi, poundsGiveThePoundRange) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    box.set("userPeso", "68.0");
    box.set("userEstatura", 174);
    box.set("typeWeight", "libras");
    EXPECT_EQ(fillMissingBmi(box, fixture(), "en"), FillBmiResult::filled);
    EXPECT_EQ(box.getString("userPesoIdeal", ""), "123.5 lb - 166.2 lb");
    EXPECT_EQ(box.getString("rangoUserBMI", ""), "normal");
}

// A null here means the key is not set at all. Zero, negative and unreadable values count as no
// profile too, and so does a height stored as text, although a weight is stored that way.
TEST_F(FillMissingBmi, leavesTheKeysAbsentWithoutAWeightAndAHeight) {
    struct Case {
        nlohmann::json weight;
        nlohmann::json height;
    };
    const Case cases[] = {
        {nullptr, 165}, {"62.5", nullptr}, {"0.0", 165},   {"62.5", 0},
        {"abc", 165},   {"-5.0", 165},     {"62.5", -170}, {"62.5", "165"},
    };
    for (const auto& c : cases) {
        // The second case has a weight but no height, so this box must not contain the 165 set by
        // the first case. The loop never saves.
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
