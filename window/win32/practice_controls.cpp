/*
 * Creates the practice's child windows, places them, and switches which of them are visible and
 * pressed. make has to run first, because layOut and show work on the handles it stores. The three
 * choices live inside a group window whose subclass procedure passes their messages up to its
 * parent, while the other controls are direct children of the walk window. Clicks come back as
 * control ids, which keyOf turns into practice keys without touching any state.
 */
#include "window/win32/practice_controls.h"

#include "words/captions.h"
#include "window/win32/accessible_name.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>
#include <utility>

namespace {

// The method in use is shown pressed in, as a toggle, not as a radio
// button: a radio button clicks itself as it takes the focus, and
// tabbing past the other method would start the practice again.
constexpr DWORD toggle = BS_CHECKBOX | BS_PUSHLIKE;

// The window starts hidden and with no size: show makes it visible and layOut gives it its place.
HWND button(HWND parent, HINSTANCE instance, std::u16string_view caption, int id, DWORD style = BS_PUSHBUTTON)
{
    // A string_view need not end in a zero, which CreateWindowExW relies on, so the caption is
    // copied into a string first.
    const std::u16string terminated(caption);
    // For a child window the menu argument carries the control's id, the same number that
    // WM_COMMAND later brings and keyOf looks up.
    return CreateWindowExW(0, L"BUTTON", wide(terminated), WS_CHILD | WS_TABSTOP | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

// SS_NOPREFIX keeps an ampersand in the text as a character instead of an underline mark, and
// SS_CENTERIMAGE centres the single line in the label's height.
HWND label(HWND parent, HINSTANCE instance, std::u16string_view text, int id)
{
    const std::u16string terminated(text);
    return CreateWindowExW(0, L"STATIC", wide(terminated), WS_CHILD | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, 0, 0, 0,
                           0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

// BS_CHECKBOX does not change its own state when clicked, so the pressed look changes only through
// this call and follows the practice's state, not the click.
void check(HWND control, bool checked)
{
    SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// SW_SHOWNA shows the control without activating it, so the focus stays where it is.
void showIf(HWND control, bool shown)
{
    ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
}

// The group's window hands its choices' notifications and colour requests
// to the learning window, which answers every other control's.
LRESULT CALLBACK forwardedToOwner(HWND group, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // A control sends these messages to its direct parent, here a STATIC window that would not act
    // on them. wParam and lParam go on unchanged, so the receiver still sees the choice's own id
    // and handle, and the result goes back because the colour requests answer with a brush.
    switch (msg) {
    case WM_COMMAND:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_DRAWITEM: return SendMessageW(GetParent(group), msg, wParam, lParam);
    default: return DefSubclassProc(group, msg, wParam, lParam);
    }
}

} // namespace

void PracticeControls::make(HWND walk, HINSTANCE instance)
{
    // A group to a screen reader, named as the practice; the dialog's keys
    // go into it.
    const std::u16string name(captions::practice);
    // WS_CLIPCHILDREN keeps the group's own painting from covering the buttons inside it.
    choices = CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_CHILD | WS_CLIPCHILDREN | SS_NOPREFIX, 0, 0, 0, 0,
                              walk, reinterpret_cast<HMENU>(static_cast<INT_PTR>(idChoices)), instance, nullptr);
    // The subclass is in place before the choices are created, so none of their messages is sent
    // while the group cannot yet forward it.
    SetWindowSubclass(choices, forwardedToOwner, 0, 0);
    setAccessibleName(choices, name);
    setAccessibleRole(choices, ROLE_SYSTEM_GROUPING);
    textbookChoice = button(choices, instance, captions::practiseTextbook, idTextbookChoice, toggle);
    programChoice = button(choices, instance, captions::practiseProgram, idProgramChoice, toggle);
    output = button(walk, instance, captions::outputAction, idOutput);
    push = button(walk, instance, captions::pushAction, idPush);
    pop = button(walk, instance, captions::popAction, idPop);
    discard = button(walk, instance, captions::discardAction, idDiscard);
    undo = button(walk, instance, captions::undoAction, idUndo);
    newProblem = button(walk, instance, captions::newProblem, idNewProblem);
    readingChoice = button(choices, instance, captions::practiseReading, idReadingChoice, toggle);
    // One choice of three to a screen reader, not a check box; shown with
    // their group.
    for (HWND choice : {textbookChoice, programChoice, readingChoice}) {
        setAccessibleRole(choice, ROLE_SYSTEM_RADIOBUTTON);
        // A child marked visible still does not appear while its parent is hidden, so show only
        // has to switch the group and never the single choices.
        ShowWindow(choice, SW_SHOWNA);
    }
    // Empty at first; PracticeView::show writes the heading's text.
    readingHeading = label(walk, instance, u"", idReadingHeading);
    readPush = button(walk, instance, captions::pushAction, idReadPush);
    // The caption just before the box names it to a screen reader where
    // the name below cannot be set.
    resultCaption = label(walk, instance, captions::resultCaption, idResultCaption);
    result = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0, walk,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(idResult)), instance, nullptr);
    setAccessibleName(result, captions::resultBox);
    compute = button(walk, instance, captions::computeAction, idCompute);
}

// Works in two coordinate systems: the group and the controls outside it are placed in the walk
// window, but the three choices are placed relative to the group's corner. Has to run again
// whenever the placement or its font changes.
void PracticeControls::layOut(const Placement &p) const
{
    namespace at = layout::walk::practice;
    // The group as wide as its choices, each placed in it.
    RECT group;
    const RECT first = p.placed(at::textbookChoice), last = p.placed(at::readingChoice);
    // The union of the first and last choice is taken as the whole group, so the program choice
    // has to lie between them in the layout; whatever stands outside the group's rectangle is
    // clipped away.
    UnionRect(&group, &first, &last);
    // SWP_NOZORDER makes the null second argument ignored and leaves the sibling order alone,
    // which is also the order the Tab key follows.
    SetWindowPos(choices, nullptr, group.left, group.top, group.right - group.left, group.bottom - group.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const std::pair<HWND, layout::Rect> inGroup[] = {
        {textbookChoice, at::textbookChoice}, {programChoice, at::programChoice}, {readingChoice, at::readingChoice}};
    for (const auto &[choice, r] : inGroup) {
        const RECT placed = p.placed(r);
        // Subtracting the group's corner turns window coordinates into the group's own: with the
        // group at left 20, a choice placed at left 120 gets x = 100.
        SetWindowPos(choice, nullptr, placed.left - group.left, placed.top - group.top, placed.right - placed.left,
                     placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(choice, WM_SETFONT, reinterpret_cast<WPARAM>(p.font), TRUE);
    }
    const std::pair<HWND, layout::Rect> places[] = {{output, at::outputButton},
                                                    {push, at::pushButton},
                                                    {pop, at::popButton},
                                                    {discard, at::discardButton},
                                                    {undo, at::undoButton},
                                                    {newProblem, at::newProblemButton},
                                                    {readingHeading, at::readingHeading},
                                                    {readPush, at::readPushButton},
                                                    {resultCaption, at::resultCaption},
                                                    {result, at::resultBox},
                                                    {compute, at::computeButton}};
    for (const auto &[control, r] : places)
        p.put(control, r);
}

// Reading back overrides the method: with reading set, only readingChoice is pressed, whatever
// method says. While practising and acting, either the five conversion actions or the reading's
// controls are visible, not both. With acting false the actions hide, but the choices, the new
// problem button and, in reading, the heading remain. With practising false everything here is
// hidden.
void PracticeControls::show(bool practising, bool acting, bool reading, PracticeMethod method) const
{
    check(textbookChoice, !reading && method == PracticeMethod::Textbook);
    check(programChoice, !reading && method == PracticeMethod::Program);
    check(readingChoice, reading);
    showIf(choices, practising);
    showIf(newProblem, practising);
    for (HWND control : actions())
        showIf(control, practising && acting && !reading);
    showIf(readingHeading, practising && reading);
    showIf(resultCaption, practising && acting && reading);
    for (HWND control : readingActions())
        showIf(control, practising && acting && reading);
}

// Both push buttons give the same key, so the session need not know which one was clicked. The
// compute button, the box and the labels give None; PracticeView::command deals with idCompute
// before it asks here.
PracticeKey PracticeControls::keyOf(int id)
{
    switch (id) {
    case idTextbookChoice: return PracticeKey::Textbook;
    case idProgramChoice: return PracticeKey::Program;
    case idOutput: return PracticeKey::Output;
    case idPush: return PracticeKey::Push;
    case idPop: return PracticeKey::Pop;
    case idDiscard: return PracticeKey::Discard;
    case idUndo: return PracticeKey::Undo;
    case idNewProblem: return PracticeKey::NewProblem;
    case idReadingChoice: return PracticeKey::ReadBack;
    case idReadPush: return PracticeKey::Push;
    default: return PracticeKey::None;
    }
}
