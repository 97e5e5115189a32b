// What every window shows of a quiz: sets of ten made from a number, the
// learner's own text first, the grade with the mistake and where it shows,
// a skip, the summary, the result line and the set's link; and the sets'
// promises over thousands of them.

#include "engine/convert.h"
#include "engine/textbook.h"
#include "words/quiz/quiz_session.h"
#include "words/quiz/quiz_sheet.h"
#include "words/tabs/quiz_tab.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

std::string narrow(std::u16string_view text)
{
    return toUtf8(text);
}

std::size_t wrongOption(const QuizShown &, const QuizSession &session)
{
    return session.question()->right == 0 ? 1 : 0;
}

TEST(QuizSession, AsksFirstAboutTheLearnersTextThenAboutMadeUpProblems)
{
    QuizSession session(1);
    QuizShown shown = session.start(u"a-b+c", 42);
    EXPECT_EQ(shown.setName, u"题组 42");
    EXPECT_TRUE(shown.problem.empty()); // TZ holds the question's text already
    EXPECT_TRUE(shown.answering);
    EXPECT_EQ(shown.position, u"测验 第 1 / 10 题，对 0");
    EXPECT_TRUE(shown.question.starts_with(u"a-b+c 按")) << narrow(shown.question);
    EXPECT_TRUE(shown.options[0].starts_with(u"A. "));
    EXPECT_TRUE(shown.options[3].starts_with(u"D. "));
    EXPECT_TRUE(shown.announcement.starts_with(u"题组 42，第 1 题。a-b+c 按")) << narrow(shown.announcement);
    EXPECT_NE(shown.announcement.find(shown.options[3]), std::u16string::npos);

    shown = session.choose(session.question()->right);
    EXPECT_EQ(shown.note, u"对");
    EXPECT_FALSE(shown.answering);
    EXPECT_EQ(shown.marks[session.question()->right], QuizMark::Right);
    EXPECT_EQ(shown.position, u"测验 第 1 / 10 题，对 1");
    // Chosen once, the choice stays.
    EXPECT_EQ(session.choose(0).note, u"对");

    shown = session.next();
    EXPECT_EQ(shown.position, u"测验 第 2 / 10 题，对 1");
    // A made-up problem goes into TZ only once its question is answered:
    // before, TZ and TH would give the answer away.
    EXPECT_TRUE(shown.problem.empty());
    EXPECT_TRUE(shown.answering);
    const std::u16string asked = shown.question;
    shown = session.choose(session.question()->right);
    EXPECT_EQ(shown.problem, session.question()->text);
    // The window converts it; the question and its grade stay.
    shown = session.converted(shown.problem);
    EXPECT_TRUE(shown.problem.empty());
    EXPECT_EQ(shown.question, asked);
    EXPECT_EQ(shown.note, u"对");
}

TEST(QuizSession, AWrongChoiceSaysTheRightAnswerTheMistakeAndWhereItShows)
{
    QuizSession session(1);
    session.start(u"a-b+c", 7);
    const std::size_t chosen = session.question()->right == 0 ? 1 : 0;
    const QuizOption &option = session.question()->options[chosen];
    const QuizShown shown = session.choose(chosen);
    const std::u16string right(1, optionLetter(session.question()->right));
    EXPECT_TRUE(
        shown.note.starts_with(u"不对：正确答案是 " + right + u"。你选的 " + std::u16string(1, optionLetter(chosen))))
        << narrow(shown.note);
    EXPECT_EQ(shown.marks[chosen], QuizMark::Wrong);
    EXPECT_EQ(shown.marks[session.question()->right], QuizMark::Right);
    if (!option.where.empty()) {
        EXPECT_NE(shown.note.find(option.where), std::u16string::npos);
    }
    EXPECT_EQ(shown.walkStep, option.walkStep.value_or(1));
    EXPECT_EQ(shown.announcement, shown.note);
}

