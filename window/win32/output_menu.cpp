// TH's context menu: the box's own entries, rebuilt in Chinese (an EDIT
// control's own menu cannot be extended), and the two step tables to copy.

#include "window/win32/main_window.h"

#include "window/captions.h"
#include "window/win32/clipboard.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>
#include <windowsx.h>

LRESULT CALLBACK Form1::outputBoxProcedure(HWND box, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    switch (msg) {
    case WM_CONTEXTMENU: reinterpret_cast<Form1 *>(self)->showOutputMenu(lParam); return 0;
    case WM_NCDESTROY: RemoveWindowSubclass(box, outputBoxProcedure, 0); break;
    }
    return DefSubclassProc(box, msg, wParam, lParam);
}

HMENU Form1::createOutputMenu() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(TH, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
    const bool editable = !(GetWindowLongPtrW(TH, GWL_STYLE) & ES_READONLY);
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(TH));
    const bool converted = !last.converted.empty();
    // As the box's own menu: what the box allows now.
    const struct {
        int id;
        std::u16string_view caption;
        bool enabled;
    } entries[] = {
        {idUndo, captions::undo, editable && SendMessageW(TH, EM_CANUNDO, 0, 0) != 0},
        {0, {}, false},
        {idCut, captions::cut, editable && selection},
        {idCopy, captions::copy, selection},
        {idPaste, captions::paste, editable && IsClipboardFormatAvailable(CF_UNICODETEXT)},
        {idDelete, captions::remove, editable && selection},
        {0, {}, false},
        {idSelectAll, captions::selectAll, length > 0 && !(start == 0 && end == length)},
        {0, {}, false},
        {idCopyProgramSteps, captions::copyProgramSteps, converted},
        {idCopyTextbookSteps, captions::copyTextbookSteps, converted},
        {idWalkSteps, captions::walkSteps, converted},
        // Open with nothing converted too: a new problem starts it.
        {idPractise, captions::practise, true},
        {idQuiz, captions::takeQuiz, true},
    };
    const HMENU menu = CreatePopupMenu();
    for (const auto &entry : entries) {
        if (entry.id == 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const std::u16string caption(entry.caption);
        AppendMenuW(menu, MF_STRING | (entry.enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(entry.id),
                    wide(caption));
    }
    return menu;
}

void Form1::showOutputMenu(LPARAM at)
{
    POINT where{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (at == -1) {
        // From the keyboard (Shift+F10, the menu key): under the box's
        // top-left corner.
        RECT box;
        GetWindowRect(TH, &box);
        where = {box.left, box.bottom};
    }
    const HMENU menu = createOutputMenu();
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, where.x, where.y, 0, hwnd, nullptr);
    DestroyMenu(menu);
}

void Form1::command(int id)
{
    switch (id) {
    case idUndo: SendMessageW(TH, EM_UNDO, 0, 0); break;
    case idCut: SendMessageW(TH, WM_CUT, 0, 0); break;
    case idCopy: SendMessageW(TH, WM_COPY, 0, 0); break;
    case idPaste: SendMessageW(TH, WM_PASTE, 0, 0); break;
    case idDelete: SendMessageW(TH, WM_CLEAR, 0, 0); break;
    case idSelectAll: SendMessageW(TH, EM_SETSEL, 0, -1); break;
    case idCopyProgramSteps: copySteps(StepMethod::Program); break;
    case idCopyTextbookSteps: copySteps(StepMethod::Textbook); break;
    case idWalkSteps: openLearning(LearningTabId::Walk); break;
    case idPractise: openLearning(LearningTabId::Practice); break;
    case idQuiz: openLearning(LearningTabId::Quiz); break;
    }
}

void Form1::copySteps(StepMethod method)
{
    if (last.converted.empty())
        return;
    // A new copy replaces one still waiting for the clipboard, and whatever
    // the last one said.
    if (copyFailureShown)
        showMessage(last.message, last.reason);
    pendingCopy =
        PendingCopy{copyStepTable(last.converted, method, LineEnd::CrLf), GetTickCount64() + copyPatienceMilliseconds};
    tryCopying();
}

void Form1::openLearning(LearningTabId tab)
{
    if (!learning) {
        learning = std::make_unique<LearningWindow>(
            hwnd, instance, *announcer,
            [this] {
                // The foreground too, not only the activation: the keyboard's
                // input goes to the foreground window's thread and focus.
                SetForegroundWindow(hwnd);
                SetActiveWindow(hwnd);
                SetFocus(TH);
            },
            [this](std::u16string_view problem) {
                // As if typed and converted: replacing the selection, unlike
                // WM_SETTEXT, can be undone, and Ctrl+Z in TZ brings the text
                // before back.
                const std::u16string text(problem);
                SendMessageW(TZ, EM_SETSEL, 0, -1);
                SendMessageW(TZ, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide(text)));
                convert();
            });
        tips->keepClearOf(learning->handle());
    }
    SendMessageW(tips->handle(), TTM_POP, 0, 0); // the step tooltip gives way to the learning window
    learning->open(tab, last.converted, dpi);
}

// Clipboard managers, remote desktops and office suites hold the clipboard
// open for a moment after a change: tried again from a timer, so that the
// window keeps answering meanwhile.
void Form1::tryCopying()
{
    KillTimer(hwnd, copyRetryTimer);
    if (!pendingCopy)
        return;
    const ClipboardPut put = putOnClipboard(hwnd, pendingCopy->table.plainText, pendingCopy->table.html);
    if (put == ClipboardPut::Busy && GetTickCount64() < pendingCopy->giveUpAt) {
        SetTimer(hwnd, copyRetryTimer, copyRetryMilliseconds, nullptr);
        return;
    }
    pendingCopy.reset();
    if (put == ClipboardPut::Done)
        return;
    const CopyFailureNotice notice =
        copyFailureNotice(put == ClipboardPut::Busy ? CopyFailure::ClipboardBusy : CopyFailure::ClipboardRefused);
    showMessage(notice.message, notice.reason);
    copyFailureShown = true;
    announcer->announce(notice.announcement);
}
