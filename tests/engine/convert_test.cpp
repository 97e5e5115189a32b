/*
 * Checks convertInfix against a table of hand-written results, against a slow second
 * implementation on random texts, and by properties that hold for valid input. The model returns
 * the same ConversionResult type, so output, invalid flag and failure are compared field by field.
 * The rules pinned here differ from the usual postfix conversion: equal priorities do not pop, and
 * a parenthesis can stay on the stack as a priority 0 barrier that hides what lies below it. A
 * change to these rules has to reach both the table and literalModel.
 */
#include "engine/convert.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

std::u16string repeat(char16_t c, std::size_t n)
{
    return std::u16string(n, c);
}

// Gives the enumerator as text so that a mismatch in the table test prints a name instead of a
// number.
const char *failureName(ConversionFailure f)
{
    switch (f) {
    case ConversionFailure::None: return "None";
    case ConversionFailure::StackFull: return "StackFull";
    case ConversionFailure::InputTooLong: return "InputTooLong";
    }
    return "?";
}

// Letters and digits form contiguous ranges in UTF-16, so "@" and "[" fall just outside the
// upper-case one, and accented letters are not operands. The model and the operand order property
// both rely on this.
bool isOperand(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// Parentheses count as operators because the model sends them through the same priority
// comparison.
bool isOperator(char16_t c)
{
    return std::u16string_view(u"()-+*/%").find(c) != std::u16string_view::npos;
}

// One table row. The behaviour text also becomes the test name, which GoogleTest needs to be
// unique, so two rows must still differ after testNameFrom has turned spaces and punctuation into
// underscores.
struct Case {
    const char *behaviour;
    std::u16string input;
    std::u16string output;
    bool invalidSeen = false;
    ConversionFailure failure = ConversionFailure::None;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.input) << "]";
}

// Fills the stack to its last entry: each "(x)" leaves both parentheses stored and each "+" adds
// one, so 7 * 2 + 6 = 20 entries lie on top of the bottom one. It must stay above the table, which
// uses it during initialisation.
const std::u16string sevenBarredSums = u"(a)+(b)+(c)+(d)+(e)+(f)+(g)";

// In "a+b*c-d" the "-" is weaker than the "*" on top, so it pops everything down to the barrier,
// "*" and then "+", giving "abc*+d-". In "a-b+c" the priorities are equal, so "+" is stacked above
// "-" and comes out first.
const std::vector<Case> cases = {
    {"empty input gives empty output", u"", u""},
    {"higher priority stacks above lower", u"a+b*c", u"abc*+"},
    {"lower priority pops the higher one", u"a*b+c", u"ab*c+"},
    {"equal additive priorities do not pop", u"a-b+c", u"abc+-"},
    {"equal multiplicative priorities do not pop", u"a*b/c", u"abc/*"},
    {"equal priorities repeated", u"1-2-3-4", u"1234---"},
    {"lower priority pops down to the barrier", u"a+b*c-d", u"abc*+d-"},
    {"operand characters are not grouped", u"12+34", u"1234+"},
    {"close paren pops to the open paren", u"(a+b)*c", u"ab+c*"},
    {"open paren is a barrier above an operator", u"a*(b+c)", u"abc+*"},
    {"lower priority discards the open paren", u"(a*b+c)*d", u"ab*c+d*"},
    {"close paren on a barrier is stored", u"(a)", u"a"},
    {"flush stops at a stored close paren", u"(a)+b", u"ab+"},
    {"operators below stored barriers are never output", u"a+(b)", u"ab"},
    {"unclosed paren hides what is below it", u"a*(b+c", u"abc+"},
    {"stray close paren pops and is not stored", u"a+b)", u"ab+"},
    {"operator inside parentheses", u"(+)", u"+"},
    {"leading operator", u"-a", u"a-"},
    {"minus pops times and is pushed", u"a*-b", u"a*b-"},
    {"mixed letters and digits", u"x1+y2*(z3-4)/w5%6", u"x1y2z34-w56%/*+"},
    {"percent has multiplicative priority", u"a%b-c", u"ab%c-"},
    {"upper-case letters are operands", u"AZ+az*09", u"AZaz09*+"},
    {"each space empties the output", u"a + b", u"b+", true},
    {"invalid character mid-expression", u"a+b$c*d", u"cd*+", true},
    {"lone invalid character", u"$", u"", true},
    {"invalid character last", u"a+b.", u"+", true},
    {"characters next to the operand ranges are invalid", u"@[`{:", u"", true},
    {"non-ASCII letters are invalid", u"a+\u00e9", u"+", true},
    {"full-width operators are invalid", u"a\uff0bb", u"b", true},
    {"each half of a surrogate pair is invalid", u"a+\U0001F600b", u"b+", true},
    {"twenty open parens fill the stack exactly", repeat(u'(', 20) + u"a", u"a"},
    {"the twenty-first open paren overflows", repeat(u'(', 21) + u"a", u"", false, ConversionFailure::StackFull},
    {"stack full keeps the output so far, no flush", u"ab+" + repeat(u'(', 20) + u"c", u"ab", false,
     ConversionFailure::StackFull},
    {"stack full keeps the invalid flag", u"a?b" + repeat(u'(', 21), u"b", true, ConversionFailure::StackFull},
    {"twenty-one entries in use at the end", sevenBarredSums, u"abcdefg"},
    {"one more barred sum overflows", sevenBarredSums + u"+(h)", u"abcdefg", false, ConversionFailure::StackFull},
    {"longest accepted input", repeat(u'x', maxInputLength), repeat(u'x', maxInputLength)},
    {"longest input made of invalid characters", repeat(u' ', maxInputLength), u"", true},
    {"one character too long", repeat(u'x', maxInputLength + 1), u"", false, ConversionFailure::InputTooLong},
    {"too long wins over invalid characters", repeat(u'$', maxInputLength + 1), u"", false,
     ConversionFailure::InputTooLong},
};

