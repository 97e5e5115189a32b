#pragma once

// The Win32 window's tests share this fixture: one window for the whole run,
// driven in-process through its controls' own messages, as the dialog
// manager and a screen reader would drive it, and the helpers that read
// it back. Runs under Wine once at 96 and once at 144 dots per inch
// (EXPECTED_DPI names which). Each behaviour's tests are in the file named
// after it.

#include "tests/engine/test_support.h"
#include "words/explain/copy_failure.h"
#include "words/explain/step_table_copy.h"
#include "words/layout.h"
#include "words/walk/step_walk.h"
#include "words/walk_layout.h"
#include "window/win32/clipboard.h"
#include "window/win32/dpi.h"
#include "window/win32/main_window.h"
#include "window/win32/practice_view.h"
#include "window/win32/quiz_view.h"
#include "window/win32/step_stage.h"
#include "window/win32/step_walk_view.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline UINT expectedDpi()
{
    const char *named = std::getenv("EXPECTED_DPI");
    return named ? static_cast<UINT>(std::atoi(named)) : 96;
}

inline std::u16string textOf(HWND control)
{
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, u'\0');
    const int copied = GetWindowTextW(control, reinterpret_cast<wchar_t *>(text.data()), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

inline void setText(HWND control, const std::u16string &text)
{
    SetWindowTextW(control, reinterpret_cast<const wchar_t *>(text.c_str()));
}

inline void setClipboardText(HWND owner, const std::u16string &text)
{
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<char16_t *>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

inline std::u16string clipboardText(HWND owner)
{
    std::u16string text;
    if (!OpenClipboard(owner))
        return u"(clipboard busy)";
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const char16_t *>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// What a keystroke does once the message loop has handed it to the dialog
// manager, as the program's loop does.
inline bool pressInDialog(HWND form, HWND focus, WPARAM key)
{
    MSG msg{focus, WM_KEYDOWN, key, 0, 0, {}};
    return IsDialogMessageW(form, &msg);
}

// Runs the message loop for a while, as the program's own would, until
// `done` holds or the time is up.
template <class Condition> bool pumpUntil(Condition done, DWORD milliseconds = 3000)
{
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < milliseconds) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
    return done();
}

// What the window is told of High Contrast, in place of the system's
// setting, which Wine cannot turn on.
inline bool highContrastForTest = false;

// The controls whose live region changed, as a screen reader is told, while
// recordLiveRegionChange is hooked.
inline std::vector<HWND> liveRegionChanges;

inline void CALLBACK recordLiveRegionChange(HWINEVENTHOOK, DWORD, HWND changed, LONG, LONG, DWORD, DWORD)
{
    liveRegionChanges.push_back(changed);
}

// An entry of a menu as a person sees it.
struct MenuEntry {
    std::u16string caption;
    bool enabled;
};

inline MenuEntry entryOf(HMENU menu, int id)
{
    wchar_t caption[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(id), caption, 128, MF_BYCOMMAND);
    const UINT state = GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
    return {reinterpret_cast<const char16_t *>(caption), !(state & (MF_GRAYED | MF_DISABLED))};
}

// The messages as the form shows them.
inline const std::u16string error = u"输入错误！！";
inline const std::u16string stackFull = u"栈已满！！";

// The client area as the window paints it, pixel by pixel.
class PaintedClient {
public:
    explicit PaintedClient(HWND window)
    {
        RECT client;
        GetClientRect(window, &client);
        width = client.right;
        height = client.bottom;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void *bits = nullptr;
        const HDC dc = CreateCompatibleDC(nullptr);
        const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ previous = SelectObject(dc, bitmap);
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        GdiFlush();
        const auto *pixels = static_cast<const std::uint32_t *>(bits);
        rgb.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }

    COLORREF at(int x, int y) const
    {
        const std::uint32_t p =
            rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

    // How many pixels of the rectangle are not of the colour.
    int otherThan(COLORREF colour, const RECT &r) const
    {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                count += at(x, y) != colour;
        return count;
    }

    bool operator==(const PaintedClient &) const = default;

    int width = 0;
    int height = 0;

private:
    std::vector<std::uint32_t> rgb;
};

// One window for the whole run: under Wine without a window manager, each
// window hidden or destroyed costs two seconds of waiting.
class Win32Window : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (shared)
            return;
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
        shared = new Form1(GetModuleHandleW(nullptr), [] { return highContrastForTest; });
        shared->show(SW_SHOWNORMAL);
    }

    void SetUp() override
    {
        window = shared;
        form = window->handle();
        ASSERT_TRUE(form);
        TZ = GetDlgItem(form, Form1::idTZ);
        TH = GetDlgItem(form, Form1::idTH);
        Crun = GetDlgItem(form, Form1::idCrun);
        message = GetDlgItem(form, Form1::idMessage);
        ASSERT_TRUE(TZ && TH && Crun && message);
        // Every test starts from a fresh window's state.
        SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(expectedDpi(), expectedDpi()),
                     reinterpret_cast<LPARAM>(&startingPlace()));
        convert(u"");
        SetFocus(TZ);
    }

    static const RECT &startingPlace()
    {
        static RECT place = [] {
            RECT r;
            GetWindowRect(shared->handle(), &r);
            return r;
        }();
        return place;
    }

    void type(const std::u16string &input)
    {
        SendMessageW(TZ, EM_SETSEL, 0, -1);
        SendMessageW(TZ, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(input.c_str()));
    }

    void click() { SendMessageW(Crun, BM_CLICK, 0, 0); }

    void convert(const std::u16string &input)
    {
        type(input);
        click();
    }

    std::u16string tipText(HWND control)
    {
        std::vector<wchar_t> buffer(80000);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.hwnd = form;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = buffer.data();
        SendMessageW(window->tooltipHandle(), TTM_GETTEXTW, buffer.size(), reinterpret_cast<LPARAM>(&tool));
        return reinterpret_cast<const char16_t *>(buffer.data());
    }

    RECT placeOf(HWND control)
    {
        RECT r;
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT *>(&r), 2);
        return r;
    }

    static inline Form1 *shared = nullptr;
    Form1 *window = nullptr;
    HWND form = nullptr;
    HWND TZ = nullptr;
    HWND TH = nullptr;
    HWND Crun = nullptr;
    HWND message = nullptr;
};

