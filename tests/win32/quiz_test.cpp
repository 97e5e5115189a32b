// The quiz: opened from TH's menu, answered by the keyboard alone, each
// choice graded and said, every question after the first a made-up problem
// typed into TZ, a new conversion asked about at once, and closed with the
// focus back on TH.

#include "tests/win32/main_window_fixture.h"

#include "words/quiz/quiz_sets.h"
#include "words/u16text.h"

#include <imm.h>

namespace {

class Win32Quiz : public Win32Walk {
protected:
    LearningWindow *openQuiz(const std::u16string &input)
    {
        convert(input);
        SendMessageW(form, WM_COMMAND, Form1::idQuiz, 0);
        return window->learningWindow();
    }

    bool shown(LearningWindow *walk, int id) { return IsWindowVisible(part(walk, id)) != FALSE; }
    HWND option(LearningWindow *walk, std::size_t i)
    {
        return part(walk, QuizControls::idFirstOption + static_cast<int>(i));
    }
};

TEST_F(Win32Quiz, OpensFromTheMenuOnTheConvertedText)
{
    HMENU menu = window->createOutputMenu();
    EXPECT_EQ(entryOf(menu, Form1::idQuiz).caption, u"测验(&K)");
    EXPECT_TRUE(entryOf(menu, Form1::idQuiz).enabled) << "open with nothing converted: a made-up problem starts it";
    // After 练习.
    EXPECT_EQ(GetMenuItemID(menu, GetMenuItemCount(menu) - 1), static_cast<UINT>(Form1::idQuiz));
    EXPECT_EQ(GetMenuItemID(menu, GetMenuItemCount(menu) - 2), static_cast<UINT>(Form1::idPractise));
    DestroyMenu(menu);

    LearningWindow *walk = openQuiz(u"a-b+c*d");
    ASSERT_TRUE(walk);
    EXPECT_TRUE(walk->isOpen());
    EXPECT_TRUE(walk->isOpen(LearningTabId::Quiz));
    EXPECT_EQ(GetFocus(), option(walk, 0));
    EXPECT_EQ(textOf(part(walk, QuizControls::idQuestion)).substr(0, 9), u"a-b+c*d 按");
    EXPECT_EQ(textOf(TZ), u"a-b+c*d");
    EXPECT_EQ(textOf(TH), u"") << "TH gives nothing of the answer away while the question waits";
    for (std::size_t i = 0; i < quizOptionCount; ++i)
        EXPECT_EQ(textOf(option(walk, i)).substr(0, 3), std::u16string(1, optionLetter(i)) + u". ");
    EXPECT_FALSE(shown(walk, StepWalkView::idTimeline));
    EXPECT_FALSE(shown(walk, StepStage::idNote));
    EXPECT_FALSE(shown(walk, StepStage::idProgramAction));
    EXPECT_EQ(SendMessageW(part(walk, LearningWindow::idQuizTab), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(ImmGetContext(GetFocus()), nullptr);
    expectControlsApart(walk);
    // Tab goes from the practice's tab to the quiz's, and on to the options.
    EXPECT_EQ(GetNextDlgTabItem(walk->handle(), part(walk, LearningWindow::idPracticeTab), FALSE),
              part(walk, LearningWindow::idQuizTab));
}

TEST_F(Win32Quiz, GradesChoicesByKeysThroughASet)
{
    LearningWindow *walk = openQuiz(u"");
    ASSERT_TRUE(walk);
    const HWND note = part(walk, QuizControls::idNote);
    EXPECT_TRUE(textOf(note).starts_with(u"不能就这个式子出题：还没有转换过式子"));
    for (int question = 0; question < 10; ++question) {
        // While the question waits, neither TZ nor TH gives its answer away.
        const QuizQuestion &q = *walk->quiz().session().question();
        EXPECT_NE(textOf(TZ), q.text);
        EXPECT_EQ(textOf(TH), u"");
        const char16_t right = optionLetter(q.right);
        const char16_t wrong = optionLetter(q.right == 0 ? 1 : 0);
        if (question % 3 == 0) {
            EXPECT_TRUE(press(walk, GetFocus(), wrong));
            const std::u16string expected =
                u"不对：正确答案是 " + std::u16string(1, right) + u"。你选的 " + std::u16string(1, wrong);
            EXPECT_EQ(textOf(note).substr(0, expected.size()), expected);
            // The right option bold, the choice struck through, the others
            // plain, as in every window.
            for (std::size_t i = 0; i < quizOptionCount; ++i) {
                LOGFONTW face{};
                GetObjectW(reinterpret_cast<HFONT>(SendMessageW(option(walk, i), WM_GETFONT, 0, 0)), sizeof(face),
                           &face);
                EXPECT_EQ(face.lfWeight >= FW_BOLD, i == q.right) << i;
                EXPECT_EQ(face.lfStrikeOut != 0, optionLetter(i) == wrong) << i;
            }
        } else {
            EXPECT_TRUE(press(walk, GetFocus(), '1' + q.right));
            EXPECT_EQ(textOf(note), u"对");
        }
        // Answered, its text is in TZ, converted, and TH shows it whole.
        EXPECT_EQ(textOf(TZ), q.text);
        EXPECT_FALSE(textOf(TH).empty());
        EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
    }
    EXPECT_TRUE(textOf(note).starts_with(u"测验完成：对 6 / 10 题"));
    EXPECT_EQ(textOf(part(walk, StepStage::idPosition)), u"测验 第 10 / 10 题，对 6");
    EXPECT_FALSE(shown(walk, QuizControls::idFirstOption));
    EXPECT_TRUE(IsWindowVisible(GetFocus()));
    // The result copied as a spreadsheet's row.
    SendMessageW(part(walk, QuizControls::idCopyResult), BM_CLICK, 0, 0);
    const std::u16string copied = clipboardText(form);
    EXPECT_EQ(copied.substr(0, 2), u"题组");
    EXPECT_NE(copied.find(u"\t出题2\t自选\t对6/10\t1错（"), std::u16string::npos) << toUtf8(copied);
    // Said in the note, under the summary.
    EXPECT_TRUE(textOf(note).starts_with(u"测验完成：对 6 / 10 题"));
    EXPECT_TRUE(textOf(note).ends_with(u"\n成绩已复制")) << toUtf8(textOf(note));
}

TEST_F(Win32Quiz, AsksAboutANewConversionAndOpensTheWalkWhereTheMistakeShows)
{
    LearningWindow *walk = openQuiz(u"a-b+c*d");
    ASSERT_TRUE(walk);
    convert(u"x*(y-z)+w");
    EXPECT_EQ(textOf(part(walk, QuizControls::idQuestion)).substr(0, 11), u"x*(y-z)+w 按");
    const QuizQuestion &q = *walk->quiz().session().question();
    SendMessageW(option(walk, q.right == 0 ? 1 : 0), BM_CLICK, 0, 0);
    const std::size_t step = walk->quiz().session().shown().walkStep;
    EXPECT_TRUE(press(walk, GetFocus(), 'Z'));
    EXPECT_FALSE(walk->isOpen(LearningTabId::Quiz));
    EXPECT_EQ(walk->steps().current(), step);
    EXPECT_TRUE(shown(walk, StepWalkView::idTimeline));
    EXPECT_FALSE(shown(walk, QuizControls::idQuestion));
    EXPECT_TRUE(press(walk, GetFocus(), 'K'));
    EXPECT_TRUE(walk->isOpen(LearningTabId::Quiz));
    EXPECT_FALSE(shown(walk, StepWalkView::idTimeline));
    EXPECT_EQ(textOf(part(walk, QuizControls::idQuestion)).substr(0, 11), u"x*(y-z)+w 按") << "as it was left";
    EXPECT_TRUE(press(walk, GetFocus(), VK_ESCAPE));
    EXPECT_FALSE(walk->isOpen());
    EXPECT_EQ(GetFocus(), TH);
}

TEST_F(Win32Quiz, TheSetBoxChoosesASetByItsNumber)
{
    LearningWindow *walk = openQuiz(u"a-b+c*d");
    ASSERT_TRUE(walk);
    const HWND box = part(walk, QuizControls::idSetBox);
    EXPECT_EQ(textOf(box), decimal(walk->quiz().session().set()));
    EXPECT_TRUE(press(walk, GetFocus(), 'G'));
    EXPECT_EQ(GetFocus(), box);
    // The digits, Backspace and the arrows are the box's: 1 to 4 choose no
    // option. A Chinese input method may type here.
    EXPECT_NE(ImmGetContext(box), nullptr);
    for (const WPARAM key : {static_cast<WPARAM>('4'), static_cast<WPARAM>('2'), static_cast<WPARAM>(VK_BACK),
                             static_cast<WPARAM>(VK_LEFT)})
        EXPECT_FALSE(press(walk, box, key)) << key;
    setText(box, u"4242");
    EXPECT_TRUE(walk->quiz().session().shown().answering);
    EXPECT_TRUE(press(walk, box, VK_RETURN));
    // Set 4242 from its first question, as in every window.
    EXPECT_EQ(textOf(part(walk, QuizControls::idQuestion)), sentenceShown(madeUpQuestion(4242, 0, u"")));
    EXPECT_EQ(GetFocus(), option(walk, 0));
    EXPECT_EQ(textOf(box), u"4242");
    // And its next two, answered or skipped, as in the Linux window and the
    // page.
    const std::u16string firstThree[] = {
        u"q*m*l+(k-(f*j)) 按本程序转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？",
        u"h*w-l%g+p*m*d+i 按教科书算法转换，后缀式是？",
        u"后缀式 2454/17+-** 的值是？",
    };
    const HWND question = part(walk, QuizControls::idQuestion);
    EXPECT_EQ(textOf(question), firstThree[0]);
    // A, two mistakes crossed: both named, in the note and in what is said.
    EXPECT_TRUE(press(walk, GetFocus(), 'A'));
    const std::u16string crossed = u"你选的 A 是“只弹一个，又“(”没有算在内”";
    EXPECT_NE(textOf(part(walk, QuizControls::idNote)).find(crossed), std::u16string::npos)
        << toUtf8(textOf(part(walk, QuizControls::idNote)));
    EXPECT_NE(walk->quiz().session().shown().announcement.find(crossed), std::u16string::npos);
    EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
    EXPECT_EQ(textOf(question), firstThree[1]);
    EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT)); // skipped
    EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
    EXPECT_EQ(textOf(question), firstThree[2]);
    // A text converted meanwhile replaces none of its questions.
    convert(u"x*y");
    EXPECT_EQ(textOf(question), firstThree[2]);
    EXPECT_EQ(textOf(TH), u"");
    // No set's number: refused, and the set shown stays.
    EXPECT_TRUE(press(walk, walk->handle(), 'G'));
    setText(box, u"x");
    EXPECT_TRUE(press(walk, box, VK_RETURN));
    EXPECT_EQ(textOf(part(walk, QuizControls::idNote)), u"题组是 1 到 99999 之间的整数");
    EXPECT_EQ(textOf(box), u"4242");
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(walk->quiz().session().set(), 4242u);
    expectControlsApart(walk);
    // Esc in the box closes the window, as anywhere in it.
    EXPECT_TRUE(press(walk, box, VK_ESCAPE));
    EXPECT_FALSE(walk->isOpen());
}

// The problems a set writes into TZ, and the one an undo brings back, are
// shown from their first character, though a caret at their end would
// scroll the box.
TEST_F(Win32Quiz, TZShowsEachProblemFromItsFirstCharacter)
{
    LearningWindow *walk = openQuiz(u"a-b+c*d");
    ASSERT_TRUE(walk);
    EXPECT_TRUE(press(walk, GetFocus(), 'G'));
    setText(part(walk, QuizControls::idSetBox), u"4242");
    EXPECT_TRUE(press(walk, part(walk, QuizControls::idSetBox), VK_RETURN));
    const auto firstShown = [this] { return SendMessageW(TZ, EM_GETFIRSTVISIBLELINE, 0, 0); };
    // → skips a waiting question, writing its problem into TZ, and goes on
    // from a graded one: the fifth question's problem, then the seventh's.
    const auto skipTo = [&](std::size_t question) {
        for (std::size_t press_ = 0; press_ < 2 * question + 1; ++press_)
            EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
    };
    skipTo(4);
    EXPECT_EQ(textOf(TZ), u"r/(y/(i-l+(k+c)))-x");
    EXPECT_EQ(firstShown(), 0);
    for (int press_ = 0; press_ < 4; ++press_)
        EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
    EXPECT_EQ(textOf(TZ), u"3+(8+(6+1)+(2-4%2))");
    EXPECT_EQ(firstShown(), 0);
    SendMessageW(TZ, WM_CHAR, 0x1A, 0); // Ctrl+Z: the sixth question's problem
    EXPECT_EQ(textOf(TZ), u"w+o-(l/t+(v-h))/n");
    EXPECT_EQ(firstShown(), 0);
    // Typed, the caret stays in view at the end.
    SetFocus(TZ);
    SendMessageW(TZ, EM_SETSEL, 0, -1);
    for (const char16_t key : std::u16string(u"a/(b/(c-d+(e+f)))-g*h-i"))
        SendMessageW(TZ, WM_CHAR, key, 0);
    EXPECT_GT(firstShown(), 0);
}

} // namespace

