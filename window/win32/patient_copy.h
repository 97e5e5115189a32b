#pragma once

// A copy that waits out another program's hold on the clipboard. Clipboard
// managers, remote desktops and office suites hold it open for a moment
// after a change: the copy is tried again from a timer of its window's, so
// that the window keeps answering meanwhile, and given up after a second.

#include "window/win32/clipboard.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

class PatientCopy {
public:
    static constexpr UINT retryMilliseconds = 50;
    static constexpr ULONGLONG patienceMilliseconds = 1000;

    // Retrying on its window's timer `timer`; `failed` hears of a copy
    // given up, with what the clipboard last answered, and `copied`, where
    // given, of one made.
    PatientCopy(UINT_PTR timer, std::function<void(ClipboardPut)> failed, std::function<void()> copied = {});

    // What a copy puts on the clipboard, tried as often as it answers Busy.
    using Put = std::function<ClipboardPut(HWND)>;

    // A copy for `window`, which replaces one still waiting: a table's
    // text and HTML, or anything else `put` puts there.
    void start(HWND window, std::u16string plainText, std::string html);
    void start(HWND window, Put put);
    // The window's WM_TIMER; whether it was the copy's.
    bool timer(UINT_PTR id);

private:
    void tryNow();

    struct Pending {
        Put put;
        ULONGLONG giveUpAt;
    };
    HWND window = nullptr;
    UINT_PTR timerId;
    std::function<void(ClipboardPut)> failed;
    std::function<void()> copied;
    std::optional<Pending> pending;
};
