/*
 * Creates, places and draws the quiz's controls, and applies a whole quiz screen to them at once.
 * The table built in make is the link to the screen: a control's index in it is its
 * QuizScreenControl value, used both to apply a screen and to report the focus. The options are
 * owner-drawn, so their font is chosen by applyLooks and used again in draw. make comes first, and
 * layOut has to supply the fonts and the inset before the options can take their looks.
 */
#include "window/win32/quiz_controls.h"

#include "words/captions.h"
#include "window/win32/accessible_name.h"
#include "window/win32/apply_screen.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Drawn here (draw): the button's own drawing puts its focus outline
// through the letter of a left-aligned text.
constexpr DWORD optionStyle = BS_OWNERDRAW;

// The caption is copied to get the ending zero that CreateWindowExW needs. The window starts
// hidden and without size until a screen and a layout are applied.
HWND control(HWND parent, HINSTANCE instance, const wchar_t *kind, std::u16string_view caption, int id, DWORD style)
{
    const std::u16string terminated(caption);
    return CreateWindowExW(0, kind, wide(terminated), WS_CHILD | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

} // namespace

void QuizControls::make(HWND walk, HINSTANCE instance, HWND position)
{
    // The caption just before the box names it where the name below
    // cannot be set.
    setCaption =
        control(walk, instance, L"STATIC", captions::quizSet, idSetCaption, SS_RIGHT | SS_CENTERIMAGE | SS_NOPREFIX);
    setBox = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0, walk,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(idSetBox)), instance, nullptr);
    setAccessibleName(setBox, captions::quizSet);
    question = control(walk, instance, L"STATIC", u"", idQuestion, SS_LEFT | SS_NOPREFIX);
    // The options' ids run on from idFirstOption, and keyOf counts on that: the third option has
    // idFirstOption + 2.
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i] =
            control(walk, instance, L"BUTTON", u"", idFirstOption + static_cast<int>(i), WS_TABSTOP | optionStyle);
    // Plain buttons to a screen reader, as the page's options are; the
    // marked ones say so in their text.
    for (HWND option : options)
        setAccessibleRole(option, ROLE_SYSTEM_PUSHBUTTON);
    note = control(walk, instance, L"STATIC", u"", idNote, SS_LEFT | SS_NOPREFIX);
    next = control(walk, instance, L"BUTTON", captions::nextQuestion, idNext, WS_TABSTOP | BS_PUSHBUTTON);
    copyResult = control(walk, instance, L"BUTTON", captions::copyResult, idCopyResult, WS_TABSTOP | BS_PUSHBUTTON);
    copySheet = control(walk, instance, L"BUTTON", captions::copySheet, idCopySheet, WS_TABSTOP | BS_PUSHBUTTON);
    // The order has to match QuizScreenControl value for value, since indexes are cast to it and
    // back. The null at index 10 keeps the place of a control this window does not have, so that
    // position and copySheet stay at 11 and 12. The position label belongs to the stage and is
    // only referred to here.
    table = {setCaption, setBox, question,   options[0], options[1], options[2], options[3],
             note,       next,   copyResult, nullptr,    position,   copySheet};
}

// font and boldFont are stored but not owned, so they have to stay valid until the next layOut;
// only the struck-through font belongs to this object.
void QuizControls::layOut(const std::function<void(HWND, const layout::Rect &)> &put, HFONT font, HFONT boldFont,
                          int textInset)
{
    namespace at = layout::walk::quiz;
    const std::pair<HWND, layout::Rect> places[] = {{setCaption, at::setCaption},    {setBox, at::setBox},
                                                    {question, at::question},        {note, at::note},
                                                    {next, at::nextButton},          {copyResult, at::copyResultButton},
                                                    {copySheet, at::copySheetButton}};
    for (const auto &[c, r] : places)
        put(c, r);
    for (std::size_t i = 0; i < options.size(); ++i)
        put(options[i], at::optionAt(static_cast<int>(i)));
    inset = textInset;
    plain = font;
    bold = boldFont;
    LOGFONTW face{};
    // The struck-through font is made from the window font's own description with one flag
    // changed, so it follows that font's face and size.
    GetObjectW(font, sizeof(face), &face);
    face.lfStrikeOut = TRUE;
    struck.reset(CreateFontIndirectW(&face));
    // The fonts have just been replaced, so the options are given the current handles at once.
    applyLooks();
}

