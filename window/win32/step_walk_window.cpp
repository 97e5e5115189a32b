/*
 * Runs the popup's messages and its walking mode. The window procedure finds the object through a
 * pointer kept with the window, and handleMessage turns buttons, trackbar and timer into cursor
 * moves, which followMove draws and announces. The text to show goes through walk, which gives it
 * to the quiz or the practice while one of their flags is set and otherwise builds the model the
 * cursor counts over. The mode must therefore be set before walk runs, as open does.
 */
#include "window/win32/step_walk_window.h"

#include "window/captions.h"
#include "window/walk_layout.h"
#include "window/win32/accessible_name.h"
#include "window/win32/dpi.h"
#include "window/win32/stack_drawing.h"
#include "window/win32/tree_drawing.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>

#include <random>
#include <string>
#include <utility>

// The handle CreateWindowExW returns is not kept here: procedure stores it from WM_NCCREATE,
// because createControls already needs it as the parent while the call is still running. The
// announcer is held by reference and must outlive the walk.
StepWalkWindow::StepWalkWindow(HWND ownerWindow, HINSTANCE module, const Announcer &voice, std::function<void()> closed,
                               std::function<void(std::u16string_view)> newProblem)
    : owner(ownerWindow), instance(module), announcer(voice), onClosed(std::move(closed)),
      onNewProblem(std::move(newProblem)), session(std::random_device{}()), quizSession(std::random_device{}())
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands for a brush here by its index plus one, so that colour 0 is not taken
    // for no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass); // fails harmlessly the second time
    // Owned: above its owner, no taskbar entry, destroyed with it.
    CreateWindowExW(0, className, wide(captions::walk), windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, owner, nullptr,
                    instance, this);
}

StepWalkWindow::~StepWalkWindow()
{
    // Null when the owner's destruction has already taken the window, since WM_NCDESTROY clears
    // it.
    if (window)
        DestroyWindow(window);
}

LRESULT CALLBACK StepWalkWindow::procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto *walk = static_cast<StepWalkWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        walk->window = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(walk));
    }
    auto *walk = reinterpret_cast<StepWalkWindow *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // A window with a sizing frame gets WM_GETMINMAXINFO before WM_NCCREATE, when no pointer is
    // stored yet.
    if (!walk)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    // The last message a window gets: with both links cut, nothing reaches the object through a
    // dead handle, and the destructor does not destroy it twice.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        walk->window = nullptr;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return walk->handleMessage(msg, wParam, lParam);
}