TEST(QuizSession, SaysWhyATextCannotBeAskedAboutAndAsksAboutAMadeUpProblem)
{
    struct Case {
        std::u16string text;
        std::u16string_view says;
    };
    // Twenty-one "(" fill this program's stack and are left open in the
    // textbook's.
    for (const Case &c :
         {Case{u"", u"不能就这个式子出题：还没有转换过式子"}, Case{u"a+b$c", u"不能就这个式子出题：第 4 个字符"},
          Case{std::u16string(21, u'(') + u"a", u"不能就这个式子出题：这个式子两种方法都不能完整转换"}}) {
        SCOPED_TRACE(narrow(c.text));
        QuizSession session(3);
        const QuizShown shown = session.start(c.text, 5);
        EXPECT_TRUE(shown.note.starts_with(c.says)) << narrow(shown.note);
        EXPECT_TRUE(shown.answering);
        EXPECT_TRUE(shown.problem.empty()) << "typed into TZ once answered";
        EXPECT_EQ(session.next().problem, session.question()->text) << "skipped";
    }
}

TEST(QuizSession, ANewConversionIsAskedAboutAndNeverGradedAgainstTheTextBefore)
{
    QuizSession session(1);
    session.start(u"a-b+c", 9);
    QuizShown shown = session.converted(u"(a+b)*c-d");
    EXPECT_TRUE(shown.question.starts_with(u"(a+b)*c-d 按")) << narrow(shown.question);
    EXPECT_EQ(shown.position, u"测验 第 1 / 10 题，对 0");
    EXPECT_TRUE(shown.answering);
    // Answered, a new text is the next question's.
    session.choose(session.question()->right);
    shown = session.converted(u"x*y-z/w");
    EXPECT_EQ(session.question()->text, u"x*y-z/w") << narrow(shown.question);
    EXPECT_EQ(shown.position, u"测验 第 2 / 10 题，对 1");
}

// Coming back to the quiz, however it was left: the set under way at its
// question as it stood; once finished, a new set on the learner's text.
TEST(QuizSession, ComingBackResumesTheSetAtItsQuestionAsItWasLeft)
{
    struct Case {
        const char *left;
        std::size_t answered; // questions answered right before leaving
        bool lastWrong;       // and one more answered wrong
        std::u16string_view position;
        bool waiting;
    };
    for (const Case &c : {Case{"waiting", 1, false, u"测验 第 2 / 10 题，对 1", true},
                          Case{"graded wrong", 1, true, u"测验 第 2 / 10 题，对 1", false},
                          Case{"graded right", 2, false, u"测验 第 2 / 10 题，对 2", false}}) {
        SCOPED_TRACE(c.left);
        QuizSession session(1);
        session.chooseSet(u"4242");
        for (std::size_t i = 0; i < c.answered; ++i) {
            if (i > 0)
                session.next();
            session.converted(session.choose(session.question()->right).problem);
        }
        if (c.answered < 2)
            session.next();
        if (c.lastWrong)
            session.converted(session.choose(wrongOption(session.shown(), session)).problem);
        const QuizShown left = session.shown();
        const QuizShown back = session.resume(u"x*y");
        EXPECT_EQ(back.setNumber, u"4242");
        EXPECT_EQ(back.position, c.position);
        EXPECT_EQ(back.question, left.question);
        EXPECT_EQ(back.options, left.options);
        EXPECT_EQ(back.marks, left.marks);
        EXPECT_EQ(back.note, left.note) << "its grade shown again";
        EXPECT_EQ(back.answering, c.waiting);
        EXPECT_EQ(session.waits(), c.waiting);
        EXPECT_TRUE(back.problem.empty()) << "converted once, when it was answered";
        EXPECT_TRUE(back.announcement.starts_with(u"题组 4242，第 2 题。" + left.question))
            << narrow(back.announcement);
        EXPECT_TRUE(back.announcement.ends_with(left.note.empty() ? left.options[3] : left.note))
            << narrow(back.announcement);
        // → goes on from there: to the third question, or the answer first.
        const QuizShown on = session.next();
        EXPECT_TRUE(on.position.starts_with(c.waiting ? u"测验 第 2 / 10" : u"测验 第 3 / 10")) << narrow(on.position);
        EXPECT_EQ(on.answering, !c.waiting);
    }
    // A finished set gives way to a new one on the learner's text.
    QuizSession session(1);
    session.start(u"a-b+c", 42);
    for (std::size_t i = 0; i < quizSetSize; ++i) {
        session.next(); // skipped
        session.next();
    }
    ASSERT_TRUE(session.shown().finished);
    const QuizShown fresh = session.resume(u"x*y-z");
    EXPECT_FALSE(fresh.finished);
    EXPECT_EQ(fresh.position, u"测验 第 1 / 10 题，对 0");
    EXPECT_EQ(session.question()->text, u"x*y-z");
}

