// Reading back in the practice, by the keys alone: 入栈 by R, the entry
// typed into the box 结果 after E and graded by Enter, the letters typed
// there kept by the box, each grade shown, and the end.

#include "tests/win32/main_window_fixture.h"

#include <imm.h>

namespace {

class Win32ReadingBack : public Win32Walk {
protected:
    // The window is the whole run's: the practice goes back to converting
    // by the textbook's method, as the other tests expect to find it.
    void TearDown() override
    {
        if (LearningWindow *walk = openPractice(u"a"))
            press(walk, GetFocus() == part(walk, PracticeControls::idResult) ? walk->handle() : GetFocus(), 'J');
        Win32Walk::TearDown();
    }

    LearningWindow *openPractice(const std::u16string &input)
    {
        convert(input);
        SendMessageW(form, WM_COMMAND, Form1::idPractise, 0);
        return window->learningWindow();
    }

    // Keys typed wherever the focus is, as the message loop hands them to
    // the walk first: a letter outside the box is the walk's; in the box
    // every key but Enter ("\n") and Esc is the box's own, typed into it;
    // ">" is →.
    void type(LearningWindow *walk, const std::u16string &typed)
    {
        for (const char16_t key : typed) {
            const HWND focus = GetFocus();
            if (key == u'\n' || key == u'>') {
                EXPECT_TRUE(press(walk, focus, key == u'>' ? VK_RIGHT : VK_RETURN));
                continue;
            }
            const WPARAM code = key >= u'a' && key <= u'z' ? key - u'a' + 'A' : key == u'-' ? VK_OEM_MINUS : key;
            if (focus == part(walk, PracticeControls::idResult)) {
                EXPECT_FALSE(press(walk, focus, code)) << static_cast<char>(key) << " is the box's";
                SendMessageW(focus, WM_CHAR, key, 0);
            } else {
                EXPECT_TRUE(press(walk, focus, code)) << static_cast<char>(key);
            }
        }
    }
};

TEST_F(Win32ReadingBack, GradesEachStepDoneByKeys)
{
    const struct {
        const char *name;
        std::u16string text;
        std::u16string practised; // the keys before D: a method, and its steps graded by >
        std::u16string heading;
        int focusAtStart; // at a practice's end D leaves it on 换一题, where R works as anywhere
        std::vector<std::u16string> steps;
        std::vector<std::u16string> notes;
    } cases[] = {
        {"9-3+2 by this program, (3+2)-9 for 9-(3+2)",
         u"9-3+2",
         u"b",
         u"读回 932+-（本程序的后缀式）",
         PracticeControls::idReadPush,
         {u"r", u"r", u"r", u"e5\n", u"e-4\n"},
         {u"对", u"对", u"对", u"对",
          u"不对：操作数顺序反了，先弹出的 3+2 是右操作数。应为：读入 -：弹出 9 和 3+2，压入 9-(3+2)，值为 "
          u"4\n读回完成：对 4 / 5 步；本程序 9-(3+2)，值为 4；第 5 步（操作数顺序反了）：读入 -：弹出 9 和 3+2，压入 "
          u"9-(3+2)，值为 4"}},
        // The textbook's begun but not finished: the form TH shows. An
        // entry at an operand is no step, and R then takes it.
        {"a-b+c, the textbook's begun, this program's form, its parentheses left out",
         u"a-b+c",
         u"j>",
         u"读回 abc+-（本程序的后缀式）",
         PracticeControls::idReadPush,
         {u"ea\n", u"r", u"r", u"r", u"eb+c\n", u"ea-b+c\n"},
         {u"这一步要按入栈（R）", u"对", u"对", u"对", u"对",
          u"不对：少了括号，b+c 要加括号。应为：读入 -：弹出 a 和 b+c，压入 a-(b+c)\n读回完成：对 4 / 5 步；本程序 "
          u"a-(b+c)；第 5 步（少了括号）：读入 -：弹出 a 和 b+c，压入 a-(b+c)"}},
        // Last: what was practised to its end on a text stays so while it is
        // converted again.
        {"9-3+2 by the textbook, practised to its end, 3-9 for 9-3",
         u"9-3+2",
         u"j>>>>>>",
         u"读回 93-2+（教科书算法的后缀式）",
         PracticeControls::idNewProblem,
         {u"r", u"r", u"e-6\n", u"r", u"e8\n"},
         {u"对", u"对", u"不对：操作数顺序反了，先弹出的 3 是右操作数。应为：读入 -：弹出 9 和 3，压入 9-3，值为 6",
          u"对",
          u"对\n读回完成：对 4 / 5 步；教科书算法 9-3+2，值为 8；第 3 步（操作数顺序反了）：读入 -：弹出 9 和 3，压入 "
          u"9-3，值为 6"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LearningWindow *walk = openPractice(c.text);
        ASSERT_TRUE(walk);
        type(walk, c.practised + u"d");
        EXPECT_TRUE(IsWindowVisible(part(walk, PracticeControls::idReadingHeading)));
        EXPECT_EQ(textOf(part(walk, PracticeControls::idReadingHeading)), c.heading);
        EXPECT_EQ(SendMessageW(part(walk, PracticeControls::idReadingChoice), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(GetFocus(), part(walk, c.focusAtStart));
        for (const int hidden : {PracticeControls::idOutput, PracticeControls::idPop, PracticeControls::idDiscard,
                                 PracticeControls::idUndo, StepStage::idNext})
            EXPECT_FALSE(IsWindowVisible(part(walk, hidden))) << hidden;
        expectControlsApart(walk);
        std::vector<std::u16string> notes;
        for (const std::u16string &step : c.steps) {
            type(walk, step);
            notes.push_back(textOf(part(walk, StepStage::idNote)));
            if (step.front() == u'e' && IsWindowVisible(part(walk, PracticeControls::idReadPush))) {
                EXPECT_EQ(GetFocus(), part(walk, PracticeControls::idReadPush)) << "after a grade";
                EXPECT_EQ(textOf(part(walk, PracticeControls::idResult)), u"");
            }
        }
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(GetFocus(), part(walk, PracticeControls::idNewProblem));
    }
}

TEST_F(Win32ReadingBack, TheBoxKeepsItsKeysAndRefusesWhatItCannotTake)
{
    LearningWindow *walk = openPractice(u"9-3");
    ASSERT_TRUE(walk);
    type(walk, u"drr");
    const HWND note = part(walk, StepStage::idNote);
    const HWND result = part(walk, PracticeControls::idResult);
    // The conversion's keys do nothing while reading back.
    const std::u16string before = textOf(note);
    type(walk, u"scq");
    EXPECT_TRUE(press(walk, GetFocus(), VK_BACK));
    EXPECT_EQ(textOf(note), before);

    type(walk, u"e");
    EXPECT_EQ(GetFocus(), result);
    // A Chinese input method may type here, as nowhere else in the window.
    EXPECT_NE(ImmGetContext(result), nullptr);
    type(walk, u"jb");
    for (const WPARAM key : {static_cast<WPARAM>(VK_BACK), static_cast<WPARAM>(VK_LEFT), static_cast<WPARAM>(VK_HOME),
                             static_cast<WPARAM>('Z')})
        EXPECT_FALSE(press(walk, result, key)) << key;
    type(walk, u"\n");
    EXPECT_EQ(textOf(note), u"这一步要写出值（整数）");
    EXPECT_EQ(textOf(result), u"jb");
    EXPECT_EQ(GetFocus(), result);
    // 计算 grades as Enter does.
    setText(result, u"6");
    SendMessageW(walk->handle(), WM_COMMAND, PracticeControls::idCompute, 0);
    EXPECT_EQ(textOf(note).substr(0, 16), u"对\n读回完成：对 3 / 3 步");
    // Esc in the box closes the window, as anywhere in it.
    type(walk, u"drre");
    EXPECT_EQ(GetFocus(), result);
    EXPECT_TRUE(press(walk, result, VK_ESCAPE));
    EXPECT_FALSE(walk->isOpen());
}

// A 25-character text's form, what 换一题 makes, whole in the heading and on
// the text's row, uncovered by the column's own, the character read in a
// box clear of the heading; once read, the heading alone names it.
TEST_F(Win32ReadingBack, ShowsAMadeUpProblemsFormWhole)
{
    LearningWindow *walk = openPractice(u"1-2+3-4+5*6/(7-8)%9-1+2*3");
    ASSERT_TRUE(walk);
    type(walk, u"j" + std::u16string(26, u'>') + u"drrrr"); // the textbook's graded to its end, then read back
    const std::u16string shownForm = u"12-3+4-56*78-/9%+1-23*+";
    const HWND heading = part(walk, PracticeControls::idReadingHeading);
    const HWND before = part(walk, StepStage::idBefore);
    const HWND read = part(walk, StepStage::idRead);
    const HWND after = part(walk, StepStage::idAfter);
    EXPECT_EQ(textOf(heading), u"读回 " + shownForm + u"（教科书算法的后缀式）");
    EXPECT_EQ(textOf(before) + textOf(read) + textOf(after), shownForm);
    EXPECT_EQ(textOf(read), u"+");
    const auto fits = [](HWND control) {
        const HDC dc = GetDC(control);
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
        const std::u16string text = textOf(control);
        SIZE size{};
        GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t *>(text.c_str()), static_cast<int>(text.size()),
                              &size);
        SelectObject(dc, previous);
        ReleaseDC(control, dc);
        RECT client;
        GetClientRect(control, &client);
        return size.cx <= client.right;
    };
    for (const HWND control : {heading, before, read, after})
        EXPECT_TRUE(fits(control)) << GetDlgCtrlID(control);
    EXPECT_TRUE(IsWindowVisible(before) && IsWindowVisible(after));
    EXPECT_FALSE(IsWindowVisible(part(walk, StepStage::idProgramFormRead))) << "the column has no form of its own";
    EXPECT_NE(GetWindowLongW(read, GWL_STYLE) & WS_BORDER, 0);
    RECT box;
    RECT headingPlace;
    GetWindowRect(read, &box);
    GetWindowRect(heading, &headingPlace);
    EXPECT_LT(box.bottom, headingPlace.top);

    // Read to its end, no copy of the form is left on the row.
    for (const char16_t character : shownForm.substr(4))
        type(walk, character >= u'0' && character <= u'9' ? u"r" : u"e0\n");
    EXPECT_FALSE(walk->practice().session().shown().acting);
    EXPECT_EQ(textOf(before) + textOf(read) + textOf(after), u"");
    EXPECT_FALSE(IsWindowVisible(read));
}

} // namespace
