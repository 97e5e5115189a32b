// The quiz's questions: the right answer the engine's, each wrong option
// the answer of a named mistake run on the text, and where it shows; the
// exam's own questions among them.

#include "words/quiz/quiz_mistakes.h"
#include "words/quiz/quiz_question.h"
#include "words/quiz/quiz_traces.h"
#include "words/quiz/reading_options.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace {

// Compared and printed as UTF-8, which GoogleTest shows as text.
std::string narrow(std::u16string_view text)
{
    return toUtf8(text);
}

struct MistakeCase {
    const char *name;
    std::u16string_view text;
    PracticeMethod method;
    QuizMistake mistake;
    std::u16string_view output;
    std::optional<std::size_t> shows; // the step, from 0
};

void PrintTo(const MistakeCase &c, std::ostream *os)
{
    *os << c.name;
}

class MistakenRunTest : public testing::TestWithParam<MistakeCase> {};

TEST_P(MistakenRunTest, GivesWhatTheMistakeGivesAndWhereItFirstShows)
{
    const MistakeCase &c = GetParam();
    const MistakenRun run = runMistaken(c.text, c.method, c.mistake);
    ASSERT_TRUE(run.whole);
    EXPECT_EQ(narrow(run.output), narrow(c.output));
    EXPECT_EQ(run.shows, c.shows);
}

constexpr PracticeMethod textbook = PracticeMethod::Textbook;
constexpr PracticeMethod program = PracticeMethod::Program;

INSTANTIATE_TEST_SUITE_P(
    Mistakes, MistakenRunTest,
    testing::Values(
        MistakeCase{"EqualStaysKeepsTheMinusUnderThePlus", u"a-b+c", textbook, QuizMistake::EqualStays, u"abc+-", 3},
        MistakeCase{"EqualStaysChangesNothingWithoutEqualPriorities", u"a+b*c", textbook, QuizMistake::EqualStays,
                    u"abc*+", std::nullopt},
        MistakeCase{"PopsOneLeavesThePlusForTheEnd", u"a+b*c-d", textbook, QuizMistake::PopsOne, u"abc*d-+", 5},
        MistakeCase{"PopsOneInThisProgramStopsAboveTheBarrier", u"a+b*c-d", program, QuizMistake::PopsOne, u"abc*d-+",
                    5},
        MistakeCase{"IgnoresPriorityReadsLeftToRight", u"a+b*c", textbook, QuizMistake::IgnoresPriority, u"ab+c*", 3},
        MistakeCase{"IgnoresPriorityInThisProgram", u"a+b*c", program, QuizMistake::IgnoresPriority, u"ab+c*", 3},
        MistakeCase{"IgnoresPriorityStopsAtAParenthesis", u"a*(b+c)", textbook, QuizMistake::IgnoresPriority, u"abc+*",
                    std::nullopt},
        MistakeCase{"EndReversedTakesTheBottomFirst", u"a+b*c", textbook, QuizMistake::EndReversed, u"abc+*", 5},
        MistakeCase{"EndReversedInThisProgramAboveTheBarrierOnly", u"a*(b+c*d", program, QuizMistake::EndReversed,
                    u"abcd+*", 8},
        MistakeCase{"EndReversedWithOneOperatorChangesNothing", u"(a+b)*c", textbook, QuizMistake::EndReversed,
                    u"ab+c*", std::nullopt},
        // Two crossed, shown where the first of them shows.
        MistakeCase{"EqualStaysThenEndReversed", u"a-b+c*d", textbook, QuizMistake::EqualStaysEndReversed, u"abcd-+*",
                    3},
        MistakeCase{"PopsOneThenEndReversed", u"a+b*c-d", textbook, QuizMistake::PopsOneEndReversed, u"abc*d+-", 5},
        MistakeCase{"EqualStaysAndPopsOne", u"a*b-c/d+e", textbook, QuizMistake::EqualStaysPopsOne, u"ab*cd/e+-", 7}),
    [](const testing::TestParamInfo<MistakeCase> &row) { return std::string(row.param.name); });

TEST(MistakenRun, EqualStaysIsTheTextbooksAloneAndAFullStackStopsThisProgramsVariant)
{
    EXPECT_FALSE(runMistaken(u"a-b+c", program, QuizMistake::EqualStays).whole);
    // Eighteen "(" leave this program room for its own run of the rest;
    // popping one entry only keeps one more, which finds the stack full.
    const std::u16string deep = std::u16string(18, u'(') + u"a+b*c-d*e";
    EXPECT_TRUE(runMistaken(deep, program, QuizMistake::IgnoresPriority).whole);
    EXPECT_FALSE(runMistaken(deep, program, QuizMistake::PopsOne).whole);
}

