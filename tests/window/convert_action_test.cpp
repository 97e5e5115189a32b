// A window may show a press's outcome at once and explain it afterwards:
// the two parts must hold exactly what convertAction returns, whatever the
// conversion did.

#include "engine/convert.h"
#include "window/convert_action.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks that showing a conversion first and explaining it later gives the same result as doing
// both at once. Each case's input goes separately through convertAction, convertShown and
// explainConversion, and the fields of the two parts are compared with those of the whole. The
// behaviour text just labels the case in the test's output.
struct SplitCase {
    const char *behaviour;
    std::u16string input;
};

// GoogleTest finds this by argument lookup and prints the label in place of the struct's raw
// bytes.
void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

// The sizes are asserted before the loop, so a shorter split table is never indexed past its end.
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

// The last input is one character over maxInputLength, the shortest length beyond that limit.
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