class ConvertInfixTable : public ::testing::TestWithParam<Case> {};

TEST_P(ConvertInfixTable, GivesTheDescribedResult)
{
    const Case &c = GetParam();
    const ConversionResult r = convertInfix(c.input);
    // The display form gives a readable message but is cut short, so 32,767 and 32,766 x's look
    // alike; the next check compares the full strings.
    EXPECT_EQ(toUtf8ForDisplay(r.output), toUtf8ForDisplay(c.output));
    EXPECT_TRUE(r.output == c.output) << "outputs differ beyond the displayed prefix";
    EXPECT_EQ(r.invalidSeen, c.invalidSeen);
    EXPECT_STREQ(failureName(r.failure), failureName(c.failure));
}

INSTANTIATE_TEST_SUITE_P(Rules, ConvertInfixTable, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &param) {
                             return testNameFrom(param.param.behaviour);
                         });

// An independent, deliberately literal model of the rules: string entries,
// 16-bit counters and the unread rest copied for every character. Slow, but
// obviously faithful, so the fast engine can be compared against it.
ConversionResult literalModel(std::u16string_view text)
{
    // The "#" at the bottom takes one of the 21 entries, which leaves room for twenty symbols.
    std::u16string opSymbol[21];
    std::int16_t opPriority[21] = {};
    std::int16_t top = 0;
    ConversionResult r;
    std::u16string rest(text);
    std::u16string ch = rest.substr(0, 1);
    // Priority 0 makes the pop loops stop here, so top never falls below 1 and top - 1 is a valid
    // index.
    opSymbol[top] = u"#";
    opPriority[top] = 0;
    top = 1;
    auto push = [&](const std::u16string &s, std::int16_t p) {
        if (top == 21)
            return false;
        opSymbol[top] = s;
        opPriority[top] = p;
        ++top;
        return true;
    };
    while (!ch.empty()) {
        // This must come before the cast below, since 32,767 is the most a 16-bit counter holds.
        // The rest shrinks on each pass, so the check can fail on the first one alone, while the
        // output is still empty and no invalid character has been noted.
        if (rest.size() > 32767) {
            r.failure = ConversionFailure::InputTooLong;
            return r;
        }
        const auto restLen = static_cast<std::int16_t>(rest.size());
        // Drops the first character by keeping the last restLen - 1. With 5 left, substr(5 - 4)
        // starts at index 1; with 1 left it starts at the end and gives an empty rest, which ends
        // the loop.
        rest = rest.substr(rest.size() - static_cast<std::size_t>(restLen - 1));
        const char16_t c = ch[0];
        if (isOperand(c)) {
            r.output += ch;
        } else if (isOperator(c)) {
            // "(" gets 4, above any stacked priority, so it never pops; ")" gets 0, so it pops
            // whenever an operator is on top.
            std::int16_t prio = c == u'(' ? 4 : c == u')' ? 0 : (c == u'-' || c == u'+') ? 1 : 2;
            if (prio < opPriority[top - 1]) {
                while (opPriority[top - 1] != 0)
                    r.output += opSymbol[--top];
                // A "(" is dropped even when the symbol that popped was not ")". In "(a*b+c)*d"
                // the "+" pops "*" and removes the "(", so the later ")" pops "+" and then meets
                // "#".
                if (opSymbol[top - 1] == u"(")
                    --top;
                if (ch != u")" && !push(ch, prio)) {
                    r.failure = ConversionFailure::StackFull;
                    return r;
                }
            } else {
                // Stored with 0, "(" becomes a barrier that later operators stack upon. A ")" that
                // finds a barrier on top is stored with 0 as well, which is why "a+(b)" ends as
                // "ab".
                if (ch == u"(")
                    prio = 0;
                if (!push(ch, prio)) {
                    r.failure = ConversionFailure::StackFull;
                    return r;
                }
            }
        } else {
            r.invalidSeen = true;
            // The stack is kept: in "a+b$c*d" the "$" wipes "ab", but the "+" stays stacked and
            // the result is "cd*+".
            r.output.clear();
        }
        ch = rest.substr(0, 1);
    }
    while (opPriority[top - 1] != 0)
        r.output += opSymbol[--top];
    return r;
}