// What the note says beside the question's own words: the refusal of
// another tab, a copy made, heard alone and shown under the grade.
TEST(QuizSession, SaysARefusalOrACopyUnderWhatTheNoteSaid)
{
    QuizSession session(1);
    session.start(u"a-b+c", 42);
    QuizShown shown = session.keptWaiting();
    EXPECT_EQ(shown.note, u"先答完这一题，或按 → 跳过");
    EXPECT_EQ(shown.announcement, shown.note);
    EXPECT_TRUE(shown.answering);
    const std::u16string grade = session.choose(wrongOption(shown, session)).note;
    for (int copies = 0; copies < 2; ++copies) {
        shown = session.saying(u"成绩已复制");
        EXPECT_EQ(shown.note, grade + u"\n成绩已复制") << "said once, under the grade";
        EXPECT_EQ(shown.announcement, u"成绩已复制");
    }
    shown = session.saying(u"复制失败\n剪贴板被占用", u"复制失败：剪贴板被占用");
    EXPECT_EQ(shown.note, grade + u"\n复制失败\n剪贴板被占用");
    EXPECT_EQ(shown.announcement, u"复制失败：剪贴板被占用");
    EXPECT_EQ(session.resume(u"").note, shown.note) << "what it said stays till the next question";
}

// What the quiz asks of its window: TH veiled while a question waits, a
// made-up problem to convert once answered, TH back when the quiz goes.
struct RecordingFrame : LearningFrame {
    void showBeside() override {}
    void activate() override {}
    void openTab(LearningTabId, std::size_t) override {}
    void convertProblem(std::u16string_view problem) override { problems.emplace_back(problem); }
    void veilOutput(bool veil) override { veiled = veil; }
    std::vector<std::u16string> problems;
    std::optional<bool> veiled;
};

class RecordingQuiz : public QuizTab<LearningTab> {
public:
    explicit RecordingQuiz(LearningFrame &owner) : QuizTab(owner, 1) {}
    void present() override {}
    void leave() override { frame.veilOutput(false); }
    void paint(const QuizScreen &screen) override
    {
        if (screen.focus == QuizScreenControl::SetBox)
            ++setBoxFocused;
    }
    void say(std::u16string_view) override {}
    void copySheet() override { sheets.push_back(quizSheet(quiz, LineEnd::Lf).plainText); }
    std::optional<QuizScreenControl> focusedControl() const override { return std::nullopt; }
    void typeSet(std::u16string_view typed) { chooseSet(typed); }
    int setBoxFocused = 0;
    std::vector<std::u16string> sheets;
};

