/*
 * Tests what a TextField lets in and what it shows. Focus hands the host a weak pointer to a
 * TextInputSink; the tests lock it and send text, backspace and return as a keyboard would. Each
 * piece of input is taken or refused as a whole against the text already there, a rule the first
 * test checks through acceptsInput alone. Releasing focus, or removing a focused field, makes the
 * host's second callback run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WidgetWorld.h"
#include "engine/display/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Theme.h"

using namespace eng;

TEST(TextField, EachKeyboardTakesInputWholeOrRefusesItWhole) {
    struct Case {
        KeyboardType type;
        const char* current;
        const char* input;
        bool taken;
    };
    // The same kind of input can pass or fail by what is already there: after "62," a "5" is
    // taken, but ".1" would add a second separator. Comma and point both serve as the decimal
    // separator. With the default keys the input must be well-formed UTF-8 without a line break.
    const Case cases[] = {
        {KeyboardType::number, "", "123", true},
        {KeyboardType::number, "", "12.5", false},  // never 125
        {KeyboardType::number, "", "1e2", false},
        {KeyboardType::number, "", "-5", false},
        {KeyboardType::number, "", "\xD9\xA3", false},  // a digit of another script is not a digit here
        {KeyboardType::decimal, "", "12.5", true},
        {KeyboardType::decimal, "", "62,5", true},
        {KeyboardType::decimal, "", "-1", true},   // the step refuses it in words
        {KeyboardType::decimal, "3", "-", false},  // a minus only in front
        {KeyboardType::decimal, "", "1.2.3", false},
        {KeyboardType::decimal, "62,", "5", true},
        {KeyboardType::decimal, "62,", ".1", false},
        {KeyboardType::decimal, "", "0x1F", false},
        {KeyboardType::decimal, "", "nan", false},
        {KeyboardType::defaultKeys, "", "Pan \xC3\xA1rabe", true},
        {KeyboardType::defaultKeys, "", "Soup\n", false},
        {KeyboardType::defaultKeys, "", "bad \xC3 byte", false},
        {KeyboardType::defaultKeys, "", "cut \xE2\x82", false},
        {KeyboardType::defaultKeys, "", "surrogate \xED\xA0\x80", false},
        {KeyboardType::defaultKeys, "", "overlong \xE0\x80\xAF", false},
        {KeyboardType::defaultKeys, "", "overlong \xC0\xAF", false},
        {KeyboardType::defaultKeys, "", "beyond \xF4\x90\x80\x80", false},
        {KeyboardType::defaultKeys, "", "last \xF4\x8F\xBF\xBF", true},
        {KeyboardType::defaultKeys, "", "emoji \xF0\x9F\x8D\x9D", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(acceptsInput(c.type, c.current, c.input), c.taken) << c.current << " + " << c.input;
    }
}

TEST(TextField, RefusedTypingLeavesTheTextAsItWasAndFlashesTheFrame) {
    WidgetWorld w;
    std::weak_ptr<TextInputSink> sink;
    TextInputHost host{[&](std::weak_ptr<TextInputSink> s) { sink = std::move(s); }, [] {}};
    TextField& f = w.root.add<TextField>(w.env, host, 200, 36, KeyboardType::number);
    f.focus();
    int told = 0;
    f.onRefused = [&](TextField&) { ++told; };
    auto s = sink.lock();
    s->onText("12");
    s->onText(".");
    s->onText("5");
    EXPECT_EQ(f.text(), "125") << "each key alone: the point was refused and shown, the 5 taken";
    // Here the digits arrive in one call with the point, so they are refused along with it.
    s->onText("3.5");
    EXPECT_EQ(f.text(), "125");
    EXPECT_EQ(told, 2);
    EXPECT_EQ(f.refusals(), 2);
    const auto* frame = dynamic_cast<const RoundedRect*>(&f.child(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->stroke(), theme::kHairline);
    w.run(700);
    EXPECT_EQ(frame->stroke(), theme::kHairline) << "the flash ends";
    // Setting the text from code obeys the keyboard type too: a refusal returns false and changes
    // nothing.
    EXPECT_FALSE(f.setText("1,5"));
    EXPECT_EQ(f.text(), "125");
}

TEST(TextField, ALongTextShowsItsEndInsideTheFrame) {
    // Ten points a byte: what fits is easy to count.
    struct Fixed : TextMeasurer {
        // Width goes by bytes, not letters, so an accented letter of two bytes is 20 points wide.
        Size measure(const std::string& text, const TextStyle&) override { return {10.0 * text.size(), 20}; }
    } fixed;
    WidgetWorld w;
    // ctx is given a bare pointer, so fixed is declared before w in order to outlive it.
    w.ctx.measurer = &fixed;
    TextField& f = w.root.add<TextField>(w.env, TextInputHost{}, 100, 36);  // room for 8 bytes
    f.setText("Sopa de ajo castellana");
    EXPECT_EQ(f.shownText(), "stellana");
    const auto* label = dynamic_cast<const Text*>(&f.child(1));
    ASSERT_NE(label, nullptr);
    const Bounds b = label->contentBounds();
    EXPECT_GE(b.x, f.contentBounds().x);
    EXPECT_LE(b.x + b.width, f.contentBounds().x + 100);
    f.setText("Caf\xC3\xA9olatado");  // eight bytes from the end fall inside the accent
    // Starting at that byte would show half a letter, so the whole accent is dropped and 7 bytes
    // remain.
    EXPECT_EQ(f.shownText(), "olatado");
    f.setText("Ajo");
    EXPECT_EQ(f.shownText(), "Ajo");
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
    s->onText("0,5");
    s->onBackspace();
    s->onText(".9");  // a second separator is refused whole
    s->onText("9");
    s->onReturn();
    EXPECT_EQ(f.text(), "70,9");
    // The text goes "7", "70,5", "70,", then "70,9": four edits, as the refused ".9" reports none.
    EXPECT_EQ(edits, 4);
    EXPECT_EQ(submits, 1);
    // This strong pointer would keep the sink alive, and expired() would still be false at the
    // end.
    s.reset();

    f.releaseFocus();
    EXPECT_EQ(clears, 1);
    f.focus();
    f.removeSelf();
    w.run(16);  // freed between events
    // The first clear came from releaseFocus, the second from removing the field while it had
    // focus.
    EXPECT_EQ(clears, 2);
    EXPECT_TRUE(sink.expired());
}
