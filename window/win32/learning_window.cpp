/*
 * Makes one hidden popup with its step stage, tab views and close button, and turns its messages
 * and keys into calls on the tab that is open. Messages come in through procedure and
 * handleMessage; keys can be offered sooner, through translateKey. Which tab is open is held by
 * the tabs member, which the window asks to open, request or move, and which reports back through
 * checkTabs; the views reach the window through LearningFrame. views is indexed by LearningTabId
 * and filled in step with tabs by addTab, so that order must hold. Nothing is laid out until open
 * first runs applyDpi.
 */
#include "window/win32/learning_window.h"

#include "words/captions.h"
#include "window/win32/accessible_name.h"
#include "window/win32/practice_view.h"
#include "window/win32/quiz_view.h"
#include "window/win32/step_stage.h"
#include "window/win32/step_walk_view.h"
#include "window/win32/wide_text.h"

#include <imm.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <utility>

// The handle CreateWindowExW returns is not kept: procedure stores it at WM_NCCREATE, and
// WM_CREATE builds the controls, both before the call returns. The popup starts without a useful
// size; the first open gives it one through applyDpi.
LearningWindow::LearningWindow(HWND ownerWindow, HINSTANCE module, const Announcer &voice, std::function<void()> closed,
                               std::function<void(std::u16string_view)> newProblem, std::function<void(bool)> veiled)
    : owner(ownerWindow), instance(module), announcer(voice), onClosed(std::move(closed)),
      onNewProblem(std::move(newProblem)), onVeiled(std::move(veiled)),
      tabs([this](LearningTabId open) { checkTabs(open); })
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands in for a class brush as its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass); // fails harmlessly the second time
    // Owned: above its owner, no taskbar entry, destroyed with it.
    CreateWindowExW(0, className, wide(captions::walk), windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, owner, nullptr,
                    instance, this);
}

// The window is already gone if its owner was destroyed first; WM_NCDESTROY has then cleared the
// handle. Otherwise it is destroyed here, while the members its last messages use still exist.
LearningWindow::~LearningWindow()
{
    if (window)
        DestroyWindow(window);
}

// The object travels in as the creation parameter and is kept in the window's user data.
// WM_GETMINMAXINFO can arrive before WM_NCCREATE, so a message with no object yet gets the default
// handling.
LRESULT CALLBACK LearningWindow::procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto *self = static_cast<LearningWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->window = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<LearningWindow *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    // The last message a window gets: both links are cut, so that no later call reaches the object
    // and the destructor does not destroy the window twice.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->window = nullptr;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return self->handleMessage(msg, wParam, lParam);
}

LRESULT LearningWindow::handleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: createControls(); return 0;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // IDCANCEL is what IsDialogMessageW sends for Esc; it closes the window just as the button
        // does.
        if (id == idClose || id == IDCANCEL) {
            close();
            return 0;
        }
        if (id == StepStage::idNext) {
            tabs.shown().move(WalkMove::Next);
            return 0;
        }
        // The index of the button found is the tab's LearningTabId, which is why the views must be
        // added in that order.
        for (std::size_t i = 0; i < views.size(); ++i)
            if (id == views[i].id) {
                tabs.request(static_cast<LearningTabId>(i));
                return 0;
            }
        if (shown().command(id))
            return 0;
        break;
    }
    case WM_HSCROLL:
        if (shown().scrolled(reinterpret_cast<HWND>(lParam)))
            return 0;
        break;
    case WM_TIMER:
        if (shown().timer(wParam))
            return 0;
        break;
    case WM_DRAWITEM:
        // placement is empty until the first layOut, and with it the font and resolution the stage
        // draws with. An item the stage does not draw is offered to the open tab.
        if (placement && stage->draw(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam), font.get(), placement->dpi))
            return TRUE;
        if (shown().drawItem(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam)))
            return TRUE;
        break;
    case WM_DPICHANGED: {
        // Moved to a screen of another resolution: resized and laid out
        // again there.
        const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
        // This can send WM_SIZE at once, laying out at the old resolution, so applyDpi has to come
        // after it.
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        applyDpi(HIWORD(wParam));
        return 0;
    }
    case WM_SIZE:
        // The WM_SIZE sent during creation comes before any font is made and before the owner's
        // resolution is known, so it is passed over.
        if (font)
            layOut();
        return 0;
    case WM_GETMINMAXINFO: {
        // Never smaller than its default size.
        RECT frame{0, 0, layout::toPixels(layout::walk::width, static_cast<int>(dpi)),
                   layout::toPixels(layout::walk::height, static_cast<int>(dpi))};
        // The layout gives the client area, but the limit is for the whole window, so caption and
        // borders are added.
        AdjustWindowRectEx(&frame, windowStyle, FALSE, 0);
        auto &limits = *reinterpret_cast<MINMAXINFO *>(lParam);
        limits.ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
        return 0;
    }
    // Hidden rather than destroyed: the default handling would destroy the window, and the views'
    // controls with it, and the next open would have nothing to show.
    case WM_CLOSE: close(); return 0;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

