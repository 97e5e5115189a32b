// A window may show a press's outcome at once and explain it afterwards:
// the two parts must hold exactly what convertAction returns, whatever the
// conversion did. TH's explanation names its menu last, whatever it
// explains, and alone before anything is converted.

#include "engine/convert.h"
#include "words/convert/convert_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char *behaviour;
    std::u16string input;
};

// The suite below passes no name function, so GoogleTest numbers its tests; this is what ties a
// failing number to its behaviour.
void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

// The ASSERT on the table sizes leaves this helper alone, not the calling test. It keeps the loop
// from indexing past a shorter split table, and the caller still goes on to its remaining checks.
void expectSameExplanation(const Explanation &split, const Explanation &whole)
{
    EXPECT_EQ(split.plainText, whole.plainText);
    EXPECT_EQ(split.richText, whole.richText);
    EXPECT_EQ(split.lines, whole.lines);
    ASSERT_EQ(split.table.size(), whole.table.size());
    for (std::size_t i = 0; i < whole.table.size(); ++i)
        EXPECT_EQ(split.table[i].cells(), whole.table[i].cells()) << "row " << i;
}

class ShownThenExplained : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ShownThenExplained, HoldExactlyTheWholeOutcome)
{
    const std::u16string &input = GetParam().input;
    // The same input is run three times, once whole and once for each part. Output, message and
    // inputCleared are checked on the part shown at once; steps, reason and announcement on the
    // part that explains.
    const ConvertOutcome whole = convertAction(input);
    const ConvertShown shown = convertShown(input);
    const ConvertExplained explained = explainConversion(input);

    EXPECT_EQ(shown.output, whole.output);
    EXPECT_EQ(shown.message, whole.message);
    EXPECT_EQ(shown.inputCleared, whole.inputCleared);
    expectSameExplanation(explained.steps, whole.steps);
    expectSameExplanation(explained.reason, whole.reason);
    EXPECT_EQ(explained.announcement, whole.announcement);
}

TEST_P(ShownThenExplained, NameTHsMenuLast)
{
    const std::u16string &input = GetParam().input;
    for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
        const Explanation steps = convertAction(input, pointer).steps;
        const std::u16string line = menuHintLine(pointer);
        // back() on an empty vector is undefined, so an explanation without lines has to stop the
        // test here.
        ASSERT_FALSE(steps.lines.empty());
        EXPECT_EQ(steps.lines.back(), line);
        EXPECT_TRUE(steps.plainText.ends_with(line));
        // The hint is searched for unescaped in the rich text. That works while its wording has no
        // character that HTML escapes, such as an ampersand or an angle bracket.
        EXPECT_TRUE(steps.richText.ends_with(u"<p>" + line + u"</p>"));
        expectSameExplanation(explainConversion(input, pointer).steps, steps);
    }
}

TEST(MenuHint, NamesTheMenuItsEntriesAndTheWaysToOpenIt)
{
    // Both wordings name the same three ways to open the menu and the same entries; the pointer
    // decides which gesture comes first.
    EXPECT_EQ(menuHintLine(PointerKind::Mouse), u"右键本框（或按 Shift+F10、长按）：复制步骤表、逐步演示、练习、测验");
    EXPECT_EQ(menuHintLine(PointerKind::Touch), u"长按本框（或右键、按 Shift+F10）：复制步骤表、逐步演示、练习、测验");
    const Explanation before = explainBeforeConverting();
    EXPECT_TRUE(before.table.empty());
    EXPECT_EQ(before.lines, std::vector<std::u16string>{menuHintLine(PointerKind::Mouse)});
    EXPECT_EQ(before.plainText, menuHintLine(PointerKind::Mouse));
}

// Both parameterised tests above run on each row. The rows reach the different ends of a
// conversion: a-b+c gives abc+- by this program and ab-c+ by the textbook, 25 open parentheses
// fill the stack, and the last text is one character over maxInputLength.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ShownThenExplained,
    ::testing::Values(SplitCase{"nothing", u""}, SplitCase{"a clean conversion", u"(a+b)*c"},
                      SplitCase{"methods that part", u"a-b+c"}, SplitCase{"a digit expression", u"1*2-3"},
                      SplitCase{"an invalid character", u"a+中*b"},
                      SplitCase{"a full stack", std::u16string(25, u'(') + u"a"},
                      SplitCase{"a full stack after an invalid character", u"a b" + std::u16string(25, u'(')},
                      SplitCase{"a long text, abridged", std::u16string(2000, u'a') + u"+b"},
                      SplitCase{"a text too long", std::u16string(maxInputLength + 1, u'a')}));

} // namespace

namespace {

// When veiled is true, th and message are expected empty although the conversion has a result:
// a-b+c gives abc+- in the first row and nothing on the veiled screen.
struct Form1ScreenCase {
    const char *behaviour;
    std::u16string input;
    bool veiled;
    std::u16string th, message;
};

void PrintTo(const Form1ScreenCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class Form1AfterAPress : public ::testing::TestWithParam<Form1ScreenCase> {};

// Every control shown and enabled, TZ keeping its text (emptied undoably
// by the window), TH and message as the conversion left them, no focus
// moved.
TEST_P(Form1AfterAPress, ShowsTheOutputAndTheMessage)
{
    const Form1ScreenCase &c = GetParam();
    const ConvertShown shown = convertShown(c.input);
    const Screen<Form1Control> screen = form1Screen(shown.output, shown.message, c.veiled);
    for (const ControlState &control : screen.controls) {
        EXPECT_TRUE(control.shown);
        EXPECT_TRUE(control.enabled);
    }
    // No text here means that the screen leaves the control's text as it is. That differs from an
    // empty text: TH and message must carry a value even when it is empty, or the comparisons
    // below fail.
    EXPECT_FALSE(screen[Form1Control::TZ].text);
    EXPECT_FALSE(screen[Form1Control::Crun].text);
    EXPECT_EQ(screen[Form1Control::TH].text, c.th);
    EXPECT_EQ(screen[Form1Control::message].text, c.message);
    EXPECT_FALSE(screen.focus);
}

INSTANTIATE_TEST_SUITE_P(Form1Screen, Form1AfterAPress,
                         ::testing::Values(Form1ScreenCase{"valid", u"a-b+c", false, u"abc+-", u""},
                                           Form1ScreenCase{"invalid character", u"a?b", false, u"b",
                                                           std::u16string(invalidInputMessage)},
                                           Form1ScreenCase{"empty", u"", false, u"", u""},
                                           Form1ScreenCase{"veiled while a question waits", u"a-b+c", true, u"", u""}));

} // namespace