TEST(QuizTab, VeilsTHWhileAQuestionWaitsAndHandsTheProblemOverOnceAnswered)
{
    RecordingFrame frame;
    RecordingQuiz quiz(frame);
    quiz.enter(u"a-b+c");
    EXPECT_EQ(frame.veiled, true);
    EXPECT_TRUE(frame.problems.empty()) << "TZ holds the question's text";
    // Any other text converted now is asked about, and so is the
    // question's own before its answer.
    EXPECT_TRUE(quiz.veilsConversionOf(u"x*y", true));
    EXPECT_TRUE(quiz.veilsConversionOf(u"a-b+c", true));
    quiz.keyPressed(u'a', false);
    EXPECT_EQ(frame.veiled, false);
    EXPECT_FALSE(quiz.veilsConversionOf(u"a-b+c", true));
    quiz.move(WalkMove::Next); // a made-up problem, not yet in TZ
    EXPECT_EQ(frame.veiled, true);
    EXPECT_TRUE(frame.problems.empty());
    const std::u16string asked = quiz.session().question()->text;
    quiz.keyPressed(u'b', false);
    EXPECT_EQ(frame.problems, std::vector<std::u16string>{asked});
    EXPECT_EQ(frame.veiled, false);
    // Its conversion, as Form1 makes it, leaves the grade and TH as they are.
    EXPECT_FALSE(quiz.veilsConversionOf(asked, true));
    quiz.converted(asked);
    EXPECT_EQ(frame.veiled, false);
    EXPECT_EQ(frame.problems.size(), 1u);
    // The window hiding keeps TH empty while the question waits; closed,
    // it shows another text converted, never the question's own.
    quiz.move(WalkMove::Next);
    EXPECT_EQ(frame.veiled, true);
    quiz.windowHidden();
    EXPECT_EQ(frame.veiled, true);
    EXPECT_FALSE(quiz.veilsConversionOf(u"x*y", false));
    EXPECT_TRUE(quiz.veilsConversionOf(quiz.session().question()->text, false));
    // Answered, nothing is held back.
    quiz.keyPressed(u'a', false);
    EXPECT_FALSE(quiz.veilsConversionOf(quiz.session().question()->text, false));
}

// A class's set, typed into the box 题组 or named by the page's link: all
// ten questions from its number, the same in every window, none replaced
// by a text converted meanwhile.
TEST(QuizSession, ASetChosenByItsNumberIsTheClasss)
{
    QuizSession session(1);
    session.start(u"a-b+c");
    for (const std::u16string_view bad : {u"", u"0", u"100000", u"12a", u"-5", u"４２"}) {
        const std::u16string before = session.shown().setNumber;
        const QuizShown refused = session.chooseSet(bad);
        EXPECT_EQ(refused.note, u"题组是 1 到 99999 之间的整数") << narrow(bad);
        EXPECT_EQ(refused.announcement, refused.note);
        EXPECT_EQ(refused.setNumber, before) << "the set shown stays";
        EXPECT_FALSE(session.setChosen());
    }
    QuizShown shown = session.chooseSet(u"4242");
    EXPECT_TRUE(session.setChosen());
    EXPECT_EQ(shown.setNumber, u"4242");
    EXPECT_EQ(shown.position, u"测验 第 1 / 10 题，对 0");
    // Its first question too is made up from the number, not on a-b+c.
    EXPECT_EQ(session.question()->text, madeUpQuestion(4242, 0, u"").text);
    EXPECT_EQ(shown.question, sentenceShown(madeUpQuestion(4242, 0, u"")));
    // A text converted meanwhile replaces no question, and shows nothing
    // while one waits.
    EXPECT_TRUE(session.asksAbout(u"x*y"));
    shown = session.converted(u"x*y");
    EXPECT_EQ(session.question()->text, madeUpQuestion(4242, 0, u"").text);
    EXPECT_TRUE(shown.answering);
    std::u16string previous;
    for (std::size_t i = 0; i < quizSetSize; ++i) {
        EXPECT_EQ(session.question()->sentence, madeUpQuestion(4242, i, previous).sentence);
        previous = session.question()->text;
        session.converted(session.choose(session.question()->right).problem);
        EXPECT_FALSE(session.asksAbout(u"x*y")) << "answered, another text shows in TH";
        session.next();
    }
    const std::u16string line = session.resultLine();
    EXPECT_TRUE(line.starts_with(u"题组 4242（按编号选定，出题 2）")) << narrow(line);
    EXPECT_NE(line.find(u"出题 2），对 10 / 10："), std::u16string::npos) << narrow(line);
}

