#include <gtest/gtest.h>

#include <memory>

#include "WidgetWorld.h"
#include "engine/widgets/TextField.h"

using namespace eng;

TEST(TextField, EachKeyboardFiltersTypedAndPastedInput) {
    struct Case {
        KeyboardType type;
        const char* current;
        const char* input;
        const char* kept;
    };
    const Case cases[] = {
        {KeyboardType::number, "", "12a3", "123"},
        {KeyboardType::number, "", "1e2", "12"},
        {KeyboardType::number, "", "-5 ", "5"},
        {KeyboardType::decimal, "", "62,5", "62,5"},
        {KeyboardType::decimal, "", "1.2.3", "1.23"},
        {KeyboardType::decimal, "62,", "5.1", "51"},
        {KeyboardType::decimal, "", "0x1F", "01"},
        {KeyboardType::decimal, "", "nan", ""},
        {KeyboardType::defaultKeys, "", "Pan \xC3\xA1rabe\n\t", "Pan \xC3\xA1rabe"},
        {KeyboardType::defaultKeys, "", "bad \xC3 byte \xE2\x82", "bad  byte "},
        {KeyboardType::number, "", "\xD9\xA3", ""},  // a digit of another script is not a digit here
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filterInput(c.type, c.current, c.input), c.kept) << c.input;
    }
}

TEST(TextField, TakesTypingOnlyWhileFocusedAndGivesTheKeyboardBackWhenRemoved) {
    WidgetWorld w;
    std::weak_ptr<TextInputSink> sink;
    int clears = 0;
    TextInputHost host{[&](std::weak_ptr<TextInputSink> s) { sink = std::move(s); }, [&] { ++clears; }};
    TextField& f = w.root.add<TextField>(w.env, host, 200, 36, KeyboardType::decimal);
    f.setPosition(160, 240);
    EXPECT_TRUE(sink.expired());
    w.tap(160, 240);
    ASSERT_FALSE(sink.expired());
    EXPECT_TRUE(f.isFocused());
    int edits = 0, submits = 0;
    f.onEditing = [&](TextField&) { ++edits; };
    f.onSubmitted = [&](TextField&) { ++submits; };
    auto s = sink.lock();
    s->onText("7");
    s->onText("0,x5");
    s->onBackspace();
    s->onText(".9");  // a second separator is refused
    s->onReturn();
    EXPECT_EQ(f.text(), "70,9");
    EXPECT_EQ(edits, 4);
    EXPECT_EQ(submits, 1);
    s.reset();

    f.releaseFocus();
    EXPECT_EQ(clears, 1);
    f.focus();
    f.removeSelf();
    w.run(16);  // freed between events
    EXPECT_EQ(clears, 2);
    EXPECT_TRUE(sink.expired());
}