// Random texts biased towards the interesting characters: operators and
// parentheses often enough to fill the stack, and a few invalid units.
std::u16string randomText(std::mt19937 &rng, bool allowInvalid)
{
    // Four of the 15 characters are "(" and two are ")", so unclosed parentheses pile up.
    static const std::u16string valid = u"ab9Z()()((-+*/%";
    // The last two units are surrogate halves drawn separately, so unpaired ones occur.
    static const std::u16string invalid = u" .$\u4e2d\xd800\xdc00";
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<std::size_t> pickValid(0, valid.size() - 1);
    std::uniform_int_distribution<std::size_t> pickInvalid(0, invalid.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::u16string s(static_cast<std::size_t>(length(rng)), u' ');
    for (char16_t &c : s)
        c = allowInvalid && percent(rng) < 5 ? invalid[pickInvalid(rng)] : valid[pickValid(rng)];
    return s;
}

TEST(ConvertInfixProperties, AgreesWithTheLiteralModelOnRandomTexts)
{
    // The fixed seed repeats the same texts on a given standard library, so a failure can be
    // reproduced.
    std::mt19937 rng(20261212);
    for (int i = 0; i < 20000; ++i) {
        const std::u16string text = randomText(rng, true);
        const ConversionResult expected = literalModel(text);
        const ConversionResult actual = convertInfix(text);
        ASSERT_TRUE(actual.output == expected.output) << toUtf8ForDisplay(text);
        ASSERT_EQ(actual.invalidSeen, expected.invalidSeen) << toUtf8ForDisplay(text);
        ASSERT_EQ(actual.failure, expected.failure) << toUtf8ForDisplay(text);
    }
}

TEST(ConvertInfixProperties, ValidTextsKeepEveryOperandInOrderAndAddNothing)
{
    std::mt19937 rng(7);
    for (int i = 0; i < 5000; ++i) {
        const std::u16string text = randomText(rng, false);
        const ConversionResult r = convertInfix(text);
        // A full stack ends the conversion with later operands not yet output, so the order check
        // does not apply.
        if (r.failure != ConversionFailure::None)
            continue;
        std::u16string operandsIn, operandsOut;
        std::copy_if(text.begin(), text.end(), std::back_inserter(operandsIn), isOperand);
        std::copy_if(r.output.begin(), r.output.end(), std::back_inserter(operandsOut), isOperand);
        ASSERT_TRUE(operandsIn == operandsOut) << toUtf8ForDisplay(text);
        // Presence is checked, not count, because operators under a barrier may be absent from the
        // output.
        for (char16_t c : r.output) {
            ASSERT_NE(c, u'(') << toUtf8ForDisplay(text);
            ASSERT_NE(text.find(c), std::u16string::npos) << toUtf8ForDisplay(text);
        }
    }
}

TEST(ConvertInfixProperties, RepeatedCallsGiveTheSameResult)
{
    // The "+" and 19 "(" take all twenty free entries. Anything carried over from such a full
    // stack would show in the second call or in the short conversion at the end.
    const std::u16string text = u"a+" + repeat(u'(', 19) + u"b";
    const ConversionResult first = convertInfix(text);
    const ConversionResult second = convertInfix(text);
    EXPECT_TRUE(first.output == second.output);
    EXPECT_EQ(first.failure, second.failure);
    EXPECT_TRUE(convertInfix(u"a+b").output == u"ab+");
}

} // namespace