// P copies the set on paper while a question waits too, answering
// nothing; its key comes once the last question is answered or skipped.
TEST(QuizTab, PCopiesTheSetOnPaperWithItsKeyOnceTheSetIsDone)
{
    RecordingFrame frame;
    RecordingQuiz quiz(frame);
    quiz.enter(u"");
    quiz.typeSet(u"4242");
    EXPECT_TRUE(quiz.keyPressed(u'p', false));
    ASSERT_EQ(quiz.sheets.size(), 1u);
    EXPECT_EQ(quiz.sheets.back(), quizSheet(4242, true, false, LineEnd::Lf).plainText);
    EXPECT_TRUE(quiz.session().waits()) << "copying answers nothing";
    EXPECT_EQ(frame.veiled, true);
    EXPECT_TRUE(quiz.session().records().empty());
    for (std::size_t i = 0; i + 1 < quizSetSize; ++i) {
        quiz.move(WalkMove::Next); // skipped
        quiz.move(WalkMove::Next);
    }
    quiz.keyPressed(u'P', false);
    EXPECT_EQ(quiz.sheets.back(), quizSheet(4242, true, false, LineEnd::Lf).plainText) << "the tenth still waits";
    quiz.keyPressed(u'a', false);
    quiz.keyPressed(u'P', false);
    EXPECT_EQ(quiz.sheets.back(), quizSheet(4242, true, true, LineEnd::Lf).plainText);
    quiz.move(WalkMove::Next); // the summary
    quiz.keyPressed(u'P', false);
    EXPECT_EQ(quiz.sheets.back(), quizSheet(4242, true, true, LineEnd::Lf).plainText);
    EXPECT_FALSE(quiz.keyPressed(u'P', true)) << "Ctrl+P is not the quiz's";
    EXPECT_EQ(quiz.sheets.size(), 4u);
}

TEST(QuizTab, GGoesToTheSetBox)
{
    RecordingFrame frame;
    RecordingQuiz quiz(frame);
    quiz.enter(u"a-b+c");
    EXPECT_TRUE(quiz.keyPressed(u'g', false));
    EXPECT_EQ(quiz.setBoxFocused, 1);
    EXPECT_EQ(quizKey(u'G'), QuizKey::SetBox);
    quiz.typeSet(u"7");
    EXPECT_TRUE(quiz.session().setChosen());
    EXPECT_EQ(frame.veiled, true);
}

TEST(QuizSession, SkipsShowsTheAnswerAndEndsWithTheSummary)
{
    QuizSession session(1);
    QuizShown shown = session.start(u"", 11);
    for (std::size_t question = 0; question < quizSetSize; ++question) {
        if (question == 0) {
            shown = session.next(); // skipped
            EXPECT_TRUE(shown.note.starts_with(u"跳过：正确答案是 ")) << narrow(shown.note);
            EXPECT_EQ(shown.marks[session.question()->right], QuizMark::Right);
        } else if (question < 4) {
            shown = session.choose(wrongOption(shown, session));
        } else {
            shown = session.choose(session.question()->right);
        }
        session.converted(shown.problem); // as the window does, once answered
        shown = session.next();
    }
    EXPECT_TRUE(shown.finished);
    EXPECT_TRUE(shown.question.empty());
    EXPECT_TRUE(shown.note.starts_with(u"测验完成：对 6 / 10 题")) << narrow(shown.note);
    EXPECT_NE(shown.note.find(u"第 1 题 跳过"), std::u16string::npos) << narrow(shown.note);
    const std::u16string line = session.resultLine();
    EXPECT_TRUE(line.starts_with(u"题组 11，对 6 / 10：1 跳过；2 错（")) << narrow(line);
    EXPECT_TRUE(line.ends_with(u"10 对"));
    EXPECT_EQ(line.find(u'\n'), std::u16string::npos);
    // → once more: a new set, on made-up problems from its first question.
    shown = session.next();
    EXPECT_FALSE(shown.finished);
    EXPECT_TRUE(shown.note.empty()) << narrow(shown.note);
    EXPECT_TRUE(shown.answering);
    EXPECT_EQ(shown.position, u"测验 第 1 / 10 题，对 0");
    EXPECT_NE(session.set(), 11u);
}

