// TH's context menu and its commands: the copies of the step tables, and
// the learning window that its entries open.

#include "window/win32/main_window.h"

#include "words/announcement.h"
#include "window/win32/dpi.h"
#include "window/win32/output_menu.h"
#include "window/win32/resource_ids.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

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
    return makeOutputMenu(TH, !last.converted.empty());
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
    StepTableCopy table = copyStepTable(last.converted, method, LineEnd::CrLf);
    copying.start(hwnd, std::move(table.plainText), std::move(table.html));
}

// A copy given up says so in message until the next copy or conversion.
void Form1::copyFailed(ClipboardPut put)
{
    const CopyFailureNotice notice =
        copyFailureNotice(put == ClipboardPut::Busy ? CopyFailure::ClipboardBusy : CopyFailure::ClipboardRefused);
    showMessage(notice.message, notice.reason);
    copyFailureShown = true;
    announcer->announce(notice.announcement);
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
                // before back. Then the caret goes to the start, so that
                // the box shows the text from its first character.
                const std::u16string text(problem);
                SendMessageW(TZ, EM_SETSEL, 0, -1);
                SendMessageW(TZ, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide(text)));
                SendMessageW(TZ, EM_SETSEL, 0, 0);
                SendMessageW(TZ, EM_SCROLLCARET, 0, 0);
                convert();
            },
            [this](bool veiled) {
                if (veiled != outputVeiled) {
                    outputVeiled = veiled;
                    showOutput();
                }
            });
        tips->keepClearOf(learning->handle());
    }
    SendMessageW(tips->handle(), TTM_POP, 0, 0); // the step tooltip gives way to the learning window
    learning->open(tab, last.converted, dpi);
}
