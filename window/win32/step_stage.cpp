/*
 * Creates the child controls a step is shown on, places and fills them, and keeps what the
 * owner-drawn ones need for painting. The constructor makes the controls without a size; layOut
 * gives them their place and remembers the placement, so that placeNote can move the note later.
 * setShown and setColumnShown hide whole groups but show just the parts that need no condition, so
 * showText and showColumn must follow to settle the rest. showColumn stores the stack and trees in
 * the column and invalidates their controls; draw later paints from what was stored.
 */
#include "window/win32/step_stage.h"

#include "words/captions.h"
#include "window/win32/accessible_name.h"
#include "window/win32/stack_drawing.h"
#include "window/win32/tree_drawing.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>

#include <string>

namespace {

// A static control draws nothing of its own focus: the trees, drawn by the
// window, are drawn again as they take or lose it.
LRESULT CALLBACK redrawnOnFocus(HWND control, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS)
        InvalidateRect(control, nullptr, TRUE);
    return DefSubclassProc(control, msg, wParam, lParam);
}

} // namespace

StepStage::StepStage(HWND window, HINSTANCE instance)
{
    const auto create = [&](const wchar_t *kind, std::u16string_view text, DWORD style, int id = 0) {
        // A string view need not end in a null, which CreateWindowExW needs, so the text is copied
        // first. For a child window the menu argument carries the control's id.
        const std::u16string terminated(text);
        return CreateWindowExW(0, kind, wide(terminated), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    // Right-aligned before the box and left-aligned after it, the two texts close up to the
    // character read. SS_NOPREFIX shows an ampersand as itself.
    before = create(L"STATIC", u"", SS_RIGHT | SS_CENTERIMAGE | SS_NOPREFIX, idBefore);
    read = create(L"STATIC", u"", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX | WS_BORDER, idRead);
    after = create(L"STATIC", u"", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, idAfter);
    struct ColumnMade {
        Column *column;
        std::u16string_view name;
        int left, stackId, formReadId, treesId, actionId, outputId;
    };
    // The rows follow the member order of ColumnMade, and the binding in the loop repeats it. Five
    // neighbouring members are plain ints, so a swapped pair would compile and give controls the
    // wrong ids.
    const ColumnMade columns[] = {{&program, captions::programColumn, layout::walk::programColumn, idProgramStack,
                                   idProgramFormRead, idProgramTrees, idProgramAction, idProgramOutput},
                                  {&textbook, captions::textbookColumn, layout::walk::textbookColumn, idTextbookStack,
                                   idTextbookFormRead, idTextbookTrees, idTextbookAction, idTextbookOutput}};
    for (const auto &[column, name, left, stackId, formReadId, treesId, actionId, outputId] : columns) {
        column->left = left;
        column->heading = create(L"STATIC", name, SS_LEFT | SS_NOPREFIX);
        // Drawn by the window; its text is what a screen reader reads of it.
        column->stack = create(L"STATIC", u"", SS_OWNERDRAW, stackId);
        // A picture a screen reader reaches by Tab, named by its text.
        column->trees = create(L"STATIC", u"", WS_TABSTOP | SS_OWNERDRAW, treesId);
        SetWindowSubclass(column->trees, redrawnOnFocus, 0, 0);
        makePicture(column->trees);
        // Created visible like the others, then hidden until showColumn is given a method that has
        // trees.
        ShowWindow(column->trees, SW_HIDE);
        column->action = create(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, actionId);
        column->output = create(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, outputId);
        column->before = create(L"STATIC", u"", SS_RIGHT | SS_CENTERIMAGE | SS_NOPREFIX);
        column->read = create(L"STATIC", u"", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX | WS_BORDER, formReadId);
        column->after = create(L"STATIC", u"", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX);
    }
    note = create(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, idNote);
    next = create(L"BUTTON", captions::nextStep, WS_TABSTOP | BS_PUSHBUTTON, idNext);
    position = create(L"STATIC", u"", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, idPosition);
}

void StepStage::layOut(const Placement &p)
{
    // A text: what came before, the character read marked, what follows.
    const auto putMarked = [&](const layout::Rect &text, HWND textBefore, HWND textRead, HWND textAfter) {
        const RECT at = p.placed(text);
        const int cell = at.bottom - at.top;
        // The box for the character read is two cells wide about the middle, a cell being the
        // row's height. A row from 0 to 400 and 30 high has its middle at 200: the text before
        // takes 0 to 170, the box 170 to 230, the text after 230 to 400.
        const int middle = (at.left + at.right) / 2;
        const auto put = [&](HWND control, int left, int right, int inset) {
            // The z-order is left alone, as Tab moves through the controls by it.
            SetWindowPos(control, nullptr, left, at.top + inset, right - left, cell - 2 * inset,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(p.font), TRUE);
        };
        put(textBefore, at.left, middle - cell, 0);
        // Scales the inset with the row: a design height of 40 with an inset of 4, placed 60 high,
        // gives 6. A column's form row is measured against the text row's design height too.
        put(textRead, middle - cell, middle + cell,
            MulDiv(cell, layout::walk::readBoxInset, layout::walk::text.height));
        put(textAfter, middle + cell, at.right, 0);
    };
    putMarked(layout::walk::text, before, read, after);
    for (Column *column : {&program, &textbook}) {
        // The column rectangles are given relative to the column's left edge, so one set serves
        // both columns.
        const auto inColumn = [column](const layout::Rect &r) {
            return layout::Rect{column->left + r.left, r.top, r.width, r.height};
        };
        p.put(column->heading, inColumn(layout::walk::heading), p.bold);
        putMarked(inColumn(layout::walk::reading::form), column->before, column->read, column->after);
        p.put(column->action, inColumn(layout::walk::action));
        p.put(column->stack, inColumn(layout::walk::stack));
        p.put(column->trees, inColumn(layout::walk::tree::area));
        p.put(column->output, inColumn(layout::walk::output));
    }
    placed = p;
    p.put(note, noteRoom);
    p.put(next, layout::walk::next);
    p.put(position, layout::walk::position);
}

void StepStage::placeNote(const layout::Rect &room)
{
    noteRoom = room;
    // Before the first layOut there is no placement to use; the room is just kept, and layOut puts
    // the note there.
    if (placed.placed)
        placed.put(note, room);
}

void StepStage::setShown(bool shown)
{
    for (HWND control : {before, after, note, next})
        ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
    // The read box is hidden here but not shown here: showText decides that, since with no
    // character it would be an empty bordered box.
    if (!shown)
        ShowWindow(read, SW_HIDE);
    setColumnShown(program, shown);
    setColumnShown(textbook, shown);
}

void StepStage::showText(std::u16string_view shownBefore, std::u16string_view shownRead, std::u16string_view shownAfter)
{
    setWindowText(before, shownBefore);
    setWindowText(read, shownRead);
    ShowWindow(read, shownRead.empty() ? SW_HIDE : SW_SHOWNA);
    setWindowText(after, shownAfter);
}

// Fills one column from a method's step. The heading and the action are not shown or hidden here,
// so setColumnShown must have shown them. With a null method the action's place carries the absent
// text, the other parts are hidden, and the early return leaves the column's earlier contents
// stored but out of sight.
void StepStage::showColumn(Column &column, const WalkMethod *method, std::u16string_view absent, bool readingBack)
{
    const bool shown = method != nullptr;
    const bool trees = shown && method->trees;
    // One flag serves both columns, and the last call sets it, so both columns of a step need the
    // same value; draw passes it on for either stack.
    reading = readingBack;
    ShowWindow(column.stack, shown && !trees ? SW_SHOWNA : SW_HIDE);
    ShowWindow(column.trees, trees ? SW_SHOWNA : SW_HIDE);
    ShowWindow(column.output, shown ? SW_SHOWNA : SW_HIDE);
    setWindowText(column.action, shown ? std::u16string_view(method->row.action) : absent);
    // A column without a form of its own (reading back in the practice,
    // where the form is on the text's row) leaves that row uncovered.
    const bool formShown = shown && readingBack &&
                           !(method->form.before.empty() && method->form.read.empty() && method->form.after.empty());
    ShowWindow(column.before, formShown ? SW_SHOWNA : SW_HIDE);
    ShowWindow(column.after, formShown ? SW_SHOWNA : SW_HIDE);
    // The form's box is hidden by itself when no character is being read, while the form's text on
    // either side stays.
    ShowWindow(column.read, formShown && !method->form.read.empty() ? SW_SHOWNA : SW_HIDE);
    if (!shown)
        return;
    setWindowText(column.before, method->form.before);
    setWindowText(column.read, method->form.read);
    setWindowText(column.after, method->form.after);
    // Stored before the control is invalidated, because painting comes later through draw, which
    // has no method to ask.
    column.shown = method->stack;
    setWindowText(column.stack, method->stack.description);
    InvalidateRect(column.stack, nullptr, TRUE);
    if (trees) {
        // A picture to a screen reader: named by its reading, described by
        // where it differs from the other method's.
        column.treesShown = *method->trees;
        setWindowText(column.trees, method->trees->name);
        setAccessibleDescription(column.trees, method->trees->description);
        InvalidateRect(column.trees, nullptr, TRUE);
    }
    setWindowText(column.output, method->output);
}

void StepStage::setColumnShown(const Column &column, bool shown)
{
    // Showing stops at these two, whose visibility depends on nothing in the step. Whether the
    // stack, trees, output or form belong on screen is for showColumn to decide; hiding covers
    // them all.
    for (HWND part : {column.heading, column.action})
        ShowWindow(part, shown ? SW_SHOWNA : SW_HIDE);
    if (shown)
        return;
    for (HWND part : {column.stack, column.trees, column.output, column.before, column.read, column.after})
        ShowWindow(part, SW_HIDE);
}

bool StepStage::draw(const DRAWITEMSTRUCT &item, HFONT font, UINT dpi) const
{
    // Painting goes by control id and uses what showColumn last stored. False tells the caller
    // that the item is not one of these four and is still to be drawn.
    switch (item.CtlID) {
    case idProgramTrees: drawTrees(item, program.treesShown, font, dpi); return true;
    case idTextbookTrees: drawTrees(item, textbook.treesShown, font, dpi); return true;
    case idProgramStack: drawStack(item, program.shown, reading, font, dpi); return true;
    case idTextbookStack: drawStack(item, textbook.shown, reading, font, dpi); return true;
    default: return false;
    }
}