TEST(QuizSession, PutsTheMistakesMadeMoreThanOnceFirstInTheSummary)
{
    QuizSession session(1);
    QuizShown shown = session.start(u"", 12);
    std::size_t otherMethod = 0;
    for (std::size_t question = 0; question < quizSetSize; ++question) {
        const QuizQuestion &q = *session.question();
        const auto other = std::find_if(q.options.begin(), q.options.end(),
                                        [](const QuizOption &o) { return o.mistake == QuizMistake::OtherMethod; });
        const std::size_t chosen =
            other != q.options.end() ? static_cast<std::size_t>(other - q.options.begin()) : q.right;
        otherMethod += other != q.options.end() && q.method == PracticeMethod::Textbook;
        session.converted(session.choose(chosen).problem);
        shown = session.next();
    }
    ASSERT_GT(otherMethod, 1u);
    const std::size_t often = shown.note.find(u"。常犯：");
    ASSERT_NE(often, std::u16string::npos) << narrow(shown.note);
    EXPECT_LT(shown.note.find(u"这是本程序的答案 ×", often), shown.note.find(u"。", often + 1)) << narrow(shown.note);
}

TEST(QuizSession, KeysAndTheSetsLink)
{
    EXPECT_EQ(quizKey(u'a'), QuizKey::Option1);
    EXPECT_EQ(quizKey(u'2'), QuizKey::Option2);
    EXPECT_EQ(quizKey(u'C'), QuizKey::Option3);
    EXPECT_EQ(quizKey(u'4'), QuizKey::Option4);
    EXPECT_EQ(quizKey(u'K'), QuizKey::Quiz);
    EXPECT_EQ(quizKey(u'z'), QuizKey::Walk);
    EXPECT_EQ(quizKey(u'p'), QuizKey::CopySheet);
    EXPECT_EQ(quizKey(u'P'), QuizKey::CopySheet);
    EXPECT_EQ(quizKey(u'x'), QuizKey::None);

    EXPECT_EQ(quizFragment(123), u"#quiz=123");
    EXPECT_EQ(quizSetOfFragment(u"#quiz=123"), 123u);
    EXPECT_EQ(quizSetOfFragment(u"#quiz=99999"), 99999u);
    for (const std::u16string_view bad :
         {u"", u"#quiz=", u"#quiz=0", u"#quiz=100000", u"#quiz=12a", u"#quiz=-1", u"#practice=1", u"#quiz=1 "})
        EXPECT_FALSE(quizSetOfFragment(bad)) << narrow(bad);
}

// The operand stack after reading the first `count` characters of a form
// of digits, computed here on its own.
std::u16string digitStack(std::u16string_view form, std::size_t count)
{
    std::vector<std::int64_t> values;
    for (const char16_t c : form.substr(0, count)) {
        if (c >= u'0' && c <= u'9') {
            values.push_back(c - u'0');
            continue;
        }
        const std::int64_t right = values.back();
        values.pop_back();
        const std::int64_t left = values.back();
        values.back() = c == u'+'   ? left + right
                        : c == u'-' ? left - right
                        : c == u'*' ? left * right
                        : c == u'/' ? left / right
                                    : left % right;
    }
    std::u16string written;
    for (const std::int64_t v : values)
        written += (written.empty() ? u"" : u"，") + decimal(v);
    return written;
}

