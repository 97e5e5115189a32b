// A wrong step names the mistake it equals, from the method's own state
// before it, and only where the method itself does otherwise.

#include "tests/engine/test_support.h"
#include "tests/words/practice/step_keys.h"
#include "words/practice/misconceptions.h"
#include "words/practice/practice.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row is one graded step in context: a new Practice of the text replays the steps, all of
// which must be right, and then takes the graded keys.
struct NamingCase {
    const char *behaviour;
    std::u16string text;
    PracticeMethod method;
    std::vector<std::string_view> steps; // the steps before the one graded, right
    std::string_view graded;             // the graded step's keys
    std::u16string opening;              // how its grade begins
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NamingCase; without it a failure would print the row's raw bytes.
void PrintTo(const NamingCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

constexpr PracticeMethod textbook = PracticeMethod::Textbook;
constexpr PracticeMethod program = PracticeMethod::Program;

// In these rows S outputs an operand, R pushes, C pops to the output and Q discards. The same keys
// can earn different names: with + and * on the stack, CR at a - is an equal priority left
// unpopped under the textbook's method (a-b+c*d-e) but one entry popped alone under the program's
// (a+b*c-d). So a row's method matters as much as its keys.
const std::vector<NamingCase> namings = {
    {"an equal priority pushed over, named so and not as this program's step",
     u"a-b+c",
     textbook,
     {"S", "R", "S"},
     "R",
     u"不对（同级不弹出）："},
    {"this program's step where no mistake of the textbook's gives it",
     u"(a*b+c)",
     textbook,
     {"R", "S", "R", "S"},
     "CQR",
     u"不对（这是本程序的答案）："},
    {"an equal priority pushed over once the methods have parted",
     u"a-b+c*d-e",
     textbook,
     {"S", "R", "S", "CR", "S", "R", "S"},
     "CR",
     u"不对（同级不弹出）："},
    {"a lower priority popping one entry alone",
     u"a+b*c-d",
     program,
     {"S", "R", "S", "R", "S"},
     "CR",
     u"不对（只弹一个）："},
    {"priorities not looked at", u"a+b*c", textbook, {"S", "R", "S"}, "CR", u"不对（不看优先级）："},
    {"an operand pushed", u"a+b", textbook, {}, "R", u"不对（运算数入栈了）："},
    {"a close parenthesis pushed", u"(a+b)", textbook, {"R", "S", "R", "S"}, "R", u"不对（“)”入栈了）："},
    {"an open parenthesis left on the stack", u"(a+b)", textbook, {"R", "S", "R", "S"}, "C", u"不对（没弃去“(”）："},
    {"an open parenthesis put in the output", u"(a+b)", program, {"R", "S", "R", "S"}, "CC", u"不对（没弃去“(”）："},
    {"a slip that is no named mistake", u"a+b", textbook, {}, "SS", u"不对："},
};

class StepNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(StepNaming, NamesTheMistakeTheStepEquals)
{
    // The earlier steps must all be right, because the last one is judged from the state they
    // leave. Hence the ASSERTs, which end the test before a grade from another state could be
    // compared.
    const NamingCase &c = GetParam();
    Practice practice(c.text, c.method);
    ASSERT_TRUE(practice.refusal().empty());
    for (std::string_view keys : c.steps) {
        doStep(practice, keys);
        // The message is built after next() has run and the practice has moved on, so one is taken
        // off to name the step that was graded.
        ASSERT_EQ(practice.next().note, u"对") << "step " << practice.step() - 1;
    }
    doStep(practice, c.graded);
    // The feedback is kept because next() grades and moves on; calling it again for the message
    // would not give the same note.
    const PracticeFeedback graded = practice.next();
    // Only the opening is compared, up to its colon. A named mistake has a parenthesis right after
    // 不对, so the last row's plain 不对： cannot match one.
    EXPECT_TRUE(graded.note.starts_with(c.opening)) << toUtf8(graded.note);
}

// Test names must be unique within the suite, so two rows may not have behaviours that turn into
// the same name.
INSTANTIATE_TEST_SUITE_P(Table, StepNaming, ::testing::ValuesIn(namings),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

// Where this program's method stores a ")" at a barrier, pushing it is the
// method's own step: no chance of the mistake.
TEST(StepNaming, AStepTheMethodItselfTakesGivesTheMistakeNoChance)
{
    // R pushes the "(" and S outputs a, so nothing lies above the barrier when the ")" is read,
    // and R stores it.
    Practice practice(u"(a)+b", program);
    for (std::string_view keys : {"R", "S"})
        doStep(practice, keys), practice.next();
    doStep(practice, "R");
    EXPECT_EQ(practice.next().note, u"对");
    EXPECT_EQ(practice.lastDiagnosis().chances & mistakeBit(NamedMistake::CloseParenPushed), 0);
}

TEST(Misconceptions, AMistakeMadeTwiceAtHalfItsChancesIsHeld)
{
    // The first set passed to record() is the mistakes the step gave a chance of, the second those
    // it made. One made out of one is not yet held, though it is every chance; after 1 / 2 and 2 /
    // 3, the count of 3 / 4 is.
    MisconceptionTally tally;
    const MistakeSet equal = mistakeBit(NamedMistake::EqualStays);
    tally.record(equal, equal);
    EXPECT_EQ(tally.summary(true, textbook), u"没有看出误解：错的几步像是偶然失误");
    tally.record(equal, 0);
    tally.record(equal, equal);
    tally.record(equal, equal);
    EXPECT_EQ(tally.summary(true, textbook), u"可能的误解：同级不弹出（3 / 4 次）");
    // One step can be a chance of several mistakes: this one takes 同级不弹出 from 3 / 4 to 3 / 5,
    // still over half, and starts 不看优先级 at 1 / 1.
    tally.record(equal | mistakeBit(NamedMistake::IgnoresPriority), mistakeBit(NamedMistake::IgnoresPriority));
    tally.record(mistakeBit(NamedMistake::IgnoresPriority), mistakeBit(NamedMistake::IgnoresPriority));
    EXPECT_EQ(tally.summary(true, textbook), u"可能的误解：同级不弹出（3 / 5 次），不看优先级（2 / 2 次）");
    // A restart clears one mistake's counts and leaves the other's 2 / 2 standing.
    tally.restart(NamedMistake::EqualStays);
    EXPECT_FALSE(tally.held(NamedMistake::EqualStays));
    EXPECT_EQ(tally.summary(false, textbook), u"可能的误解：不看优先级（2 / 2 次）");
    EXPECT_EQ(MisconceptionTally().summary(false, textbook), u"");
}

} // namespace