void QuizControls::applyLooks() const
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        const QuizOptionLook look = quizOptionLook(controlMark(options[i]));
        // Bold wins where a look asks for both, as it is tested first.
        const HFONT face = look.bold ? bold : look.struckThrough ? struck.get() : plain;
        // Before the first layOut the fonts are null and the option is left alone. An option that
        // already has the right font gets no message, which spares it a needless redraw.
        if (face && reinterpret_cast<HFONT>(SendMessageW(options[i], WM_GETFONT, 0, 0)) != face)
            SendMessageW(options[i], WM_SETFONT, reinterpret_cast<WPARAM>(face), TRUE);
    }
}

void QuizControls::apply(const QuizScreen &screen) const
{
    applyScreen(table, screen);
    // Selects the set's name when the focus lands on it, so that typing replaces it.
    if (screen.focus == QuizScreenControl::SetBox)
        SendMessageW(setBox, EM_SETSEL, 0, -1);
    // Runs after the screen is applied, because the looks are read from the marks on the controls
    // themselves.
    applyLooks();
}

std::optional<QuizScreenControl> QuizControls::focused() const
{
    const HWND focus = GetFocus();
    // The null test matters because the table has an empty entry: with no focus in this thread
    // GetFocus gives null, which would otherwise match index 10 and report a control that is not
    // there.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (focus && table[i] == focus)
            return static_cast<QuizScreenControl>(i);
    return std::nullopt;
}

// A push button's face, the option's text left-aligned `inset` inside
// it and centred in its height, in the font of its mark's look; the focus
// outlined in the highlight colour around the whole option, inside its
// edge and clear of the text.
bool QuizControls::draw(const DRAWITEMSTRUCT &item) const
{
    // False tells the caller that the item is not an option and has not been drawn.
    if (std::find(options.begin(), options.end(), item.hwndItem) == options.end())
        return false;
    const HDC dc = item.hDC;
    RECT face = item.rcItem;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (item.itemState & ODS_SELECTED ? DFCS_PUSHED : 0));
    const std::u16string caption = windowText(item.hwndItem);
    // The font is selected before measuring, as DT_CALCRECT measures in whatever font the device
    // context holds.
    const SelectedObject font(dc, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT text = item.rcItem;
    // The space above and below is half that at the sides: an inset of 12 leaves 12 pixels left
    // and right, 6 at top and bottom.
    InflateRect(&text, -inset, -inset / 2);
    RECT needed = text;
    const UINT format = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;
    // DT_CALCRECT draws nothing and rewrites the rectangle to fit the wrapped text, hence the
    // copy. Both calls share one format, or the measured lines could break differently from the
    // drawn ones.
    DrawTextW(dc, wide(caption), -1, &needed, format | DT_CALCRECT);
    // In a space 60 high, text 20 high moves down by 20. Text taller than its space would give a
    // negative shift; the maximum with zero keeps its first line at the top.
    OffsetRect(&text, 0, std::max(0L, ((text.bottom - text.top) - (needed.bottom - needed.top)) / 2));
    DrawTextW(dc, wide(caption), -1, &text, format);
    if (item.itemState & ODS_FOCUS) {
        RECT outline = item.rcItem;
        const int gap = std::max(2, inset / 4);
        InflateRect(&outline, -gap, -gap);
        // Each FrameRect is one pixel thick, so the rings add up to the outline's width. An inset
        // of 12 gives a gap of 3 and two rings, on pixels 3 and 4 from the edge, well before the
        // text at 12.
        for (int ring = 0; ring < std::max(2, inset / 6); ++ring) {
            FrameRect(dc, &outline, GetSysColorBrush(COLOR_HIGHLIGHT));
            InflateRect(&outline, -1, -1);
        }
    }
    return true;
}

// idCopyResult gives None here, because QuizView::command handles it before asking for a key.
QuizKey QuizControls::keyOf(int id)
{
    switch (id) {
    case idFirstOption: return QuizKey::Option1;
    case idFirstOption + 1: return QuizKey::Option2;
    case idFirstOption + 2: return QuizKey::Option3;
    case idFirstOption + 3: return QuizKey::Option4;
    case idNext: return QuizKey::Next;
    case idCopySheet: return QuizKey::CopySheet;
    default: return QuizKey::None;
    }
}