TEST(QuizSets, KeepTheirPromisesOverThousandsOfSets)
{
    std::size_t readingQuestions = 0, onProgramsForm = 0;
    for (std::uint32_t set = 1; set <= 1500; ++set) {
        SCOPED_TRACE(set);
        std::array<std::size_t, quizKindCount> kinds{};
        std::size_t conversionOnTextbook = 0, conversionOnProgram = 0, reading = 0;
        std::u16string previous;
        for (std::size_t i = 0; i < quizSetSize; ++i) {
            const QuizQuestion q = madeUpQuestion(set, i, previous);
            ++kinds[static_cast<std::size_t>(q.kind)];
            EXPECT_NE(q.text, previous);
            EXPECT_GE(q.text.size(), 5u);
            EXPECT_LE(q.text.size(), 25u);
            const ConversionResult ours = convertInfix(q.text);
            EXPECT_FALSE(ours.invalidSeen);
            EXPECT_EQ(ours.failure, ConversionFailure::None);
            EXPECT_EQ(textbookInfix(q.text).problem, TextbookProblem::None);
            const std::u16string form =
                q.method == PracticeMethod::Program ? ours.output : textbookInfix(q.text).output;
            std::set<std::u16string> answers;
            std::size_t rightOnes = 0;
            for (const QuizOption &o : q.options) {
                answers.insert(o.answer);
                rightOnes += !o.mistake;
                // Only a question on the form alone fills in with near
                // answers, where too few reading mistakes part.
                if (!isReadingKind(q.kind)) {
                    EXPECT_NE(o.mistake, QuizMistake::NearValue);
                }
            }
            EXPECT_EQ(rightOnes, 1u);
            EXPECT_FALSE(q.options[q.right].mistake);
            EXPECT_EQ(answers.size(), quizOptionCount);
            if (isReadingKind(q.kind)) {
                ++reading;
                // The form alone: neither the text nor a method is named.
                EXPECT_EQ(q.form, form);
                EXPECT_TRUE(q.sentence.starts_with(u"后缀式 " + form + u" ")) << narrow(q.sentence);
                EXPECT_EQ(q.sentence.find(q.text), std::u16string::npos) << narrow(q.sentence);
                EXPECT_EQ(q.sentence.find(u"算法"), std::u16string::npos);
                EXPECT_EQ(q.sentence.find(u"本程序"), std::u16string::npos);
                onProgramsForm += q.method == PracticeMethod::Program;
                if (q.kind == QuizKind::ReadingStack &&
                    q.text.find_first_of(u"abcdefghijklmnopqrstuvwxyz") == std::u16string::npos) {
                    EXPECT_EQ(narrow(q.options[q.right].answer), narrow(digitStack(form, q.asked + 1)));
                }
            } else {
                (q.method == PracticeMethod::Textbook ? conversionOnTextbook : conversionOnProgram) += 1;
            }
            if (i == 0) {
                EXPECT_FALSE(isReadingKind(q.kind)) << "the first question is one the learner's own text can take";
            }
            if (q.kind == QuizKind::Postfix) {
                EXPECT_EQ(q.options[q.right].answer, form);
            }
            previous = q.text;
        }
        for (const std::size_t k : kinds)
            EXPECT_GE(k, 1u);
        EXPECT_GE(conversionOnTextbook + conversionOnProgram, 5u);
        EXPECT_GE(conversionOnTextbook, 4u);
        EXPECT_GE(conversionOnProgram, 1u);
        EXPECT_GE(reading, 3u);
        readingQuestions += reading;
    }
    // This program's form in about a third of the reading questions.
    EXPECT_GT(onProgramsForm * 4, readingQuestions);
    EXPECT_LT(onProgramsForm * 5, readingQuestions * 2);
}

TEST(QuizSets, TheSameNumberMakesTheSameSet)
{
    for (const std::uint32_t set : {1u, 4242u, 99999u})
        for (std::size_t i = 0; i < quizSetSize; ++i) {
            const QuizQuestion a = madeUpQuestion(set, i, u""), b = madeUpQuestion(set, i, u"");
            EXPECT_EQ(a.sentence, b.sentence);
            EXPECT_EQ(a.right, b.right);
            for (std::size_t o = 0; o < quizOptionCount; ++o)
                EXPECT_EQ(a.options[o].answer, b.options[o].answer);
        }
    // And a set pinned here, which this suite checks under each standard
    // library (natively, under Wine and in WebAssembly): a class's link
    // names the same questions in every window.
    const QuizQuestion first = madeUpQuestion(4242, 0, u"");
    EXPECT_EQ(narrow(first.sentence), "q*m*l+(k-(f*j)) 按本程序转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？");
    EXPECT_EQ(first.right, 2u);
    EXPECT_EQ(narrow(first.options[2].answer), "5");
    const QuizQuestion fourth = madeUpQuestion(4242, 3, u"");
    EXPECT_EQ(narrow(fourth.sentence),
              "后缀式 xv*chf/-+z+ 读回时，读入第 11 个字符 + 并处理完之后，栈（自底向上）是？");
    EXPECT_EQ(narrow(fourth.options[fourth.right].answer), "x*v+(c-h/f)+z");
}

} // namespace