// Left for the walk, or closed, and come back to by K or TH's menu: set
// 4242 at its second question, graded as it was, a text converted
// meanwhile changing nothing in it; → goes on to the third.
TEST_F(Win32Quiz, KeepsItsPlaceWhenLeftAndComeBackTo)
{
    struct Way {
        const char *name;
        WPARAM leave;
        bool backByMenu;
    };
    for (const Way &way : {Way{"Z, then K", 'Z', false}, Way{"Esc, then TH's menu", VK_ESCAPE, true}}) {
        SCOPED_TRACE(way.name);
        LearningWindow *walk = openQuiz(u"a-b+c*d");
        ASSERT_TRUE(walk);
        const HWND box = part(walk, QuizControls::idSetBox);
        const HWND note = part(walk, QuizControls::idNote);
        setText(box, u"4242");
        EXPECT_TRUE(press(walk, box, VK_RETURN));
        const QuizSession &session = walk->quiz().session();
        EXPECT_TRUE(press(walk, GetFocus(), optionLetter(session.question()->right)));
        EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
        const std::size_t right = session.question()->right;
        EXPECT_TRUE(press(walk, GetFocus(), optionLetter(right == 0 ? 1 : 0)));
        const std::u16string grade = textOf(note);
        EXPECT_TRUE(grade.starts_with(u"不对：")) << toUtf8(grade);

        EXPECT_TRUE(press(walk, GetFocus(), way.leave));
        convert(u"x*y");
        EXPECT_EQ(textOf(TH), u"xy*");
        if (way.backByMenu)
            SendMessageW(form, WM_COMMAND, Form1::idQuiz, 0);
        else
            EXPECT_TRUE(press(walk, nullptr, 'K')); // back in the walk, whose timeline had the focus
        EXPECT_TRUE(walk->isOpen(LearningTabId::Quiz));
        EXPECT_EQ(textOf(box), u"4242");
        EXPECT_EQ(textOf(part(walk, StepStage::idPosition)), u"测验 第 2 / 10 题，对 1");
        EXPECT_EQ(textOf(part(walk, QuizControls::idQuestion)), u"h*w-l%g+p*m*d+i 按教科书算法转换，后缀式是？");
        EXPECT_EQ(textOf(note), grade);
        EXPECT_TRUE(textOf(option(walk, right)).ends_with(u"（正确答案）"));
        EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
        EXPECT_EQ(textOf(part(walk, QuizControls::idQuestion)), u"后缀式 2454/17+-** 的值是？");
        TearDown(); // the set skipped to its end, for the next way
    }
}

