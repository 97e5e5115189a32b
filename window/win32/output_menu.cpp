// TH's context menu: the box's own entries, rebuilt in Chinese (an EDIT
// control's own menu cannot be extended), the two step tables to copy and
// the learning window's three tabs.

#include "window/win32/output_menu.h"

#include "words/captions.h"
#include "window/win32/main_window.h"
#include "window/win32/wide_text.h"

#include <string>

HMENU makeOutputMenu(HWND TH, bool converted)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(TH, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
    const bool editable = !(GetWindowLongPtrW(TH, GWL_STYLE) & ES_READONLY);
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(TH));
    // As the box's own menu: what the box allows now.
    const struct {
        int id;
        std::u16string_view caption;
        bool enabled;
    } entries[] = {
        {Form1::idUndo, captions::undo, editable && SendMessageW(TH, EM_CANUNDO, 0, 0) != 0},
        {0, {}, false},
        {Form1::idCut, captions::cut, editable && selection},
        {Form1::idCopy, captions::copy, selection},
        {Form1::idPaste, captions::paste, editable && IsClipboardFormatAvailable(CF_UNICODETEXT)},
        {Form1::idDelete, captions::remove, editable && selection},
        {0, {}, false},
        {Form1::idSelectAll, captions::selectAll, length > 0 && !(start == 0 && end == length)},
        {0, {}, false},
        {Form1::idCopyProgramSteps, captions::copyProgramSteps, converted},
        {Form1::idCopyTextbookSteps, captions::copyTextbookSteps, converted},
        {Form1::idWalkSteps, captions::walkSteps, converted},
        // Open with nothing converted too: a new problem starts it.
        {Form1::idPractise, captions::practise, true},
        {Form1::idQuiz, captions::takeQuiz, true},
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
