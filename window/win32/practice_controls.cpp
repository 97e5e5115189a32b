#include "window/win32/practice_controls.h"

#include "window/captions.h"
#include "window/win32/accessible_name.h"
#include "window/win32/wide_text.h"

#include <string>
#include <utility>

namespace {

// The method in use is shown pressed in, as a toggle, not as a radio
// button: a radio button clicks itself as it takes the focus, and
// tabbing past the other method would start the practice again.
constexpr DWORD toggle = BS_CHECKBOX | BS_PUSHLIKE;

HWND button(HWND parent, HINSTANCE instance, std::u16string_view caption, int id, DWORD style = BS_PUSHBUTTON)
{
    const std::u16string terminated(caption);
    return CreateWindowExW(0, L"BUTTON", wide(terminated), WS_CHILD | WS_TABSTOP | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

HWND label(HWND parent, HINSTANCE instance, std::u16string_view text, int id)
{
    const std::u16string terminated(text);
    return CreateWindowExW(0, L"STATIC", wide(terminated), WS_CHILD | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, 0, 0, 0,
                           0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

void check(HWND control, bool checked)
{
    SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void showIf(HWND control, bool shown)
{
    ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
}

} // namespace

void PracticeControls::make(HWND walk, HINSTANCE instance)
{
    textbookChoice = button(walk, instance, captions::practiseTextbook, idTextbookChoice, toggle);
    programChoice = button(walk, instance, captions::practiseProgram, idProgramChoice, toggle);
    output = button(walk, instance, captions::outputAction, idOutput);
    push = button(walk, instance, captions::pushAction, idPush);
    pop = button(walk, instance, captions::popAction, idPop);
    discard = button(walk, instance, captions::discardAction, idDiscard);
    undo = button(walk, instance, captions::undoAction, idUndo);
    newProblem = button(walk, instance, captions::newProblem, idNewProblem);
    readingChoice = button(walk, instance, captions::practiseReading, idReadingChoice, toggle);
    // One choice of three to a screen reader, not a check box.
    for (HWND choice : {textbookChoice, programChoice, readingChoice})
        makeRadioButton(choice);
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

void PracticeControls::layOut(const std::function<void(HWND, const layout::Rect &)> &put) const
{
    namespace at = layout::walk::practice;
    const std::pair<HWND, layout::Rect> places[] = {{textbookChoice, at::textbookChoice},
                                                    {programChoice, at::programChoice},
                                                    {output, at::outputButton},
                                                    {push, at::pushButton},
                                                    {pop, at::popButton},
                                                    {discard, at::discardButton},
                                                    {undo, at::undoButton},
                                                    {newProblem, at::newProblemButton},
                                                    {readingChoice, at::readingChoice},
                                                    {readingHeading, at::readingHeading},
                                                    {readPush, at::readPushButton},
                                                    {resultCaption, at::resultCaption},
                                                    {result, at::resultBox},
                                                    {compute, at::computeButton}};
    for (const auto &[control, r] : places)
        put(control, r);
}

void PracticeControls::show(bool practising, bool acting, bool reading, PracticeMethod method) const
{
    check(textbookChoice, !reading && method == PracticeMethod::Textbook);
    check(programChoice, !reading && method == PracticeMethod::Program);
    check(readingChoice, reading);
    for (HWND control : {textbookChoice, programChoice, readingChoice, newProblem})
        showIf(control, practising);
    for (HWND control : actions())
        showIf(control, practising && acting && !reading);
    showIf(readingHeading, practising && reading);
    showIf(resultCaption, practising && acting && reading);
    for (HWND control : readingActions())
        showIf(control, practising && acting && reading);
}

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