// The walk, opened from TH's menu and driven through its controls' own
// messages and the keys the message loop hands it first.
class Win32Walk : public Win32Window {
protected:
    LearningWindow *open(const std::u16string &input)
    {
        convert(input);
        SendMessageW(form, WM_COMMAND, Form1::idWalkSteps, 0);
        return window->learningWindow();
    }

    bool press(LearningWindow *walk, HWND focus, WPARAM key)
    {
        const MSG msg{focus ? focus : walk->handle(), WM_KEYDOWN, key, 0, 0, {}};
        return window->translateWalkKey(msg);
    }

    // A control of the walk by its id, where it stands in a group too.
    HWND part(LearningWindow *walk, int id)
    {
        struct Search {
            int id;
            HWND found;
        } search{id, nullptr};
        EnumChildWindows(
            walk->handle(),
            [](HWND child, LPARAM data) {
                auto *s = reinterpret_cast<Search *>(data);
                if (GetDlgCtrlID(child) != s->id)
                    return TRUE;
                s->found = child;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // Every control shown with a text lies inside the walk, clear of every
    // other.
    void expectControlsApart(LearningWindow *walk)
    {
        RECT client;
        GetClientRect(walk->handle(), &client);
        std::vector<RECT> places;
        for (HWND control = GetWindow(walk->handle(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            if (!IsWindowVisible(control) || textOf(control).empty())
                continue;
            RECT r;
            GetWindowRect(control, &r);
            MapWindowPoints(nullptr, walk->handle(), reinterpret_cast<POINT *>(&r), 2);
            RECT inside;
            EXPECT_TRUE(IntersectRect(&inside, &r, &client) && EqualRect(&inside, &r)) << GetDlgCtrlID(control);
            for (const RECT &other : places) {
                RECT overlap;
                EXPECT_FALSE(IntersectRect(&overlap, &r, &other)) << GetDlgCtrlID(control);
            }
            places.push_back(r);
        }
    }

    void TearDown() override
    {
        LearningWindow *walk = window->learningWindow();
        if (!walk)
            return;
        // A set left under way would be resumed by the next test, its
        // waiting question keeping the window: skipped to its end.
        const QuizSession &quiz = walk->quiz().session();
        if (quiz.started() && !quiz.shown().finished)
            SendMessageW(form, WM_COMMAND, Form1::idQuiz, 0);
        for (std::size_t i = 0; i < 2 * quizSetSize && quiz.started() && !quiz.shown().finished; ++i)
            press(walk, GetFocus(), VK_RIGHT);
        walk->close(false);
    }
};