LRESULT StepWalkWindow::handleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: createControls(); return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case idPrevious: followMove(cursor.move(WalkMove::Previous)); return 0;
        case idNext: goOn(); return 0;
        case idPlay:
            if (cursor.playing()) {
                cursor.pause();
                followMove(false);
            } else {
                followMove(cursor.play());
            }
            return 0;
        case idClose:
        case IDCANCEL: close(); return 0;
        }
        if (LOWORD(wParam) == QuizControls::idCopyResult) {
            copyQuizResult();
            return 0;
        }
        // The quiz's ids are tried before the practice's; None means the id is not one of theirs,
        // and the command falls through to the default handling.
        if (const QuizKey key = QuizControls::keyOf(LOWORD(wParam)); key != QuizKey::None) {
            routeQuiz(key);
            return 0;
        }
        if (const PracticeKey key = PracticeControls::keyOf(LOWORD(wParam)); key != PracticeKey::None) {
            routePractice(key);
            return 0;
        }
        break;
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) == timeline) {
            const auto at = static_cast<std::size_t>(SendMessageW(timeline, TBM_GETPOS, 0, 0));
            // One drag sends several of these messages, the last on release, often at the step
            // already shown; without this check that step would be announced again.
            if (at != cursor.current())
                followMove(cursor.moveTo(at));
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam == playTimer) {
            // The timer goes on or stops in followMove, as the cursor stands after the beat.
            followMove(cursor.beat());
            return 0;
        }
        break;
    case WM_DRAWITEM: {
        const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        if (item.CtlID == idProgramTrees || item.CtlID == idTextbookTrees)
            drawTrees(item, item.CtlID == idProgramTrees ? program.treesShown : textbook.treesShown, font.get(),
                      layoutDpi);
        else
            drawStack(item, item.CtlID == idProgramStack ? program.shown : textbook.shown, reading, font.get(),
                      layoutDpi);
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
        // The character read stands out in the system's highlight.
        if (const HWND control = reinterpret_cast<HWND>(lParam);
            control == read || control == program.read || control == textbook.read) {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
            // The colours set above cover the text alone; the brush returned fills the rest of the
            // control.
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        break;
    case WM_DPICHANGED: {
        // Moved to a screen of another resolution: resized and laid out
        // again there.
        const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        // The resize above may already have laid out at the old resolution through WM_SIZE; this
        // stores the new one and lays out again.
        applyDpi(HIWORD(wParam));
        return 0;
    }
    case WM_SIZE:
        // Sizes also arrive during creation, before the first layOut has made the font.
        if (font)
            layOut();
        return 0;
    case WM_GETMINMAXINFO: {
        // Never smaller than its default size.
        RECT frame{0, 0, layout::toPixels(layout::walk::width, static_cast<int>(dpi)),
                   layout::toPixels(layout::walk::height, static_cast<int>(dpi))};
        // The limit is on the outer window, so the client size is widened by caption and borders:
        // 800 wide with borders of 8 runs from -8 to 808, which gives 816.
        AdjustWindowRectEx(&frame, windowStyle, FALSE, 0);
        auto &limits = *reinterpret_cast<MINMAXINFO *>(lParam);
        limits.ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
        return 0;
    }
    // Hides instead of the default destroying, so the same window can be opened again.
    case WM_CLOSE: close(); return 0;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

void StepWalkWindow::open(std::u16string_view converted, UINT ownerDpi)
{
    // Leaves the quiz and the practice first, so that walk builds the model that step(1) below
    // reads. walk itself says nothing, hence the announcement here.
    showMode(false);
    showBeside(converted, ownerDpi);
    SetFocus(next);
    announcer.announce(model->step(1).announcement);
}

void StepWalkWindow::showBeside(std::u16string_view converted, UINT ownerDpi)
{
    // Before place, which positions the window by its current size.
    if (!font || ownerDpi != dpi)
        applyDpi(ownerDpi);
    // Read before the window is shown: a walk already open stays where the user moved it.
    const bool wasOpen = isOpen();
    walk(converted);
    if (!wasOpen)
        place();
    ShowWindow(window, SW_SHOW);
    // Given the activation outright: shown without a window manager (or by
    // one that keeps new windows back), it would not be active.
    SetActiveWindow(window);
}

void StepWalkWindow::walk(std::u16string_view converted)
{
    // Kept in every mode, as the tabs reopen the walk, the practice or the quiz on this text.
    walked = converted;
    if (inQuiz) {
        showQuiz(quizSession.converted(converted));
        return;
    }
    if (inPractice) {
        showPractice(session.start(converted));
        // A new problem's practice starts at its first action.
        if (session.shown().acting && GetFocus() == practiceControls.newProblem)
            SetFocus(practiceControls.output);
        return;
    }
    model.emplace(converted);
    cursor = WalkCursor(model->stepCount());
    followMove(false);
    // The range is set before show moves the thumb, because a trackbar clamps its position to the
    // range: with an old range of 1 to 5, step 8 would stop at 5.
    SendMessageW(timeline, TBM_SETRANGEMIN, FALSE, 1);
    SendMessageW(timeline, TBM_SETRANGEMAX, TRUE, static_cast<LPARAM>(model->stepCount()));
    SendMessageW(timeline, TBM_SETPAGESIZE, 0, 1);
    show(model->step(1));
    placeMarks();
}

void StepWalkWindow::close(bool byUser)
{
    if (!isOpen())
        return;
    // Stops the timer too, through followMove, so a hidden walk does not go on announcing steps.
    cursor.pause();
    followMove(false);
    // The owner takes the activation and the focus before the walk hides:
    // hidden first, the walk would keep the keyboard's focus on a control
    // no one sees, and the keys typed next would go nowhere.
    if (byUser)
        onClosed();
    ShowWindow(window, SW_HIDE);
}

void StepWalkWindow::moveTo(std::size_t wanted)
{
    followMove(cursor.moveTo(wanted));
}

// After a move: the play timer and button as the cursor stands, and the
// step drawn and said where it changed.
void StepWalkWindow::followMove(bool moved)
{
    // Setting a timer that is already running restarts it, so a step reached by hand during play
    // also gets its full interval.
    if (cursor.playing())
        SetTimer(window, playTimer, playInterval, nullptr);
    else
        KillTimer(window, playTimer);
    SetWindowTextW(playButton, wide(cursor.playing() ? captions::pause : captions::play));
    // Passing false still brings the timer and the button in line with the cursor. The model is
    // empty until the first walk, and showMode calls this before then.
    if (!moved || !model)
        return;
    const WalkStep step = model->step(cursor.current());
    show(step);
    announcer.announce(step.announcement);
}

void StepWalkWindow::show(const WalkStep &step)
{
    setWindowText(before, step.text.before);
    setWindowText(read, step.text.read);
    // Hidden when empty, or its highlight would stay as a coloured box with no character in it.
    ShowWindow(read, step.text.read.empty() ? SW_HIDE : SW_SHOWNA);
    setWindowText(after, step.text.after);
    showColumn(program, &step.program, {}, step.reading);
    showColumn(textbook, step.textbook ? &*step.textbook : nullptr, step.textbookNote, step.reading);
    setWindowText(note, step.note);
    setWindowText(position, step.position);
    // Setting the position from code sends no WM_HSCROLL, so this does not come back as another
    // move.
    SendMessageW(timeline, TBM_SETPOS, TRUE, static_cast<LPARAM>(step.number));
    setAccessibleName(timeline, model->timelineText(step.number));
    // A button about to be disabled hands the focus to the timeline first:
    // disabled with the focus, it would leave the focus nowhere.
    const bool hasPrevious = step.number > 1;
    // Steps count from 1: of 5, step 1 disables the previous button and step 5 the next; a single
    // step disables both.
    const bool hasNext = step.number < model->stepCount();
    const HWND focused = GetFocus();
    if ((focused == previous && !hasPrevious) || (focused == next && !hasNext))
        SetFocus(timeline);
    EnableWindow(previous, hasPrevious);
    EnableWindow(next, hasNext);
}
