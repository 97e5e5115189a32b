// Holds the clipboard open for a while, as a clipboard manager, a remote
// desktop's clipboard sharing or an office suite reading a change does:
//   hold_clipboard MILLISECONDS EVENT
// sets the named event once the clipboard is open, then waits, then closes it.

#include <windows.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const DWORD milliseconds = std::strtoul(argv[1], nullptr, 10);
    const HANDLE held = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    if (!held || !OpenClipboard(nullptr))
        return 1;
    SetEvent(held);
    Sleep(milliseconds);
    CloseClipboard();
    CloseHandle(held);
    return 0;
}