void LearningWindow::createControls()
{
    // Made first, as each view below is given a reference to it.
    stage = std::make_unique<StepStage>(window, instance);
    // The tabs, in the order of LearningTabId.
    addTab(std::make_unique<StepWalkView>(window, instance, *stage, announcer, frame()), captions::walkSteps, idWalkTab,
           layout::walk::walkTab);
    addTab(std::make_unique<PracticeView>(window, instance, *stage, announcer, frame()), captions::practise,
           idPracticeTab, layout::walk::practiceTab);
    addTab(std::make_unique<QuizView>(window, instance, *stage, announcer, frame()), captions::takeQuiz, idQuizTab,
           layout::walk::quizTab);
    closeButton =
        CreateWindowExW(0, L"BUTTON", wide(captions::closeWalk), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                        0, 0, 0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(idClose)), instance, nullptr);
    // Needs every control to exist, since it asks the views and the stage for theirs.
    setTabOrder();
    // Nothing here takes text but the tabs' boxes: a Chinese input method
    // left on would turn the practice's and the quiz's letters into a
    // composition instead of keys.
    ImmAssociateContextEx(window, nullptr, IACE_CHILDREN);
    for (const Tab &tab : views)
        for (HWND box : tab.view->textBoxes())
            ImmAssociateContextEx(box, nullptr, IACE_DEFAULT);
}

