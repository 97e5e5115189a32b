// The walk's last part: both forms read back, and their trees at the last step.

#include "tests/win32/main_window_fixture.h"

namespace {

TEST_F(Win32Walk, ReadsBothFormsBackAfterTheConversion)
{
    LearningWindow *walk = open(u"9-3+2");
    ASSERT_TRUE(walk);
    const StepWalk model(u"9-3+2");
    // The timeline marks where the reading begins, right of the parting.
    const HWND readingMark = part(walk, StepWalkView::idReadingMark);
    EXPECT_TRUE(IsWindowVisible(readingMark));
    EXPECT_EQ(textOf(readingMark), u"▲ 读回");
    EXPECT_GE(placeOf(readingMark).left, placeOf(part(walk, StepWalkView::idPartingMark)).right);

    walk->steps().moveTo(6);
    press(walk, part(walk, StepWalkView::idTimeline), VK_RIGHT);
    EXPECT_EQ(walk->steps().current(), 7u);
    EXPECT_EQ(textOf(part(walk, StepStage::idPosition)), u"读回 第 1 / 5 步");
    EXPECT_FALSE(IsWindowVisible(part(walk, StepStage::idRead)));
    EXPECT_EQ(textOf(part(walk, StepStage::idProgramFormRead)), u"9");
    EXPECT_EQ(textOf(part(walk, StepStage::idTextbookFormRead)), u"9");

    press(walk, nullptr, VK_END);
    press(walk, nullptr, VK_LEFT);
    EXPECT_EQ(textOf(part(walk, StepStage::idProgramStack)), u"运算数栈 2 项，栈顶 3+2 = 5");
    EXPECT_FALSE(IsWindowVisible(part(walk, StepStage::idProgramTrees)));

    // The last step: each stack gives its place to its form's tree, named
    // by its reading, the first part the other tree lacks drawn in the
    // highlight.
    press(walk, nullptr, VK_END);
    const WalkStep last = model.step(model.stepCount());
    EXPECT_EQ(textOf(part(walk, StepStage::idNote)), last.note);
    EXPECT_EQ(last.note, u"本程序：- 的右边是 3+2；教科书算法：+ 的左边是 9-3");
    EXPECT_EQ(textOf(part(walk, StepStage::idPosition)), u"读回 第 5 / 5 步");
    const std::pair<int, const WalkMethod *> columns[] = {{StepStage::idProgramTrees, &last.program},
                                                          {StepStage::idTextbookTrees, &*last.textbook}};
    for (const auto &[id, method] : columns) {
        const HWND trees = part(walk, id);
        ASSERT_TRUE(IsWindowVisible(trees));
        EXPECT_EQ(textOf(trees), method->trees->name);
        const RECT place = placeOf(trees);
        EXPECT_EQ(place.left, placeOf(part(walk, id == StepStage::idProgramTrees ? StepStage::idProgramStack
                                                                                 : StepStage::idTextbookStack))
                                  .left);
        // Drawn into a bitmap of its own: the marked node's fill, a
        // quarter in from its left, is the highlight.
        const int width = place.right - place.left, height = place.bottom - place.top;
        const HDC screen = GetDC(nullptr);
        const HDC dc = CreateCompatibleDC(screen);
        const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        const HGDIOBJ old = SelectObject(dc, bitmap);
        SendMessageW(trees, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        const auto marked = std::find_if(method->trees->shapes.begin(), method->trees->shapes.end(),
                                         [](const TreeShape &shape) { return shape.marked; });
        ASSERT_NE(marked, method->trees->shapes.end());
        const UINT dpi = windowDpi(trees);
        const auto px = [dpi](int twips) { return layout::toPixels(twips, static_cast<int>(dpi)); };
        EXPECT_EQ(
            GetPixel(dc, px(marked->box.left + marked->box.width / 4), px(marked->box.top + marked->box.height / 2)),
            GetSysColor(COLOR_HIGHLIGHT));
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    EXPECT_FALSE(IsWindowVisible(part(walk, StepStage::idProgramStack)));

    // By the keyboard: Shift+Tab from the timeline reaches each tree above
    // it; a move away from the end hides them and gives the focus back to
    // the timeline.
    const HWND timeline = part(walk, StepWalkView::idTimeline);
    const HWND programTrees = part(walk, StepStage::idProgramTrees);
    EXPECT_EQ(GetNextDlgTabItem(walk->handle(), timeline, TRUE), part(walk, StepStage::idTextbookTrees));
    EXPECT_EQ(GetNextDlgTabItem(walk->handle(), part(walk, StepStage::idTextbookTrees), TRUE), programTrees);
    SetFocus(programTrees);
    ASSERT_EQ(GetFocus(), programTrees);
    press(walk, programTrees, VK_LEFT);
    EXPECT_FALSE(IsWindowVisible(part(walk, StepStage::idProgramTrees)));
    EXPECT_EQ(GetFocus(), timeline);
}

// A few forms' trees, each in its stack's place, named by its reading.
TEST_F(Win32Walk, DrawsBothTreesAtTheLastStep)
{
    struct Case {
        std::u16string input, program, textbook;
    };
    for (const Case &c : std::vector<Case>{
             {u"(a+b)*c", u"表达式树 (a+b)*c", u"表达式树 (a+b)*c"},
             {u"a+(b)", u"表达式树 2 棵：a、b", u"表达式树 a+b"},
             {u"1-2+3-4+5", u"表达式树 1-(2+(3-(4+5))) = 5", u"表达式树 1-2+3-4+5 = 3"},
         }) {
        SCOPED_TRACE(toUtf8ForDisplay(c.input));
        LearningWindow *walk = open(c.input);
        ASSERT_TRUE(walk);
        press(walk, nullptr, VK_END);
        const HWND program = part(walk, StepStage::idProgramTrees);
        const HWND textbook = part(walk, StepStage::idTextbookTrees);
        EXPECT_TRUE(IsWindowVisible(program) && IsWindowVisible(textbook));
        EXPECT_FALSE(IsWindowVisible(part(walk, StepStage::idProgramStack)));
        EXPECT_EQ(textOf(program), c.program);
        EXPECT_EQ(textOf(textbook), c.textbook);
        walk->close(false);
    }
}

} // namespace
