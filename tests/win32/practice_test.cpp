// The practice: opened from TH's menu, done by the keyboard alone, each step
// graded and said, the method switched, a new problem typed into TZ, and
// closed with the focus back on TH.

#include "tests/win32/main_window_fixture.h"
#include "words/u16text.h"

#include <imm.h>

#include <array>

namespace {

class Win32Practice : public Win32Walk {
protected:
    LearningWindow *openPractice(const std::u16string &input)
    {
        convert(input);
        SendMessageW(form, WM_COMMAND, Form1::idPractise, 0);
        return window->learningWindow();
    }

    // Keys pressed wherever the focus is, as the message loop hands them to
    // the walk first: a letter, > for 下一步 (→), < for Backspace.
    void keys(LearningWindow *walk, const std::u16string &typed)
    {
        for (const char16_t key : typed) {
            const WPARAM code = key == u'>'   ? VK_RIGHT
                                : key == u'<' ? VK_BACK
                                              : static_cast<WPARAM>(key >= u'a' ? key - u'a' + 'A' : key);
            EXPECT_TRUE(press(walk, GetFocus(), code)) << static_cast<char>(key);
        }
    }

    bool shown(LearningWindow *walk, int id) { return IsWindowVisible(part(walk, id)) != FALSE; }
};

TEST_F(Win32Practice, OpensFromTheMenuWithTheFocusInIt)
{
    HMENU menu = window->createOutputMenu();
    EXPECT_EQ(entryOf(menu, Form1::idPractise).caption, u"练习(&L)");
    EXPECT_TRUE(entryOf(menu, Form1::idPractise).enabled) << "open with nothing converted: a new problem starts it";
    DestroyMenu(menu);
    // With nothing converted it says why there is nothing to practise, and
    // waits on 换一题.
    SendMessageW(form, WM_COMMAND, Form1::idPractise, 0);
    ASSERT_TRUE(window->learningWindow());
    EXPECT_EQ(textOf(part(window->learningWindow(), StepStage::idNote)).substr(0, 5), u"不能练习：");
    EXPECT_EQ(GetFocus(), part(window->learningWindow(), PracticeControls::idNewProblem));

    LearningWindow *walk = openPractice(u"a-b+c");
    ASSERT_TRUE(walk);
    EXPECT_TRUE(walk->isOpen());
    EXPECT_TRUE(walk->isOpen(LearningTabId::Practice));
    EXPECT_EQ(GetFocus(), part(walk, PracticeControls::idOutput));
    EXPECT_EQ(textOf(part(walk, StepStage::idProgramAction)).substr(0, 6), u"第 1 步：");
    EXPECT_FALSE(shown(walk, StepStage::idTextbookAction)) << "the actions stand in the textbook's place";
    EXPECT_FALSE(shown(walk, StepWalkView::idTimeline));
    EXPECT_EQ(SendMessageW(part(walk, LearningWindow::idPracticeTab), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(part(walk, PracticeControls::idTextbookChoice), BM_GETCHECK, 0, 0), BST_CHECKED);
    // No input method takes the letters meant as keys.
    EXPECT_EQ(ImmGetContext(GetFocus()), nullptr);
    expectControlsApart(walk);
}

TEST_F(Win32Practice, GradesEachStepDoneByKeys)
{
    const struct {
        const char *name;
        std::u16string keys; // the method's key first, then the steps, each ended by >
        std::vector<std::u16string> notes;
    } cases[] = {
        {"the textbook, right",
         u"js>r>s>cr>s>c>",
         {u"对", u"对", u"对", u"对", u"对", u"对\n练习完成：对 6 / 6 步。按 D 读回刚得到的后缀式"}},
        {"the textbook, this program's move at +",
         u"js>r>s>r>s>cc>", // the second C refused: only + is left above #
         {u"对", u"对", u"对",
          u"不对（同级不弹出）：“-”出栈，“+”入栈；栈应为 #+，输出应为 ab-（这一步本程序与教科书算法不同）", u"对",
          u"对\n练习完成：对 5 / 6 步；第 4 步，读入 "
          u"+：“-”出栈，“+”入栈（这一步本程序与教科书算法不同）。没有看出误解："
          u"错的几步像是偶然失误。按 D 读回刚得到的后缀式"}},
        {"this program, an action taken back",
         u"bs>r>s>c<r>s>cc>",
         {u"对", u"对", u"对", u"对", u"对", u"对\n练习完成：对 6 / 6 步。按 D 读回刚得到的后缀式"}},
        // The last step's grade stands above the summary.
        {"this program, the end left undone",
         u"bs>r>s>r>s>>",
         {u"对", u"对", u"对", u"对", u"对",
          u"不对：读完：出栈到优先级为 0 的项为止；栈应为 #，输出应为 "
          u"abc+-（这一步本程序与教科书算法不同）\n练习完成：对 5 / 6 步；第 6 步，读入 （结束）：读完：出栈到优先级为 "
          u"0 的项为止（这一步本程序与教科书算法不同）。没有看出误解：错的几步像是偶然失误。按 D 读回刚得到的后缀式"}},
    };
    for (const auto &c : cases) {
        LearningWindow *walk = openPractice(u"a-b+c");
        ASSERT_TRUE(walk);
        keys(walk, c.keys.substr(0, 1));
        std::vector<std::u16string> notes;
        std::u16string step;
        for (const char16_t key : c.keys.substr(1)) {
            step += key;
            if (key != u'>')
                continue;
            keys(walk, step);
            step.clear();
            notes.push_back(textOf(part(walk, StepStage::idNote)));
        }
        EXPECT_EQ(notes, c.notes) << c.name;
        // At the end both methods' columns, and the focus on 换一题, not
        // on a hidden action or the disabled 下一步.
        EXPECT_TRUE(shown(walk, StepStage::idTextbookAction)) << c.name;
        EXPECT_FALSE(shown(walk, PracticeControls::idOutput)) << c.name;
        EXPECT_FALSE(IsWindowEnabled(part(walk, StepStage::idNext))) << c.name;
        EXPECT_EQ(GetFocus(), part(walk, PracticeControls::idNewProblem)) << c.name;
    }
}

// 同级不弹出 made at each of its three chances is named at each and held
// at the end. The tally is the window's, which the tests before this one
// share and may have given 同级不弹出 chances taken right: the practice is
// done again until the mistake made outweighs them.
TEST_F(Win32Practice, NamesAMistakeMadeAtEachChance)
{
    std::u16string ending;
    for (int round = 0; round < 8 && ending.find(u"可能的误解：同级不弹出（") == std::u16string::npos; ++round) {
        LearningWindow *walk = openPractice(u"a-b+c-d+e");
        ASSERT_TRUE(walk);
        keys(walk, u"j");
        int named = 0;
        for (const std::u16string step : {u"s>", u"r>", u"s>", u"r>", u"s>", u"r>", u"s>", u"r>", u"s>", u"c>"}) {
            keys(walk, step);
            if (textOf(part(walk, StepStage::idNote)).starts_with(u"不对（同级不弹出）："))
                ++named;
        }
        EXPECT_EQ(named, 3);
        ending = textOf(part(walk, StepStage::idNote));
    }
    EXPECT_NE(ending.find(u"可能的误解：同级不弹出（"), std::u16string::npos) << toUtf8(ending);
}

TEST_F(Win32Practice, EachActionAndGradeIsSaid)
{
    if (window->announcements().raisesNotifications())
        GTEST_SKIP() << "this system raises UI Automation notifications, which only a UI Automation client hears";
    LearningWindow *walk = openPractice(u"a+b");
    ASSERT_TRUE(walk);
    constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
    const HWINEVENTHOOK hook = SetWinEventHook(liveRegionChanged, liveRegionChanged, nullptr, recordLiveRegionChange,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    liveRegionChanges.clear();
    keys(walk, u"cs>"); // a refusal, an action, a grade
    pumpUntil([] { return liveRegionChanges.size() >= 3; });
    UnhookWinEvent(hook);
    EXPECT_EQ(liveRegionChanges, std::vector<HWND>(3, message));
}

TEST_F(Win32Practice, RefusesWhatCannotBeDoneAndChangesNothing)
{
    LearningWindow *walk = openPractice(u"a+b");
    ASSERT_TRUE(walk);
    keys(walk, u"jc"); // the method chosen last stays chosen: the textbook's here
    EXPECT_EQ(textOf(part(walk, StepStage::idNote)), u"出栈 不能做：栈中只有栈底 #");
    EXPECT_EQ(textOf(part(walk, StepStage::idProgramOutput)), u"输出：（空）");
    // Ctrl+Z with nothing done takes nothing back.
    std::array<BYTE, 256> state{};
    GetKeyboardState(state.data());
    std::array<BYTE, 256> control = state;
    control[VK_CONTROL] = 0x80;
    SetKeyboardState(control.data());
    EXPECT_TRUE(press(walk, GetFocus(), 'Z'));
    SetKeyboardState(state.data());
    EXPECT_TRUE(walk->isOpen(LearningTabId::Practice)) << "Ctrl+Z is not Z";
    // A text the method cannot convert whole is not practised, and the
    // focus leaves the hidden actions for a control still there.
    convert(u"a+(b");
    EXPECT_EQ(textOf(part(walk, StepStage::idNote)).substr(0, 15), u"不能练习：教科书算法括号不配对");
    EXPECT_FALSE(shown(walk, PracticeControls::idOutput));
    SetFocus(part(walk, PracticeControls::idNewProblem));
    keys(walk, u"b"); // this program converts it
    EXPECT_TRUE(shown(walk, PracticeControls::idOutput));
    EXPECT_EQ(SendMessageW(part(walk, PracticeControls::idProgramChoice), BM_GETCHECK, 0, 0), BST_CHECKED);
    // Nothing typed is practised too: the walk says why, and stays, by
    // either method.
    convert(u"");
    EXPECT_TRUE(walk->isOpen());
    SetFocus(part(walk, PracticeControls::idNewProblem));
    keys(walk, u"j");
    EXPECT_EQ(textOf(part(walk, StepStage::idNote)).substr(0, 5), u"不能练习：");
    EXPECT_EQ(GetFocus(), part(walk, PracticeControls::idNewProblem));
}

TEST_F(Win32Practice, NewProblemIsTypedIntoTZAndUndone)
{
    LearningWindow *walk = openPractice(u"a*b");
    ASSERT_TRUE(walk);
    keys(walk, u"h");
    const std::u16string problem = textOf(TZ);
    EXPECT_NE(problem, u"a*b");
    EXPECT_GE(problem.size(), 5u);
    EXPECT_LE(problem.size(), 25u);
    EXPECT_FALSE(textOf(TH).empty());
    EXPECT_EQ(walk->practice().session().text(), problem);
    EXPECT_TRUE(walk->isOpen(LearningTabId::Practice));
    // Ctrl+Z in TZ brings the text before back.
    SendMessageW(TZ, EM_UNDO, 0, 0);
    EXPECT_EQ(textOf(TZ), u"a*b");
    // Pressed, the button hands the focus to the new problem's first action.
    SendMessageW(part(walk, PracticeControls::idNewProblem), BM_CLICK, 0, 0);
    EXPECT_NE(textOf(TZ), u"a*b");
    EXPECT_EQ(GetFocus(), part(walk, PracticeControls::idOutput));
}

TEST_F(Win32Practice, SwitchesWithTheWalkAndClosesToTH)
{
    LearningWindow *walk = openPractice(u"a-b");
    ASSERT_TRUE(walk);
    keys(walk, u"z");
    EXPECT_FALSE(walk->isOpen(LearningTabId::Practice));
    EXPECT_TRUE(shown(walk, StepWalkView::idTimeline));
    EXPECT_FALSE(shown(walk, PracticeControls::idNewProblem));
    EXPECT_TRUE(IsWindowVisible(GetFocus()));
    EXPECT_FALSE(press(walk, GetFocus(), 'S')) << "walking, an action's key is no key of the walk";
    keys(walk, u"l");
    EXPECT_TRUE(walk->isOpen(LearningTabId::Practice));
    EXPECT_FALSE(shown(walk, StepWalkView::idTimeline));
    // Grown, it is laid out again: the timeline's marks stay away with
    // the timeline.
    RECT frame;
    GetWindowRect(walk->handle(), &frame);
    const auto resize = [&](int grow) {
        SetWindowPos(walk->handle(), nullptr, 0, 0, frame.right - frame.left + grow, frame.bottom - frame.top + grow,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    resize(200);
    EXPECT_FALSE(shown(walk, StepWalkView::idPartingMark));
    EXPECT_FALSE(shown(walk, StepWalkView::idReadingMark));
    resize(0);
    EXPECT_TRUE(IsWindowVisible(GetFocus()));
    // The tabs' buttons switch too.
    SendMessageW(part(walk, LearningWindow::idWalkTab), BM_CLICK, 0, 0);
    EXPECT_FALSE(walk->isOpen(LearningTabId::Practice));
    SendMessageW(part(walk, LearningWindow::idPracticeTab), BM_CLICK, 0, 0);
    EXPECT_TRUE(walk->isOpen(LearningTabId::Practice));
    EXPECT_TRUE(press(walk, GetFocus(), VK_ESCAPE));
    EXPECT_FALSE(walk->isOpen());
    EXPECT_EQ(GetFocus(), TH);
}

} // namespace
