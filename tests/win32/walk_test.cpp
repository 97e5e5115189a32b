// The walk through the steps: opening, moving, playing, closing, following a
// new conversion or another resolution, its tooltip and its size.

#include "tests/win32/main_window_fixture.h"

namespace {

// These tests drive the walk's real window and check what it shows. Each one opens a walk on a
// text through the fixture, moves it by keys, button clicks, control messages or a direct moveTo,
// then reads back the current step number, the controls' texts, visibility and places, and the
// focus. Steps are numbered from 1 in one sequence: the conversion's come first, one for each
// character and one for the end, then the reading's, one for each character of the postfix form.
// So a-b+c has 6 + 5 = 11 steps, and (a+b)*c has 8 + 5 = 13.
TEST_F(Win32Walk, OpensFromTheMenuBesideTheWindowWithTheFocusInIt)
{
    // The menu belongs to no window, so the test itself must destroy it after looking at the
    // entry.
    HMENU menu = window->createOutputMenu();
    EXPECT_EQ(entryOf(menu, Form1::idWalkSteps).caption, u"逐步演示(&Z)");
    EXPECT_FALSE(entryOf(menu, Form1::idWalkSteps).enabled); // nothing converted yet
    DestroyMenu(menu);

    LearningWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    EXPECT_TRUE(walk->isOpen());
    EXPECT_EQ(GetWindow(walk->handle(), GW_OWNER), form); // no taskbar entry, gone with Form1
    EXPECT_FALSE(GetWindowLongPtrW(walk->handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_TRUE(IsChild(walk->handle(), GetFocus()));
    EXPECT_EQ(textOf(part(walk, StepStage::idPosition)), u"转换 第 1 / 6 步");
    EXPECT_EQ(textOf(part(walk, StepStage::idRead)), u"a");
    EXPECT_EQ(textOf(part(walk, StepStage::idProgramStack)), u"运算符栈 #，只有栈底 #");
    // Beside or below Form1, over none of its controls, where the screen
    // holds both.
    RECT walkPlace, formPlace;
    GetWindowRect(walk->handle(), &walkPlace);
    GetWindowRect(form, &formPlace);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless cbSize is filled in first. The work area it gives leaves out
    // the taskbar.
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &screen = monitor.rcWork;
    const auto width = [](const RECT &r) { return r.right - r.left; };
    const auto height = [](const RECT &r) { return r.bottom - r.top; };
    // The test is skipped when both directions are too small. Room in one direction is enough for
    // the two windows to stand clear of each other.
    if (width(screen) < width(formPlace) + width(walkPlace) && height(screen) < height(formPlace) + height(walkPlace))
        GTEST_SKIP() << "the screen holds Form1 and the walk neither side by side nor one above the other";
    for (HWND control : {TZ, TH, Crun, message}) {
        RECT place, overlap;
        GetWindowRect(control, &place);
        EXPECT_FALSE(IntersectRect(&overlap, &place, &walkPlace));
    }
}

TEST_F(Win32Walk, MovesByKeysButtonsAndTheTrackbar)
{
    LearningWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    const HWND timeline = part(walk, StepWalkView::idTimeline);
    const HWND next = part(walk, StepStage::idNext);
    // The moves run in order on one walk, each starting where the one before it stopped: 1, 2, 11,
    // 10, 1, 2, 1, 4. Reordering or removing an entry changes what the later ones must expect.
    const struct {
        const char *how;
        std::function<void()> act;
        std::size_t expected;
    } moves[] = {
        {"right arrow on the trackbar", [&] { press(walk, timeline, VK_RIGHT); }, 2},
        {"end: the reading's last step", [&] { press(walk, next, VK_END); }, 11},
        {"left arrow on a button", [&] { press(walk, part(walk, StepWalkView::idPlay), VK_LEFT); }, 10},
        {"home", [&] { press(walk, nullptr, VK_HOME); }, 1},
        {"next button", [&] { SendMessageW(next, BM_CLICK, 0, 0); }, 2},
        {"previous button", [&] { SendMessageW(part(walk, StepWalkView::idPrevious), BM_CLICK, 0, 0); }, 1},
        {"the trackbar dragged",
         [&] {
             // TBM_SETPOS moves the thumb without telling the parent, so the WM_HSCROLL that a
             // real drag would send follows by hand, with the trackbar's handle in lParam.
             SendMessageW(timeline, TBM_SETPOS, TRUE, 4);
             SendMessageW(walk->handle(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 4), reinterpret_cast<LPARAM>(timeline));
         },
         4},
    };
    for (const auto &move : moves) {
        move.act();
        EXPECT_EQ(walk->steps().current(), move.expected) << move.how;
        // The thumb's position is the step number itself, so moves made by keys and buttons must
        // carry the thumb along too.
        EXPECT_EQ(SendMessageW(timeline, TBM_GETPOS, 0, 0), static_cast<LRESULT>(move.expected)) << move.how;
    }
    // A second model, built from the same text, gives the expected sentences, so the controls are
    // compared with the model's step 4 and not with copied text.
    const WalkStep step = StepWalk(u"a-b+c").step(4);
    EXPECT_EQ(textOf(part(walk, StepStage::idNote)), step.note);
    EXPECT_EQ(textOf(part(walk, StepStage::idProgramStack)), step.program.stack.description);
    EXPECT_EQ(textOf(part(walk, StepStage::idTextbookStack)), step.textbook->stack.description);
    // press returns whether the walk took the key. For a key aimed at a box of Form1 it must
    // return false, so that the box can handle it.
    EXPECT_FALSE(press(walk, TZ, VK_RIGHT)) << "keys in Form1 are Form1's";
}

TEST_F(Win32Walk, PlaysAStepAtATimeAndPauses)
{
    LearningWindow *walk = open(u"(a+b)*c");
    ASSERT_TRUE(walk);
    // A short interval keeps the test quick. It is set before playing starts and put back at the
    // end.
    walk->steps().setPlayInterval(20);
    const HWND play = part(walk, StepWalkView::idPlay);
    SendMessageW(play, BM_CLICK, 0, 0);
    EXPECT_TRUE(walk->steps().playing());
    EXPECT_EQ(textOf(play), u"暂停");
    EXPECT_TRUE(pumpUntil([walk] { return walk->steps().current() >= 3; }));
    SendMessageW(play, BM_CLICK, 0, 0);
    EXPECT_FALSE(walk->steps().playing());
    EXPECT_EQ(textOf(play), u"播放");
    const std::size_t paused = walk->steps().current();
    // The predicate is never true, so messages are pumped until the limit of 100 runs out. That is
    // well beyond the play interval of 20, so a walk still playing would have moved on.
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(walk->steps().current(), paused);
    SendMessageW(play, BM_CLICK, 0, 0);
    // Through the conversion's 8 steps and the reading's 5.
    EXPECT_TRUE(pumpUntil([walk] { return walk->steps().current() == 13 && !walk->steps().playing(); }));
    walk->steps().setPlayInterval(1000);
}

// Both ways of closing, Esc and the close button, must leave the focus on TH. Opening again in
// between also shows that a closed walk can be reopened.
TEST_F(Win32Walk, EscClosesItAndGivesTheFocusBackToTH)
{
    LearningWindow *walk = open(u"a+(b)");
    ASSERT_TRUE(walk);
    EXPECT_TRUE(press(walk, GetFocus(), VK_ESCAPE));
    EXPECT_FALSE(walk->isOpen());
    EXPECT_EQ(GetFocus(), TH);
    walk = open(u"a+(b)");
    SendMessageW(part(walk, LearningWindow::idClose), BM_CLICK, 0, 0);
    EXPECT_FALSE(walk->isOpen());
    EXPECT_EQ(GetFocus(), TH);
}

// Every sentence whole in its box at every step, as the control's own font
// sets it, for a textbook exercise's length and for the longest entries.
TEST_F(Win32Walk, EverySentenceIsWholeInItsBoxAtEveryStep)
{
    const int sentences[] = {StepStage::idProgramAction, StepStage::idTextbookAction, StepStage::idProgramOutput,
                             StepStage::idTextbookOutput, StepStage::idNote};
    // The third text leaves one opening parenthesis unclosed, so the sentences for a faulty input
    // are measured as well.
    for (const std::u16string text :
         {u"1-2+3-4+5*6/(7-8)%9-1+2*3", u"1-(2+(3-(4+(5-(6+(7-(8+9)))))))", u"((1+2)*3-(4/5)%6+7*8-9"}) {
        LearningWindow *walk = open(text);
        ASSERT_TRUE(walk);
        // 200 is an upper bound, not a step count. The loop ends at the first number that moveTo
        // cannot reach, which shows as a current step different from the one asked for.
        for (std::size_t step = 1; step <= 200; ++step) {
            walk->steps().moveTo(step);
            if (walk->steps().current() != step)
                break;
            for (const int id : sentences) {
                const HWND control = part(walk, id);
                const std::u16string shown = textOf(control);
                if (!IsWindowVisible(control) || shown.empty())
                    continue;
                RECT box;
                GetClientRect(control, &box);
                // DT_CALCRECT with DT_WORDBREAK wraps at the width of the rectangle passed in and
                // moves its bottom to fit the text. Starting from a copy of the client area
                // therefore makes the two bottoms comparable.
                RECT needed = box;
                const HDC dc = GetDC(control);
                // A DC from GetDC does not carry the control's font. Without selecting it, the
                // text would be measured in another font and the result would mean nothing.
                const HGDIOBJ before =
                    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
                DrawTextW(dc, reinterpret_cast<const wchar_t *>(shown.c_str()), -1, &needed,
                          DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
                SelectObject(dc, before);
                ReleaseDC(control, dc);
                EXPECT_LE(needed.bottom, box.bottom)
                    << "step " << step << ", control " << id << ": " << toUtf8ForDisplay(shown);
            }
        }
    }
}

TEST_F(Win32Walk, FollowsItselfToAScreenOfAnotherResolution)
{
    LearningWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    // Sends what the system sends when a window reaches a screen of another resolution. The
    // suggested rectangle is the present one, unchanged, so the size expected afterwards cannot
    // come from that rectangle and must follow from the layout.
    const auto clientAt = [walk](UINT dpi) {
        RECT place;
        GetWindowRect(walk->handle(), &place);
        SendMessageW(walk->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
        RECT client;
        GetClientRect(walk->handle(), &client);
        return SIZE{client.right, client.bottom};
    };
    // 192 is twice the base of 96. The second round returns the walk to the resolution it should
    // have here, which also checks shrinking.
    for (const UINT dpi : {192u, expectedDpi()}) {
        const SIZE size = clientAt(dpi);
        EXPECT_EQ(size.cx, layout::toPixels(layout::walk::width, static_cast<int>(dpi))) << dpi;
        EXPECT_EQ(size.cy, layout::toPixels(layout::walk::height, static_cast<int>(dpi))) << dpi;
    }
}

TEST_F(Win32Walk, FollowsANewConversionFromItsFirstStepAndSaysEveryMove)
{
    LearningWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    // Step 9 is the reading's third, after 6 steps of conversion, so the new conversion must also
    // take the walk out of the reading part.
    walk->steps().moveTo(9); // reading the forms back
    EXPECT_TRUE(IsWindowVisible(part(walk, StepStage::idProgramFormRead)));
    convert(u"a b");
    EXPECT_TRUE(walk->isOpen());
    EXPECT_EQ(walk->steps().current(), 1u);
    EXPECT_EQ(textOf(part(walk, StepStage::idPosition)), u"转换 第 1 / 4 步");
    EXPECT_FALSE(IsWindowVisible(part(walk, StepStage::idProgramFormRead)));
    EXPECT_TRUE(IsWindowVisible(part(walk, StepStage::idRead)));
    if (!window->announcements().raisesNotifications()) {
        constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
        const HWINEVENTHOOK hook =
            SetWinEventHook(liveRegionChanged, liveRegionChanged, nullptr, recordLiveRegionChange,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        // Out-of-context events are delivered through the message loop. Pumping first and then
        // clearing the list keeps earlier events from being counted as the two moves below.
        pumpUntil([] { return false; }, 100);
        liveRegionChanges.clear();
        walk->steps().moveTo(2);
        walk->steps().moveTo(3);
        EXPECT_TRUE(pumpUntil([] { return liveRegionChanges.size() >= 2; }));
        UnhookWinEvent(hook);
    }
    walk->steps().moveTo(2);
    EXPECT_EQ(textOf(part(walk, StepStage::idNote)), u"第 2 个字符“空格”不是字母、数字或运算符");
    click(); // TZ was emptied: nothing left to walk
    EXPECT_FALSE(walk->isOpen());
}

TEST_F(Win32Walk, TheStepTooltipCoversNoneOfItNorTheForm)
{
    LearningWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    RECT walkPlace;
    GetWindowRect(walk->handle(), &walkPlace);
    const auto placeOfControl = [](HWND control) {
        RECT r;
        GetWindowRect(control, &r);
        return r;
    };
    const HWND tooltip = window->tooltipHandle();
    // Wherever the tooltip is first put (where the pointer rests), it moves
    // clear of the walk and of every control of the form.
    const std::pair<const char *, RECT> wanted[] = {{"over the walk", walkPlace},
                                                    {"over TZ", placeOfControl(TZ)},
                                                    {"over 转换", placeOfControl(Crun)},
                                                    {"over the message", placeOfControl(message)},
                                                    {"over TH", placeOfControl(TH)}};
    for (const auto &[where, over] : wanted) {
        // The place asked for overlaps the kept rectangle on purpose. The tooltip has to correct
        // it while SetWindowPos runs, because its rectangle is read straight afterwards.
        SetWindowPos(tooltip, nullptr, over.left + 2, over.top + 2, 200, 80, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT tip, overlap;
        GetWindowRect(tooltip, &tip);
        for (const RECT &kept :
             {walkPlace, placeOfControl(TZ), placeOfControl(TH), placeOfControl(Crun), placeOfControl(message)})
            EXPECT_FALSE(IntersectRect(&overlap, &tip, &kept)) << where;
    }
    // A click on the tooltip reaches the window under it.
    RECT tip;
    GetWindowRect(tooltip, &tip);
    // WindowFromPoint passes over hidden windows, so the tooltip must be visible here or the check
    // would hold without proving anything.
    ShowWindow(tooltip, SW_SHOWNOACTIVATE);
    EXPECT_NE(WindowFromPoint({(tip.left + tip.right) / 2, (tip.top + tip.bottom) / 2}), tooltip);
    ShowWindow(tooltip, SW_HIDE);
}

TEST_F(Win32Walk, GrowsWithItsWindow)
{
    LearningWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    const HWND stack = part(walk, StepStage::idProgramStack);
    const HWND note = part(walk, StepStage::idNote);
    // lfHeight is negative when it gives a character height, hence the absolute value before sizes
    // are compared.
    const auto fontHeight = [](HWND control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
        return std::abs(font.lfHeight);
    };
    const auto height = [](const RECT &r) { return r.bottom - r.top; };
    const int stackHeight = height(placeOf(stack));
    const int noteFont = fontHeight(note);
    // Nothing in the walk is smaller than the window's own font.
    EXPECT_GE(noteFont, fontHeight(TZ));

    // As a teacher maximises it on a projector's screen.
    const auto style = GetWindowLongPtrW(walk->handle(), GWL_STYLE);
    EXPECT_TRUE((style & WS_THICKFRAME) && (style & WS_MAXIMIZEBOX));
    // 1800 by 1000 is the client size at 96 DPI. MulDiv brings it to the present resolution, and
    // AdjustWindowRectEx adds the frame, since SetWindowPos takes the outer size.
    RECT frame{0, 0, MulDiv(1800, expectedDpi(), 96), MulDiv(1000, expectedDpi(), 96)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(style), FALSE, 0);
    SetWindowPos(walk->handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The screen may hold less than asked: everything grows as much as the
    // client area it got.
    RECT client, close, overlap;
    GetClientRect(walk->handle(), &client);
    const double scale =
        layout::walkScale(client.right, client.bottom, layout::toPixels(layout::walk::width, expectedDpi()),
                          layout::toPixels(layout::walk::height, expectedDpi()));
    // With less than 2 percent of growth, the change could hardly be told from the few pixels of
    // rounding allowed below.
    if (scale < 1.02)
        GTEST_SKIP() << "the screen leaves the walk no room to grow";
    EXPECT_NEAR(height(placeOf(stack)), stackHeight * scale, 3);
    EXPECT_NEAR(fontHeight(note), noteFont * scale, 2);
    // The client rectangle is turned into screen coordinates as two points, to match what
    // GetWindowRect gives for the close button.
    MapWindowPoints(walk->handle(), nullptr, reinterpret_cast<POINT *>(&client), 2);
    GetWindowRect(part(walk, LearningWindow::idClose), &close);
    // The intersection equals the button's own rectangle only if the whole button lies inside the
    // client area.
    EXPECT_TRUE(IntersectRect(&overlap, &close, &client) && EqualRect(&overlap, &close)) << "within the walk";

    // Made small again: its default size, no smaller.
    SetWindowPos(walk->handle(), nullptr, 0, 0, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(height(placeOf(stack)), stackHeight);
}

TEST_F(Win32Walk, TheKeysStillWorkWhenNextReachesTheLastStep)
{
    LearningWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    const HWND next = part(walk, StepStage::idNext);
    EXPECT_EQ(GetFocus(), next);
    // From step 1 this goes to 10, one short of the last, so that the click itself makes the move
    // that disables the button.
    walk->steps().moveTo(walk->steps().current() + 9);
    SendMessageW(next, BM_CLICK, 0, 0); // to the last step, where 下一步 is disabled
    EXPECT_FALSE(IsWindowEnabled(next));
    // A disabled button gets no keyboard input, so if the focus stayed on it, Home and Esc below
    // would have nowhere to arrive.
    EXPECT_EQ(GetFocus(), part(walk, StepWalkView::idTimeline)) << "the focus handed on, not lost";
    EXPECT_TRUE(press(walk, GetFocus(), VK_HOME));
    EXPECT_EQ(walk->steps().current(), 1u);
    EXPECT_TRUE(press(walk, GetFocus(), VK_ESCAPE));
    EXPECT_FALSE(walk->isOpen());
}

} // namespace
