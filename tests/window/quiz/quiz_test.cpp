// The quiz's questions: the right answer the engine's, each wrong option
// the answer of a named mistake run on the text, and where it shows; the
// exam's own questions among them.

#include "window/quiz/quiz_mistakes.h"
#include "window/quiz/quiz_question.h"
#include "window/u16text.h"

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
                    u"ab+c*", std::nullopt}),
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
    // 同级不弹出 gives, and is named once, as the other method's.
    const std::optional<QuizQuestion> q = askQuestion(u"a-b+c*d", textbook, QuizKind::Postfix, true, 0);
    ASSERT_TRUE(q);
    std::set<QuizMistake> named;
    for (const QuizOption &o : q->options) {
        if (!o.mistake)
            continue;
        named.insert(*o.mistake);
        switch (*o.mistake) {
        case QuizMistake::OtherMethod:
            EXPECT_EQ(narrow(o.answer), "abcd*+-");
            EXPECT_EQ(o.walkStep, 4u);
            EXPECT_TRUE(o.where.starts_with(u"见第 4 步：")) << narrow(o.where);
            break;
        case QuizMistake::IgnoresPriority:
            EXPECT_EQ(narrow(o.answer), "ab-c+d*");
            EXPECT_EQ(o.walkStep, 6u);
            EXPECT_TRUE(o.where.starts_with(u"见第 6 步：读入 *，")) << narrow(o.where);
            break;
        case QuizMistake::EndReversed:
            EXPECT_EQ(narrow(o.answer), "ab-cd+*");
            EXPECT_EQ(o.walkStep, 8u);
            break;
        default: ADD_FAILURE() << "an option named " << static_cast<int>(*o.mistake);
        }
    }
    EXPECT_EQ(named.size(), 3u);
}

// A question on the form alone: its wrong options are mistakes of reading it
// back, each shown at the walk's reading step, after the conversion's.
TEST(QuizQuestion, AReadingQuestionGivesTheFormAloneAndNamesReadingMistakes)
{
    // This program's 932+- for 9-3+2: 9-(3+2), worth 4; read with the first
    // entry popped as the left operand, (3+2)-9 = -4. The walk reads the
    // last - at its step 11, after the conversion's six.
    const std::optional<QuizQuestion> value = askQuestion(u"9-3+2", program, QuizKind::Value, false, 0);
    ASSERT_TRUE(value);
    EXPECT_EQ(narrow(value->sentence), "后缀式 932+- 的值是？");
    EXPECT_EQ(narrow(value->options[value->right].answer), "4");
    const auto swapped = std::find_if(value->options.begin(), value->options.end(),
                                      [](const QuizOption &o) { return o.mistake == QuizMistake::OperandsSwapped; });
    ASSERT_NE(swapped, value->options.end());
    EXPECT_EQ(narrow(swapped->answer), "-4");
    EXPECT_EQ(swapped->walkStep, 11u);
    EXPECT_EQ(narrow(swapped->where), "见第 11 步：读入 -：弹出 9 和 3+2，压入 9-(3+2)");

    // The textbook's abc-+de-f*+ for a+(b-c)+(d-e)*f, once its * is read.
    bool askedAboutTimes = false;
    for (std::uint32_t draws = 0; draws < 300 && !askedAboutTimes; ++draws) {
        const std::optional<QuizQuestion> q =
            askQuestion(u"a+(b-c)+(d-e)*f", textbook, QuizKind::ReadingStack, true, draws);
        ASSERT_TRUE(q);
        if (q->asked != 9)
            continue;
        askedAboutTimes = true;
        EXPECT_EQ(narrow(q->sentence),
                  "后缀式 abc-+de-f*+ 读回时，读入第 10 个字符 * 并处理完之后，栈（自底向上）是？");
        std::map<QuizMistake, std::string> named;
        for (const QuizOption &o : q->options)
            named[o.mistake.value_or(QuizMistake::NearValue)] = narrow(o.answer);
        EXPECT_EQ(named[QuizMistake::BeforeHandling], "a+(b-c)，d-e，f");
        EXPECT_EQ(named[QuizMistake::ParenthesesLeftOut], "a+(b-c)，d-e*f");
        EXPECT_EQ(named[QuizMistake::OperandsSwapped], "c-b+a，f*(e-d)");
        EXPECT_EQ(narrow(q->options[q->right].answer), "a+(b-c)，(d-e)*f");
    }
    EXPECT_TRUE(askedAboutTimes);

    // A pair left out shows where the operator that needs it takes the
    // bracketed part: the * of abc-d*-, not the last -.
    const std::optional<QuizQuestion> reading = askQuestion(u"a-(b-c)*d", textbook, QuizKind::Reading, true, 0);
    ASSERT_TRUE(reading);
    EXPECT_EQ(narrow(reading->sentence), "后缀式 abc-d*- 写成括号最少的中缀式是？");
    const auto leftOut = std::find_if(reading->options.begin(), reading->options.end(),
                                      [](const QuizOption &o) { return o.mistake == QuizMistake::ParenthesesLeftOut; });
    ASSERT_NE(leftOut, reading->options.end());
    EXPECT_EQ(narrow(leftOut->answer), "a-b-c*d");
    EXPECT_TRUE(leftOut->where.ends_with(u"：读入 *：弹出 b-c 和 d，压入 (b-c)*d")) << narrow(leftOut->where);

    // A form that is not one expression is not asked about: ab, two entries.
    for (const QuizKind kind : {QuizKind::Value, QuizKind::Reading, QuizKind::ReadingStack})
        EXPECT_FALSE(askQuestion(u"a+(b)", program, kind, false, 0)) << static_cast<int>(kind);
}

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