// The exam's questions, asked as the quiz asks them.
struct ExamCase {
    const char *name;
    std::u16string_view text;
    QuizKind kind;
    std::u16string_view right;
    std::u16string_view sentence;
};

void PrintTo(const ExamCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExamQuestionTest : public testing::TestWithParam<ExamCase> {};

TEST_P(ExamQuestionTest, HasTheExamsAnswerAndThreeNamedMistakes)
{
    const ExamCase &c = GetParam();
    for (std::uint32_t draws = 0; draws < 8; ++draws) {
        const std::optional<QuizQuestion> q = askQuestion(c.text, textbook, c.kind, true, draws);
        ASSERT_TRUE(q);
        EXPECT_EQ(narrow(q->options[q->right].answer), narrow(c.right));
        if (!c.sentence.empty()) {
            EXPECT_EQ(narrow(q->sentence), narrow(c.sentence));
        }
        std::set<std::u16string> answers;
        for (std::size_t i = 0; i < quizOptionCount; ++i) {
            answers.insert(q->options[i].answer);
            EXPECT_EQ(q->options[i].mistake.has_value(), i != q->right);
            if (i != q->right) {
                EXPECT_NE(q->options[i].mistake, QuizMistake::NearValue);
            }
        }
        EXPECT_EQ(answers.size(), quizOptionCount);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exam, ExamQuestionTest,
    testing::Values(
        // 2012: five at once, "(" counted.
        ExamCase{"MostOperatorsOf2012", u"a+b-a*((c+d)/e-f)+g", QuizKind::Most, u"5",
                 u"a+b-a*((c+d)/e-f)+g 按教科书算法转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？"},
        // 2024: which is the postfix form.
        ExamCase{"PostfixOf2024", u"x+y*(z-u)/v", QuizKind::Postfix, u"xyzu-*v/+",
                 u"x+y*(z-u)/v 按教科书算法转换，后缀式是？"},
        // 2018: the operand order when a postfix form is evaluated.
        ExamCase{"ValueWithTheOperandOrder", u"8-(6-2)/2", QuizKind::Value, u"6", u"后缀式 862-2/- 的值是？"},
        ExamCase{"ReadingBack", u"a-(b-c)*d", QuizKind::Reading, u"a-(b-c)*d", u""}),
    [](const testing::TestParamInfo<ExamCase> &row) { return std::string(row.param.name); });

TEST(QuizQuestion, TheStackOf2014WhenItsFIsRead)
{
    // 2014: the stack once the f of a/b+(c*d-e*f)/g is read. The place
    // asked about is drawn; some draws ask about the f, where two mistakes
    // part and a stack next to the right one makes up the options.
    bool askedAboutF = false;
    for (std::uint32_t draws = 0; draws < 300 && !askedAboutF; ++draws) {
        const std::optional<QuizQuestion> q = askQuestion(u"a/b+(c*d-e*f)/g", textbook, QuizKind::Stack, false, draws);
        ASSERT_TRUE(q);
        if (q->asked != 11)
            continue;
        askedAboutF = true;
        EXPECT_EQ(narrow(q->sentence),
                  "a/b+(c*d-e*f)/g 按教科书算法转换，读入第 12 个字符 f 并处理完之后，栈（自底向上，# 为栈底）是？");
        EXPECT_EQ(narrow(q->options[q->right].answer), "#+(-*");
    }
    EXPECT_TRUE(askedAboutF);
}

TEST(QuizQuestion, NamesWhereEachMistakeShowsInTheStepTablesWords)
{
    // The textbook gives ab-cd*+; this program abcd*+-, which is also what
    // 同级不弹出 gives, and is named once, as the other method's. Two
    // mistakes crossed are named together and shown where the first shows.
    struct Named {
        std::string answer;
        std::size_t walkStep;
        std::u16string_view whereStarts;
    };
    const std::map<QuizMistake, Named> expected{
        {QuizMistake::OtherMethod, {"abcd*+-", 4, u"见第 4 步："}},
        {QuizMistake::IgnoresPriority, {"ab-c+d*", 6, u"见第 6 步：读入 *，"}},
        {QuizMistake::EndReversed, {"ab-cd+*", 8, u"见第 8 步："}},
        {QuizMistake::EqualStaysEndReversed, {"abcd-+*", 4, u"见第 4 步：读入 +，"}},
    };
    std::set<QuizMistake> named;
    for (std::uint32_t draws = 0; draws < 16; ++draws) {
        const std::optional<QuizQuestion> q = askQuestion(u"a-b+c*d", textbook, QuizKind::Postfix, true, draws);
        ASSERT_TRUE(q);
        EXPECT_EQ(narrow(q->options[q->right].answer), "ab-cd*+");
        for (const QuizOption &o : q->options) {
            if (!o.mistake)
                continue;
            named.insert(*o.mistake);
            const auto found = expected.find(*o.mistake);
            ASSERT_NE(found, expected.end()) << "an option named " << narrow(quizMistakeName(*o.mistake, textbook));
            EXPECT_EQ(narrow(o.answer), found->second.answer);
            EXPECT_EQ(o.walkStep, found->second.walkStep);
            EXPECT_TRUE(o.where.starts_with(found->second.whereStarts)) << narrow(o.where);
        }
    }
    EXPECT_EQ(named.size(), expected.size());
    EXPECT_EQ(narrow(quizMistakeName(QuizMistake::EqualStaysEndReversed, textbook)), "同级不弹出，又结尾顺序反了");
}

// A question on the form alone: its wrong options are mistakes of reading it
// back, each shown at the reading's own step, which Z opens after the
// conversion's steps.
TEST(QuizQuestion, AReadingQuestionGivesTheFormAloneAndNamesReadingMistakes)
{
    // This program's 932+- for 9-3+2: 9-(3+2), worth 4; read with the first
    // entry popped as the left operand, (3+2)-9 = -4, shown at the last -,
    // the reading's fifth step, with its value; the walk reads it at its
    // step 11, after the conversion's six.
    const std::optional<QuizQuestion> value = askQuestion(u"9-3+2", program, QuizKind::Value, false, 0);
    ASSERT_TRUE(value);
    EXPECT_EQ(narrow(value->sentence), "后缀式 932+- 的值是？");
    EXPECT_EQ(narrow(value->options[value->right].answer), "4");
    const auto swapped = std::find_if(value->options.begin(), value->options.end(),
                                      [](const QuizOption &o) { return o.mistake == QuizMistake::OperandsSwapped; });
    ASSERT_NE(swapped, value->options.end());
    EXPECT_EQ(narrow(swapped->answer), "-4");
    EXPECT_EQ(swapped->walkStep, 11u);
    EXPECT_EQ(narrow(swapped->where), "见读回第 5 步：读入 -：弹出 9 和 3+2，压入 9-(3+2)，值为 4");

    // A form that is not one expression is not asked about: ab, two entries.
    for (const QuizKind kind : {QuizKind::Value, QuizKind::Reading, QuizKind::ReadingStack})
        EXPECT_FALSE(askQuestion(u"a+(b)", program, kind, false, 0)) << static_cast<int>(kind);
}

// Every mistake of reading a form back that a question may choose among,
// each what its definition gives and shown at the reading step of the
// operator that needs (or does not need) the pair.
struct ReadingCase {
    const char *name;
    std::u16string_view text;
    QuizKind kind;
    std::size_t asked;
    QuizMistake mistake;
    std::u16string_view answer;
    std::size_t readingStep; // from 1, in the reading
};

void PrintTo(const ReadingCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadingMistakeTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingMistakeTest, IsAmongTheOptionsAtItsStep)
{
    const ReadingCase &c = GetParam();
    const QuizTraces t(c.text);
    const std::optional<QuizOptions> o = readingOptions(t, textbook, c.kind, c.asked);
    ASSERT_TRUE(o);
    const auto found =
        std::find_if(o->wrong.begin(), o->wrong.end(), [&](const QuizOption &w) { return w.answer == c.answer; });
    ASSERT_NE(found, o->wrong.end()) << narrow(c.answer);
    EXPECT_EQ(found->mistake, c.mistake);
    EXPECT_TRUE(found->where.starts_with(u"见读回第 " + decimal(static_cast<std::int64_t>(c.readingStep)) + u" 步："))
        << narrow(found->where);
    EXPECT_EQ(found->walkStep, t.program.steps.size() + c.readingStep);
}

INSTANTIATE_TEST_SUITE_P(Reading, ReadingMistakeTest,
                         testing::Values(
                             // abc-d*-: the * needs the pair around b-c; the last - needs none
                             // around (b-c)*d.
                             ReadingCase{"PairLeftOutAtTheOperatorThatNeedsIt", u"a-(b-c)*d", QuizKind::Reading, 0,
                                         QuizMistake::ParenthesesLeftOut, u"a-b-c*d", 6},
                             ReadingCase{"PairAddedAtTheOperatorThatTakesThePart", u"a-(b-c)*d", QuizKind::Reading, 0,
                                         QuizMistake::ParenthesesAdded, u"a-((b-c)*d)", 7},
                             ReadingCase{"PairMovedAtTheOperatorThatNeedsTheOneLeftOut", u"a-(b-c)*d",
                                         QuizKind::Reading, 0, QuizMistake::ParenthesesMoved, u"a-(b-c*d)", 6},
                             // ab+cde+f**/g-: of the nested pairs, the one around (d+e)*f is
                             // needed by the second *, the one around d+e by the first.
                             ReadingCase{"OuterNestedPairAtTheSecondTimes", u"(a+b)/(c*((d+e)*f))-g", QuizKind::Reading,
                                         0, QuizMistake::ParenthesesLeftOut, u"(a+b)/(c*(d+e)*f)-g", 10},
                             ReadingCase{"InnerNestedPairAtTheFirstTimes", u"(a+b)/(c*((d+e)*f))-g", QuizKind::Reading,
                                         0, QuizMistake::ParenthesesLeftOut, u"(a+b)/(c*(d+e*f))-g", 9},
                             // abc-+de-f*+, once its * is read.
                             ReadingCase{"StackBeforeTheTimes", u"a+(b-c)+(d-e)*f", QuizKind::ReadingStack, 9,
                                         QuizMistake::BeforeHandling, u"a+(b-c)，d-e，f", 10},
                             ReadingCase{"StackTopWithoutItsPair", u"a+(b-c)+(d-e)*f", QuizKind::ReadingStack, 9,
                                         QuizMistake::ParenthesesLeftOut, u"a+(b-c)，d-e*f", 10},
                             ReadingCase{"StackBottomWithoutItsPair", u"a+(b-c)+(d-e)*f", QuizKind::ReadingStack, 9,
                                         QuizMistake::ParenthesesLeftOut, u"a+b-c，(d-e)*f", 5},
                             ReadingCase{"StackSwapped", u"a+(b-c)+(d-e)*f", QuizKind::ReadingStack, 9,
                                         QuizMistake::OperandsSwapped, u"c-b+a，f*(e-d)", 4}),
                         [](const testing::TestParamInfo<ReadingCase> &row) { return std::string(row.param.name); });

TEST(QuizQuestion, IsNotAskedWhereTheMethodCannotConvertOrTheKindDoesNotApply)
{
    EXPECT_FALSE(askQuestion(u"", textbook, QuizKind::Most, false, 0));
    EXPECT_FALSE(askQuestion(u"a+(b", textbook, QuizKind::Most, false, 0));
    EXPECT_FALSE(askQuestion(u"a $b", program, QuizKind::Most, false, 0));
    EXPECT_FALSE(askQuestion(u"a+b*c", textbook, QuizKind::Value, false, 0));   // no digits
    EXPECT_FALSE(askQuestion(u"1/(2-2)", textbook, QuizKind::Value, false, 0)); // division by zero
    // A made-up problem needs three mistakes apart; the learner's own text
    // takes near counts instead.
    EXPECT_FALSE(askQuestion(u"a+b", textbook, QuizKind::Most, true, 0));
    const std::optional<QuizQuestion> own = askQuestion(u"a+b", textbook, QuizKind::Most, false, 0);
    ASSERT_TRUE(own);
    EXPECT_EQ(narrow(own->options[own->right].answer), "1");
    EXPECT_EQ(std::count_if(own->options.begin(), own->options.end(),
                            [](const QuizOption &o) { return o.mistake == QuizMistake::NearValue; }),
              3);
}

TEST(QuizQuestion, ALongTextIsShownCutWithTheOptionsStillApart)
{
    std::u16string text;
    while (text.size() < 32000)
        text += u"a-b+c*d-";
    text += u"e";
    const std::optional<QuizQuestion> q = askQuestion(text, textbook, QuizKind::Postfix, false, 0);
    ASSERT_TRUE(q);
    const std::u16string sentence = sentenceShown(*q);
    EXPECT_LT(sentence.size(), 80u);
    EXPECT_NE(sentence.find(u"…"), std::u16string::npos);
    const auto shown = optionsShown(*q);
    EXPECT_EQ(std::set<std::u16string>(shown.begin(), shown.end()).size(), quizOptionCount);
    for (const std::u16string &o : shown)
        EXPECT_LT(o.size(), 60u) << narrow(o);
}

} // namespace
