// One method's column of the walk, read top to bottom: its heading, what
// its step did, its stack (or, at the reading's last step, its trees) and
// its output; reading the form back, the form with the character read
// marked on the text's row above. The practice hides the textbook's.

#include "window/win32/accessible_name.h"
#include "window/win32/step_walk_window.h"
#include "window/win32/wide_text.h"

void StepWalkWindow::showColumn(Column &column, const WalkMethod *method, std::u16string_view absent, bool readingBack)
{
    const bool shown = method != nullptr;
    const bool trees = shown && method->trees;
    // A tree about to be hidden hands the focus to the timeline first.
    if (!trees && GetFocus() == column.trees)
        SetFocus(timeline);
    reading = readingBack;
    ShowWindow(column.stack, shown && !trees ? SW_SHOWNA : SW_HIDE);
    ShowWindow(column.trees, trees ? SW_SHOWNA : SW_HIDE);
    ShowWindow(column.output, shown ? SW_SHOWNA : SW_HIDE);
    setWindowText(column.action, shown ? std::u16string_view(method->row.action) : absent);
    const bool formShown = shown && readingBack;
    ShowWindow(column.before, formShown ? SW_SHOWNA : SW_HIDE);
    ShowWindow(column.after, formShown ? SW_SHOWNA : SW_HIDE);
    ShowWindow(column.read, formShown && !method->form.read.empty() ? SW_SHOWNA : SW_HIDE);
    if (!shown)
        return;
    setWindowText(column.before, method->form.before);
    setWindowText(column.read, method->form.read);
    setWindowText(column.after, method->form.after);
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

void StepWalkWindow::setColumnShown(const Column &column, bool shown)
{
    for (HWND part : {column.heading, column.action})
        ShowWindow(part, shown ? SW_SHOWNA : SW_HIDE);
    if (shown)
        return;
    for (HWND part : {column.stack, column.trees, column.output, column.before, column.read, column.after})
        ShowWindow(part, SW_HIDE);
}
