#include "window/win32/quiz_controls.h"

#include "window/captions.h"
#include "window/win32/accessible_name.h"
#include "window/win32/wide_text.h"

#include <oleacc.h>

#include <string>
#include <utility>

namespace {

// Pressed in, as a toggle, where it stands for what is shown: an option
// once graded (the right one and a wrong choice). A
// toggle that is not automatic never presses itself on a click.
constexpr DWORD toggle = BS_CHECKBOX | BS_PUSHLIKE;

HWND control(HWND parent, HINSTANCE instance, const wchar_t *kind, std::u16string_view caption, int id, DWORD style)
{
    const std::u16string terminated(caption);
    return CreateWindowExW(0, kind, wide(terminated), WS_CHILD | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

void showIf(HWND c, bool shown)
{
    ShowWindow(c, shown ? SW_SHOWNA : SW_HIDE);
}

} // namespace

void QuizControls::make(HWND walk, HINSTANCE instance)
{
    // The caption just before the box names it where the name below
    // cannot be set.
    setCaption =
        control(walk, instance, L"STATIC", captions::quizSet, idSetCaption, SS_RIGHT | SS_CENTERIMAGE | SS_NOPREFIX);
    setBox = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0, walk,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(idSetBox)), instance, nullptr);
    setAccessibleName(setBox, captions::quizSet);
    question = control(walk, instance, L"STATIC", u"", idQuestion, SS_LEFT | SS_NOPREFIX);
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i] = control(walk, instance, L"BUTTON", u"", idFirstOption + static_cast<int>(i),
                             WS_TABSTOP | toggle | BS_LEFT | BS_MULTILINE);
    // Plain buttons to a screen reader, as the page's options are; pressed
    // in, the marked ones say so in their text too.
    for (HWND option : options)
        setAccessibleRole(option, ROLE_SYSTEM_PUSHBUTTON);
    note = control(walk, instance, L"STATIC", u"", idNote, SS_LEFT | SS_NOPREFIX);
    next = control(walk, instance, L"BUTTON", captions::nextQuestion, idNext, WS_TABSTOP | BS_PUSHBUTTON);
    copyResult = control(walk, instance, L"BUTTON", captions::copyResult, idCopyResult, WS_TABSTOP | BS_PUSHBUTTON);
}

void QuizControls::layOut(const std::function<void(HWND, const layout::Rect &)> &put) const
{
    namespace at = layout::walk::quiz;
    const std::pair<HWND, layout::Rect> places[] = {{setCaption, at::setCaption}, {setBox, at::setBox},
                                                    {question, at::question},     {note, at::note},
                                                    {next, at::nextButton},       {copyResult, at::copyResultButton}};
    for (const auto &[c, r] : places)
        put(c, r);
    for (std::size_t i = 0; i < options.size(); ++i)
        put(options[i], at::optionAt(static_cast<int>(i)));
}

std::vector<HWND> QuizControls::parts() const
{
    std::vector<HWND> all{setCaption, setBox, question, note, next, copyResult};
    all.insert(all.end(), options.begin(), options.end());
    return all;
}

void QuizControls::show(bool quizzing, const QuizShown *shown) const
{
    for (HWND c : parts())
        showIf(c, quizzing);
    if (!quizzing || !shown)
        return;
    // What the learner is typing stays until Enter.
    if (GetFocus() != setBox)
        setWindowText(setBox, shown->setNumber);
    setWindowText(question, shown->finished ? std::u16string() : shown->question);
    setWindowText(note, shown->note);
    for (std::size_t i = 0; i < options.size(); ++i) {
        showIf(options[i], !shown->finished);
        setWindowText(options[i], shown->options[i]);
        SendMessageW(options[i], BM_SETCHECK, shown->marks[i] != QuizMark::None ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

QuizKey QuizControls::keyOf(int id)
{
    switch (id) {
    case idFirstOption: return QuizKey::Option1;
    case idFirstOption + 1: return QuizKey::Option2;
    case idFirstOption + 2: return QuizKey::Option3;
    case idFirstOption + 3: return QuizKey::Option4;
    case idNext: return QuizKey::Next;
    default: return QuizKey::None;
    }
}