void LearningWindow::addTab(std::unique_ptr<PlacedTab> tabView, std::u16string_view caption, int id, layout::Rect at)
{
    // CreateWindowExW reads up to a terminating null, which a string view need not have.
    const std::u16string terminated(caption);
    // The open tab is shown pressed in, as a toggle that never presses
    // itself on a click: the window keeps it so.
    const HWND button =
        CreateWindowExW(0, L"BUTTON", wide(terminated), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX | BS_PUSHLIKE,
                        0, 0, 0, 0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // A tab to a screen reader, not a check box.
    setAccessibleRole(button, ROLE_SYSTEM_PAGETAB);
    // Growing the vector moves the pointers but not the views they own, so the reference handed to
    // tabs stays good.
    views.push_back({std::move(tabView), button, id, at});
    tabs.add(*views.back().view);
}

// The cast is unchecked, here and in the two methods below: it holds only while createControls
// adds each view at the place of its LearningTabId.
StepWalkView &LearningWindow::steps() const
{
    return static_cast<StepWalkView &>(tabs.tab(LearningTabId::Walk));
}

const PracticeView &LearningWindow::practice() const
{
    return static_cast<const PracticeView &>(tabs.tab(LearningTabId::Practice));
}

const QuizView &LearningWindow::quiz() const
{
    return static_cast<const QuizView &>(tabs.tab(LearningTabId::Quiz));
}

void LearningWindow::open(LearningTabId tab, std::u16string_view converted, UINT ownerDpi)
{
    // Asked before anything changes, so a refused text leaves the window as it was.
    if (!tabs.opens(tab, converted))
        return;
    // Only for the first opening or a new resolution: reopened at the same one, the window keeps
    // the size the user gave it.
    if (!font || ownerDpi != dpi)
        applyDpi(ownerDpi);
    tabs.open(tab, converted);
}

void LearningWindow::openTab(LearningTabId tab, std::size_t step)
{
    tabs.request(tab, step);
}

void LearningWindow::converted(std::u16string_view text)
{
    // Closed with false, so onClosed does not run and the focus is not handed over for a mere
    // conversion.
    if (!tabs.converted(text))
        close(false);
}

void LearningWindow::close(bool byUser)
{
    // A second close does nothing, so onClosed runs at most once for each time the window is
    // shown.
    if (!isOpen())
        return;
    tabs.shown().windowHidden();
    // The owner takes the activation and the focus before the window
    // hides: hidden first, it would keep the keyboard's focus on a control
    // no one sees, and the keys typed next would go nowhere.
    if (byUser)
        onClosed();
    ShowWindow(window, SW_HIDE);
}

void LearningWindow::showBeside()
{
    // Placed only when it was hidden; a window already showing stays where the user has moved it.
    if (!isOpen())
        place();
    ShowWindow(window, SW_SHOW);
}

void LearningWindow::activate()
{
    SetActiveWindow(window);
}

void LearningWindow::convertProblem(std::u16string_view problem)
{
    onNewProblem(problem);
}

void LearningWindow::veilOutput(bool veiled)
{
    onVeiled(veiled);
}

bool LearningWindow::veilsConversionOf(std::u16string_view text) const
{
    return tabs.shown().veilsConversionOf(text, isOpen());
}

void LearningWindow::checkTabs(LearningTabId open) const
{
    // Every button is set, not just the new one, so the tab open before is released too.
    for (std::size_t i = 0; i < views.size(); ++i)
        SendMessageW(views[i].button, BM_SETCHECK, static_cast<LearningTabId>(i) == open ? BST_CHECKED : BST_UNCHECKED,
                     0);
}

// True means the key is used up and the message loop should not pass it on. A key for another
// window, or while this one is hidden, is left alone.
bool LearningWindow::translateKey(const MSG &msg)
{
    if (msg.message != WM_KEYDOWN || !isOpen() || (msg.hwnd != window && !IsChild(window, msg.hwnd)))
        return false;
    // A box the learner types in keeps its keys; Tab is the dialog's.
    const std::vector<HWND> boxes = shown().textBoxes();
    // Enter is taken here because the dialog handling would otherwise press the default button
    // with it. Any other key but Esc returns false and goes on to the box.
    if (std::find(boxes.begin(), boxes.end(), msg.hwnd) != boxes.end()) {
        if (msg.wParam == VK_ESCAPE)
            close();
        else if (msg.wParam == VK_RETURN)
            shown().entered(msg.hwnd);
        else
            return false;
        return true;
    }
    switch (msg.wParam) {
    case VK_ESCAPE: close(); return true;
    case VK_RIGHT: tabs.shown().move(WalkMove::Next); return true;
    case VK_LEFT: tabs.shown().move(WalkMove::Previous); return true;
    case VK_HOME: tabs.shown().move(WalkMove::First); return true;
    case VK_END: tabs.shown().move(WalkMove::Last); return true;
    }
    // A letter's key is named by its capital, a digit's by the digit.
    const bool letter = msg.wParam >= 'A' && msg.wParam <= 'Z';
    // These key codes equal the characters' own: the Q key arrives as 0x51, 'Q', with or without
    // Shift, so the cast below needs no table.
    const bool digit = msg.wParam >= '0' && msg.wParam <= '9';
    if (!letter && !digit && msg.wParam != VK_BACK)
        return false;
    // A negative state means Ctrl is down.
    return tabs.keyPressed(msg.wParam == VK_BACK ? u'\b' : static_cast<char16_t>(msg.wParam),
                           GetKeyState(VK_CONTROL) < 0);
}