// While a question waits nothing opens the walk or the practice, the window
// closed too: the quiz stays, or opens at the question, and says how to
// go on; closed, TH holds nothing of the text asked about.
TEST_F(Win32Quiz, AWaitingQuestionKeepsTheWindow)
{
    LearningWindow *walk = openQuiz(u"a-b+c*d");
    ASSERT_TRUE(walk);
    const HWND question = part(walk, QuizControls::idQuestion);
    const HWND note = part(walk, QuizControls::idNote);
    const std::u16string asked = textOf(question);
    const auto refused = [&](const char *how) {
        SCOPED_TRACE(how);
        EXPECT_TRUE(walk->isOpen(LearningTabId::Quiz));
        EXPECT_FALSE(shown(walk, StepWalkView::idTimeline));
        EXPECT_EQ(textOf(question), asked);
        EXPECT_TRUE(walk->quiz().session().shown().answering);
        EXPECT_EQ(textOf(note), u"先答完这一题，或按 → 跳过");
        EXPECT_EQ(textOf(TH), u"");
    };
    for (const WPARAM key : {static_cast<WPARAM>('Z'), static_cast<WPARAM>('L')}) {
        EXPECT_TRUE(press(walk, GetFocus(), key));
        refused(key == 'Z' ? "Z" : "L");
    }
    for (const int tab : {LearningWindow::idWalkTab, LearningWindow::idPracticeTab}) {
        SendMessageW(part(walk, tab), BM_CLICK, 0, 0);
        refused("a tab's button");
    }
    EXPECT_TRUE(press(walk, GetFocus(), VK_ESCAPE));
    EXPECT_FALSE(walk->isOpen());
    EXPECT_EQ(textOf(TH), u"");
    convert(u"x*y");
    EXPECT_EQ(textOf(TH), u"xy*");
    convert(u"a-b+c*d");
    EXPECT_EQ(textOf(TH), u"") << "the question's own text";
    SendMessageW(form, WM_COMMAND, Form1::idWalkSteps, 0);
    EXPECT_TRUE(walk->isOpen());
    refused("TH's menu, the window closed");
    // Skipped, TH has the text back and Z opens the walk.
    EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
    EXPECT_EQ(textOf(TH), u"abcd*+-");
    EXPECT_TRUE(press(walk, GetFocus(), 'Z'));
    EXPECT_TRUE(walk->isOpen(LearningTabId::Walk));
}
