// The Win32 window, driven in-process through its controls' own messages,
// as the dialog manager and a screen reader would drive it. Runs under Wine
// once at 96 and once at 144 dots per inch (EXPECTED_DPI names which).

#include "tests/engine/test_support.h"
#include "window/copy_failure.h"
#include "window/layout.h"
#include "window/step_table_copy.h"
#include "window/step_walk.h"
#include "window/walk_layout.h"
#include "window/win32/clipboard.h"
#include "window/win32/dpi.h"
#include "window/win32/main_window.h"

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

namespace {

// Without the variable the run counts as one at 96 dots per inch. SetUp() puts the window at this
// resolution before each test, so expected sizes have to be worked out from the same value.
UINT expectedDpi()
{
    const char *named = std::getenv("EXPECTED_DPI");
    return named ? static_cast<UINT>(std::atoi(named)) : 96;
}

std::u16string textOf(HWND control)
{
    // One unit more than the reported length, because GetWindowTextW also writes a terminating
    // null. The string is then cut to the count really copied, which drops that null and yields an
    // empty string for an empty control.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, u'\0');
    const int copied = GetWindowTextW(control, reinterpret_cast<wchar_t *>(text.data()), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void setText(HWND control, const std::u16string &text)
{
    // This sends WM_SETTEXT, which replaces the text whatever the box's typing limit is. type()
    // goes through the selection instead, as an edit that can be undone.
    SetWindowTextW(control, reinterpret_cast<const wchar_t *>(text.c_str()));
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves this function but not the
// calling test, which goes on with the old clipboard.
void setClipboardText(HWND owner, const std::u16string &text)
{
    ASSERT_TRUE(OpenClipboard(owner));
    // Emptying the clipboard makes `owner` its owner, and it has to happen before
    // SetClipboardData.
    EmptyClipboard();
    // The clipboard wants movable memory, here with room for the terminating null. Once
    // SetClipboardData has taken the handle it belongs to the system, so it is unlocked first and
    // not freed here.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<char16_t *>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// A clipboard that can't be opened gives a marker text rather than a failure, so that a test can
// expect it or poll until it goes away. A clipboard without Unicode text gives an empty string.
// The text is copied while the data is locked, because the handle stays the clipboard's.
std::u16string clipboardText(HWND owner)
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
bool pressInDialog(HWND form, HWND focus, WPARAM key)
{
    // The message is built by hand and never queued, so the outcome is there on return. `focus` is
    // the window the key is addressed to, and the result says whether the dialog manager took the
    // key.
    MSG msg{focus, WM_KEYDOWN, key, 0, 0, {}};
    return IsDialogMessageW(form, &msg);
}

// Runs the message loop for a while, as the program's own would, until
// `done` holds or the time is up.
template <class Condition> bool pumpUntil(Condition done, DWORD milliseconds = 3000)
{
    const DWORD start = GetTickCount();
    // The condition is tested before the first wait, so one that already holds costs no time. The
    // unsigned subtraction stays right when the tick count wraps round. Timers and out-of-context
    // event hooks are served by the inner loop, so a test waiting for them has to come through
    // here.
    while (!done() && GetTickCount() - start < milliseconds) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
    // Asked once more, so a condition met by the last round of messages still counts. With a
    // condition that is constantly false, the function simply pumps for the given time.
    return done();
}

// What the window is told of High Contrast, in place of the system's
// setting, which Wine cannot turn on.
bool highContrastForTest = false;

// The client area as the window paints it, pixel by pixel.
class PaintedClient {
public:
    // The window is asked to draw itself into a bitmap in memory, so what covers it on the screen
    // makes no difference. The pixels are copied out, and the object outlives the GDI handles it
    // was made with.
    explicit PaintedClient(HWND window)
    {
        RECT client;
        GetClientRect(window, &client);
        width = client.right;
        height = client.bottom;
        BITMAPINFO info{};
        // The negative height makes the bitmap top-down, so row y starts at y * width. At 32 bits
        // a pixel the rows need no padding, which lets the whole picture be copied as one run.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void *bits = nullptr;
        const HDC dc = CreateCompatibleDC(nullptr);
        const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ previous = SelectObject(dc, bitmap);
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        // GDI may batch its drawing. It has to be flushed before the bits are read directly, or
        // the last strokes could be absent.
        GdiFlush();
        const auto *pixels = static_cast<const std::uint32_t *>(bits);
        // The copy must come before DeleteObject, which frees the memory `bits` points to. The
        // bitmap is also taken out of the DC before it is deleted.
        rgb.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }

    // The coordinates are not checked: x must be below width and y below height, both from zero.
    COLORREF at(int x, int y) const
    {
        const std::uint32_t p =
            rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        // A bitmap pixel keeps red in its third byte, a COLORREF in its lowest, so the channels
        // are taken apart and put together again. Pixel 0x00FF0000 becomes RGB(255, 0, 0), which
        // is 0x000000FF.
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

    // How many pixels of the rectangle are not of the colour.
    int otherThan(COLORREF colour, const RECT &r) const
    {
        // The right and bottom edges are not counted, as usual for a RECT. A rectangle that is
        // empty or turned inside out gives 0, so a check for zero pixels means something only if
        // the rectangle has an area.
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                count += at(x, y) != colour;
        return count;
    }

    // Equal means the same size and the same value in every pixel, including the high byte that
    // at() leaves out.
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
    // googletest calls this once for each fixture class, and the derived fixtures inherit it.
    // `shared` is one variable for them all, so the second and later calls return at once and use
    // the same window.
    static void SetUpTestSuite()
    {
        if (shared)
            return;
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
        // The form gets a function, not a value: each call reads highContrastForTest afresh.
        // Changing the variable does nothing by itself; a test must then send the form a settings
        // message, as the high-contrast test does.
        shared = new Form1(GetModuleHandleW(nullptr), [] { return highContrastForTest; });
        shared->show(SW_SHOWNORMAL);
    }

    // Since the window is shared, this undoes what the last test left behind: size and resolution
    // through WM_DPICHANGED, texts and messages by converting an empty box, then the focus. The
    // handles are looked up again for each test object.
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
        // An empty conversion clears output, message and tooltips, and closes a walk left open.
        convert(u"");
        SetFocus(TZ);
    }

    // The place is read at the first call, which the first SetUp() makes before any test has
    // touched the window. Later calls return that same rectangle, however the window has been
    // moved since.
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
        // The range 0 to -1 selects the whole text, so the new input replaces the old. TRUE in the
        // next message makes the replacement undoable, which the undo tests need.
        SendMessageW(TZ, EM_SETSEL, 0, -1);
        SendMessageW(TZ, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(input.c_str()));
    }

    // The button notifies the form while BM_CLICK is being handled, so the conversion is done when
    // this returns and the controls can be read straight away.
    void click() { SendMessageW(Crun, BM_CLICK, 0, 0); }

    void convert(const std::u16string &input)
    {
        type(input);
        click();
    }

    // The tooltip control knows each tool by the pair of owner window and id, and here the id is
    // the control's own handle. The buffer starts as zeros, so a tool without text reads as an
    // empty string. Its size goes along in wParam, and a longer text would be cut.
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
        // Two points are mapped, the rectangle's two corners. The result is relative to Form1 even
        // for a control of the walk, so such places may be compared with each other but not with
        // the walk's client area.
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

// The same cases as the Linux window's.
struct ConversionCase {
    const char *behaviour;
    std::u16string input;
    std::u16string output;
    std::u16string message;
    // An invalid character empties the input; success, a full stack and an overlong text leave it
    // as it was. When a full stack follows an invalid character, the input is emptied too.
    std::u16string inputAfter;
};

// googletest finds this by its name and prints a failing row with it, so the UTF-16 input appears
// as readable text.
void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.input) << "]";
}

const std::u16string error = u"输入错误！！";
const std::u16string stackFull = u"栈已满！！";

// In these rows an invalid character drops the output so far but not the stacked operators. For
// a*（b+c, the a is dropped at the bracket, b is output, + pops *, then c and + follow: b*c+. Both
// stack-full rows bring 21 operators: + and twenty brackets in one, twenty-one brackets in the
// other.
const std::vector<ConversionCase> conversions = {
    {"empty input leaves everything empty", u"", u"", u"", u""},
    {"valid input keeps the input", u"a+b*c", u"abc*+", u"", u"a+b*c"},
    {"parentheses", u"(a+b)*c", u"ab+c*", u"", u"(a+b)*c"},
    {"spaces are invalid and empty the input", u"a + b", u"b+", error, u""},
    {"a lone invalid character", u"$", u"", error, u""},
    {"Chinese text is invalid", u"甲+乙", u"+", error, u""},
    {"stack full shows the output so far", u"ab+" + std::u16string(20, u'(') + u"c", u"ab", stackFull,
     u"ab+" + std::u16string(20, u'(') + u"c"},
    {"stack full after an invalid character still says stack full", u"a b" + std::u16string(21, u'('), u"b", stackFull,
     u""},
    {"lone high surrogate", std::u16string{u'a', u'+', char16_t(0xD800), u'b'}, u"b+", error, u""},
    {"lone low surrogate", std::u16string{char16_t(0xDC00), u'a', u'*', u'b'}, u"ab*", error, u""},
    {"bidirectional override", u"a+\u202Eb\u202C", u"+", error, u""},
    {"emoji, two units", u"a+\U0001F600b", u"b+", error, u""},
    {"full-width between valid parts", u"a*（b+c", u"b*c+", error, u""},
    {"tab", u"a\t+b", u"b+", error, u""},
    {"line break", u"a-b\r\nc*d", u"cd*-", error, u""},
    {"a text longer than the box takes", std::u16string(40000, u'x'), u"", u"输入过长！！",
     std::u16string(40000, u'x')},
};

class Win32Conversion : public Win32Window, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Win32Conversion, ShowsTheOutcomeInTheControls)
{
    const ConversionCase &c = GetParam();
    // WM_SETTEXT, as another program may set it: it passes the box's limit.
    setText(TZ, c.input);
    // The row of 40000 characters depends on the text having been set past the box's limit; typed
    // or pasted it would be cut to 32767.
    click();
    EXPECT_EQ(textOf(TH), c.output);
    EXPECT_EQ(textOf(message), c.message);
    EXPECT_EQ(textOf(TZ), c.inputAfter);
}

// googletest wants each name in a suite to be unique, so every row needs a behaviour text of its
// own.
INSTANTIATE_TEST_SUITE_P(Table, Win32Conversion, ::testing::ValuesIn(conversions),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST_F(Win32Window, RepeatedClicksDoNotAccumulateAndAClickAfterAnErrorRemovesTheMessage)
{
    convert(u"a*(b+c)");
    // The valid input is still in the box, so each further click converts it again. Were the
    // output appended, it would read abc+*abc+* after the second click.
    click();
    click();
    EXPECT_EQ(textOf(TH), u"abc+*");

    convert(u"a.b");
    EXPECT_EQ(textOf(message), error);
    click(); // the box is empty now
    EXPECT_EQ(textOf(message), u"");
    EXPECT_EQ(textOf(TH), u"");
}

TEST_F(Win32Window, UndoBringsBackTheEmptiedInput)
{
    // The spaces make the conversion empty the box. That emptying has to go through the edit
    // control's undo buffer: WM_SETTEXT would reset the buffer, and EM_UNDO would have nothing to
    // bring back.
    convert(u"a + b");
    EXPECT_EQ(textOf(TZ), u"");
    SendMessageW(TZ, EM_UNDO, 0, 0); // what Ctrl+Z sends
    EXPECT_EQ(textOf(TZ), u"a + b");
}

// Shared by the tests that hook live regions. Each clears it just before the actions it counts,
// since earlier events may still be in it.
std::vector<HWND> liveRegionChanges;

// Windows takes a plain function here, without room for a test object, which is why the result
// goes into a variable outside the fixture. Being out of context, the hook calls it on the thread
// that set it, while that thread pumps messages.
void CALLBACK recordLiveRegionChange(HWINEVENTHOOK, DWORD, HWND changed, LONG, LONG, DWORD, DWORD)
{
    liveRegionChanges.push_back(changed);
}

// Where the system raises no UI Automation notification (Windows before 10
// 1709, and Wine), the message label is the live region that tells a screen
// reader of each outcome, the same one twice included, and of an undo.
TEST_F(Win32Window, AScreenReaderIsToldOfEveryOutcomeAndUndo)
{
    if (window->announcements().raisesNotifications())
        GTEST_SKIP() << "this system raises UI Automation notifications, which only a UI Automation client hears";
    constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
    // The same event as lower and upper bound narrows the hook to live-region changes, and the
    // process id keeps other programs' events out.
    const HWINEVENTHOOK hook = SetWinEventHook(liveRegionChanged, liveRegionChanged, nullptr, recordLiveRegionChange,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    liveRegionChanges.clear();
    // The same failing input twice: the message text doesn't change the second time, yet the
    // outcome must be announced again. With the two undos below, that makes the four events
    // expected.
    convert(u"a b");
    convert(u"a b");
    SendMessageW(TZ, WM_CHAR, 0x1A, 0); // Ctrl+Z as the box receives it
    EXPECT_EQ(textOf(TZ), u"a b");
    SendMessageW(TZ, EM_UNDO, 0, 0); // back before the typing: the box is empty again
    pumpUntil([] { return liveRegionChanges.size() >= 4; });
    UnhookWinEvent(hook);
    // The whole list is compared, so an event from another control would fail the test as surely
    // as a lost one.
    EXPECT_EQ(liveRegionChanges, std::vector<HWND>(4, message));
}

TEST_F(Win32Window, EnterConvertsThroughTheDefaultButtonAndEscDoesNothing)
{
    // The dialog manager asks the form this question to learn which button Enter presses. The low
    // word is the button's id; the high word must say that there is one.
    EXPECT_EQ(LOWORD(SendMessageW(form, DM_GETDEFID, 0, 0)), Form1::idCrun);
    EXPECT_EQ(HIWORD(SendMessageW(form, DM_GETDEFID, 0, 0)), DC_HASDEFID);
    type(u"a-b+c");
    EXPECT_TRUE(pressInDialog(form, TZ, VK_RETURN));
    // Operators of equal rank are stacked, not popped: + goes on top of -, and at the end + leaves
    // before -, which gives abc+-.
    EXPECT_EQ(textOf(TH), u"abc+-");

    // For Esc the dialog manager sends the form the IDCANCEL command. The form has to survive it
    // with both texts untouched.
    EXPECT_TRUE(pressInDialog(form, TZ, VK_ESCAPE));
    EXPECT_TRUE(IsWindow(form));
    EXPECT_EQ(textOf(TH), u"abc+-");
    EXPECT_EQ(textOf(TZ), u"a-b+c");
}

TEST_F(Win32Window, StartsWithFocusInTheInputTabsInOrderAndGetsItBackOnActivation)
{
    EXPECT_EQ(GetFocus(), TZ);
    // FALSE asks for the next control, not the previous one. The message is passed over for want
    // of WS_TABSTOP, so the round closes from Crun to TZ.
    EXPECT_EQ(GetNextDlgTabItem(form, TZ, FALSE), TH);
    EXPECT_EQ(GetNextDlgTabItem(form, TH, FALSE), Crun);
    EXPECT_EQ(GetNextDlgTabItem(form, Crun, FALSE), TZ);
    EXPECT_FALSE(GetWindowLongPtrW(message, GWL_STYLE) & WS_TABSTOP);
    // Created in tab order.
    EXPECT_EQ(GetWindow(TZ, GW_HWNDNEXT), TH);
    EXPECT_EQ(GetWindow(TH, GW_HWNDNEXT), Crun);
    EXPECT_EQ(GetWindow(Crun, GW_HWNDNEXT), message);
    // The dialog manager uses these two ids for Enter and Esc, so a control bearing one of them
    // would be mistaken for that command.
    for (int id : {Form1::idTZ, Form1::idTH, Form1::idCrun, Form1::idMessage})
        EXPECT_TRUE(id != IDOK && id != IDCANCEL);

    SetFocus(TH);
    // Going inactive is the moment the form can note where the focus is, so TH must have it before
    // this message. Taking the focus away afterwards makes sure that the activation, not chance,
    // puts it back.
    SendMessageW(form, WM_ACTIVATE, WA_INACTIVE, 0);
    SetFocus(nullptr);
    SendMessageW(form, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), TH);
}

TEST_F(Win32Window, OutputIsReadOnlyButSelectableAndCopyable)
{
    convert(u"a+b");
    EXPECT_TRUE(GetWindowLongPtrW(TH, GWL_STYLE) & ES_READONLY);
    // A typed character must leave a read-only box alone. Selecting and copying work on it all the
    // same, as the rest shows.
    SendMessageW(TH, WM_CHAR, u'z', 0);
    EXPECT_EQ(textOf(TH), u"ab+");
    SendMessageW(TH, EM_SETSEL, 0, -1);
    SendMessageW(TH, WM_COPY, 0, 0);
    EXPECT_EQ(clipboardText(form), u"ab+");
}

TEST_F(Win32Window, TheInputBoxTakesWhatAConversionAccepts)
{
    EXPECT_EQ(SendMessageW(TZ, EM_GETLIMITTEXT, 0, 0), 32767);
    // A paste stops at the limit, and at a line break: the box is one line.
    setClipboardText(form, std::u16string(40000, u'7'));
    // Pasting obeys the limit that WM_SETTEXT passes by: of 40000 characters the first 32767 stay.
    // The conversion then has to take exactly that many without a message.
    SendMessageW(TZ, WM_PASTE, 0, 0);
    EXPECT_EQ(GetWindowTextLengthW(TZ), 32767);
    click();
    EXPECT_EQ(textOf(TH), std::u16string(32767, u'7'));
    EXPECT_EQ(textOf(message), u"");
}

struct PasteCase {
    const char *behaviour;
    std::u16string pasted;
    std::u16string kept; // what the box lets through
};

void PrintTo(const PasteCase &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.pasted) << "]";
}

class Win32Paste : public Win32Window, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Win32Paste, KeepsWhatTheBoxLetsThroughAndConvertsIt)
{
    const PasteCase &c = GetParam();
    setClipboardText(form, c.pasted);
    SendMessageW(TZ, WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(TZ), c.kept);
    click();
    // The expected outcome comes from calling the conversion directly on the kept text. A row
    // therefore states what the box lets through and need not repeat what the converter makes of
    // it.
    const ConvertOutcome expected = convertAction(c.kept);
    EXPECT_EQ(textOf(TH), expected.output);
    EXPECT_EQ(textOf(message), expected.message);
}

INSTANTIATE_TEST_SUITE_P(Table, Win32Paste,
                         ::testing::ValuesIn(std::vector<PasteCase>{
                             {"lone surrogate kept unit for unit", std::u16string{u'a', u'+', char16_t(0xD800), u'b'},
                              std::u16string{u'a', u'+', char16_t(0xD800), u'b'}},
                             {"bidirectional marks kept", u"a+\u202Eb\u202C", u"a+\u202Eb\u202C"},
                             {"emoji kept", u"a+\U0001F600b", u"a+\U0001F600b"},
                             {"stops at a line break", u"a+b\r\nc", u"a+b"},
                         }),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST_F(Win32Window, TooltipsCarryThePlainTextExplanations)
{
    convert(u"(a+b)*c");
    // The same conversion without a window. Comparing with it shows that the tooltip carries the
    // explanation unchanged; the two searches below pin down wording that a change on both sides
    // would hide.
    const ConvertOutcome expected = convertAction(u"(a+b)*c");
    const std::u16string steps = tipText(TH);
    EXPECT_EQ(steps, expected.steps.plainText);
    EXPECT_NE(steps.find(u"步骤 5：读入 )"), std::u16string::npos);
    EXPECT_NE(steps.find(u"结果：相同，每一步的输出和运算符栈都一样"), std::u16string::npos);
    EXPECT_EQ(tipText(message), u"");

    convert(u"a b");
    // Positions count from 1, so the space in "a b" is character 2. It is named in words because a
    // space between quotation marks could hardly be seen.
    EXPECT_EQ(tipText(message), u"第 2 个字符“空格”不是字母、数字或运算符");
    // "&" and tabs survive: the tooltip takes no prefixes.
    EXPECT_TRUE(GetWindowLongPtrW(window->tooltipHandle(), GWL_STYLE) & TTS_NOPREFIX);
    convert(u"a&b");
    EXPECT_EQ(tipText(message), u"第 2 个字符“&”不是字母、数字或运算符");

    convert(u"");
    EXPECT_EQ(tipText(TH), u"");
    EXPECT_EQ(tipText(message), u"");
}

TEST_F(Win32Window, TheShownStepTooltipIsSizedForItsTable)
{
    convert(u"a+(b)*c-d");
    const HWND tip = window->tooltipHandle();
    RECT th;
    GetWindowRect(TH, &th);
    // The pointer comes to rest on TH.
    const POINT centre{(th.left + th.right) / 2, (th.top + th.bottom) / 2};
    // The real pointer is moved as well as the message sent, since the tooltip control looks at
    // where the pointer rests. The tooltip appears after a delay run by a timer, so the messages
    // have to be pumped until it is visible.
    SetCursorPos(centre.x, centre.y);
    POINT inTH = centre;
    ScreenToClient(TH, &inTH);
    SendMessageW(TH, WM_MOUSEMOVE, 0, MAKELPARAM(inTH.x, inTH.y));
    ASSERT_TRUE(pumpUntil([tip] { return IsWindowVisible(tip) != FALSE; }));
    RECT shown;
    GetWindowRect(tip, &shown);
    // Eleven rows of the table and five lines below: far taller than one
    // line of plain text, and no wider than the screen.
    const int lineHeight = scaled(12, expectedDpi());
    // Eleven rows and five lines make sixteen, so a floor of fifteen line heights leaves a little
    // room for differing fonts while still ruling out a tooltip sized for a line or two.
    EXPECT_GT(shown.bottom - shown.top, 15 * lineHeight);
    EXPECT_LE(shown.right - shown.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    // WM_GETTEXT on the shown tooltip is what screen readers read.
    wchar_t text[1024] = {};
    GetWindowTextW(tip, text, 1024);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t *>(text)).substr(0, 20),
              convertAction(u"a+(b)*c-d").steps.plainText.substr(0, 20));
    // Hides the tooltip again, so that it isn't left standing over the shared window in the next
    // test.
    SendMessageW(tip, TTM_POP, 0, 0);
}

std::string clipboardHtml(HWND owner)
{
    std::string html;
    if (!OpenClipboard(owner))
        return "(clipboard busy)";
    // Registering a name that exists returns its existing number, so this finds the data under
    // whatever number the program got for it. The content is read as bytes up to the first null,
    // not as UTF-16.
    if (const HANDLE data = GetClipboardData(RegisterClipboardFormatW(L"HTML Format"))) {
        html = static_cast<const char *>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return html;
}

struct MenuEntry {
    std::u16string caption;
    bool enabled;
};

// An id the menu lacks gives an empty caption and counts as disabled: GetMenuState then returns
// all bits set, which includes the grey and disabled flags.
MenuEntry entryOf(HMENU menu, int id)
{
    wchar_t caption[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(id), caption, 128, MF_BYCOMMAND);
    const UINT state = GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
    return {reinterpret_cast<const char16_t *>(caption), !(state & (MF_GRAYED | MF_DISABLED))};
}

TEST_F(Win32Window, OutputMenuHasTheBoxsEntriesInChineseAsTheBoxAllowsThem)
{
    convert(u"a+b");
    // One character of three is selected, so there is something to copy and still something more
    // to select. Undo, cut, paste and delete are disabled because TH is read-only.
    SendMessageW(TH, EM_SETSEL, 0, 1);
    const HMENU menu = window->createOutputMenu();
    const struct {
        int id;
        std::u16string caption;
        bool enabled;
    } expected[] = {
        {Form1::idUndo, u"撤销(&U)", false},
        {Form1::idCut, u"剪切(&T)", false},
        {Form1::idCopy, u"复制(&C)", true},
        {Form1::idPaste, u"粘贴(&P)", false},
        {Form1::idDelete, u"删除(&D)", false},
        {Form1::idSelectAll, u"全选(&A)", true},
        {Form1::idCopyProgramSteps, u"复制步骤表（本程序）(&B)", true},
        {Form1::idCopyTextbookSteps, u"复制步骤表（教科书算法）(&J)", true},
    };
    for (const auto &e : expected) {
        const MenuEntry actual = entryOf(menu, e.id);
        EXPECT_EQ(actual.caption, e.caption);
        EXPECT_EQ(actual.enabled, e.enabled) << toUtf8ForDisplay(e.caption);
    }
    DestroyMenu(menu);

    // Everything selected: nothing more to select, and no selection, no copy.
    SendMessageW(TH, EM_SETSEL, 0, -1);
    // A menu shows the state at the time it was created, so each change of the selection needs a
    // new one. The test owns every menu it creates and destroys it.
    HMENU again = window->createOutputMenu();
    EXPECT_FALSE(entryOf(again, Form1::idSelectAll).enabled);
    DestroyMenu(again);
    SendMessageW(TH, EM_SETSEL, 0, 0);
    again = window->createOutputMenu();
    EXPECT_FALSE(entryOf(again, Form1::idCopy).enabled);
    DestroyMenu(again);

    // The menu's commands act on TH.
    SendMessageW(form, WM_COMMAND, Form1::idSelectAll, 0);
    SendMessageW(form, WM_COMMAND, Form1::idCopy, 0);
    EXPECT_EQ(clipboardText(form), u"ab+");
}

TEST_F(Win32Window, OutputMenuOffersNothingToCopyWithoutAConversion)
{
    // True if both copy commands are enabled. The callers below expect the two to go together, off
    // without a conversion and on with one.
    const auto copyEnabled = [this] {
        const HMENU menu = window->createOutputMenu();
        const bool enabled =
            entryOf(menu, Form1::idCopyProgramSteps).enabled && entryOf(menu, Form1::idCopyTextbookSteps).enabled;
        DestroyMenu(menu);
        return enabled;
    };
    EXPECT_FALSE(copyEnabled()); // after converting the empty box, as at start
    // An invalid character still counts as a conversion: it has steps to copy although it ends in
    // an error message.
    convert(u"a$b");
    EXPECT_TRUE(copyEnabled());
    click(); // the box was emptied
    EXPECT_FALSE(copyEnabled());
}

struct CopyCase {
    const char *behaviour;
    int command;
    // Whole lines, searched for with a line break on either side. The table's very first line
    // can't be given here, and an empty string asks for a blank line.
    std::vector<std::u16string> lines;
    std::vector<std::string> htmlParts;
};

void PrintTo(const CopyCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class Win32StepCopy : public Win32Window, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(Win32StepCopy, PutsTheTableOnTheClipboardAsTextAndHtml)
{
    const CopyCase &c = GetParam();
    convert(u"a-b+c");
    type(u"a-b+c*z"); // the table is of what was converted
    SendMessageW(form, WM_COMMAND, static_cast<WPARAM>(c.command), 0);

    const std::u16string text = clipboardText(form);
    EXPECT_TRUE(text.ends_with(u"\r\n"));
    for (const std::u16string &line : c.lines)
        EXPECT_NE(text.find(u"\r\n" + line + u"\r\n"), std::u16string::npos) << toUtf8ForDisplay(line);
    // Blank lines read CR LF CR LF, which doesn't contain two LF in a row. Finding such a pair
    // would mean a line ended by LF alone.
    EXPECT_EQ(text.find(u"\n\n"), std::u16string::npos) << "every line ends in CR LF";

    const std::string html = clipboardHtml(form);
    for (const std::string &part : c.htmlParts)
        EXPECT_NE(html.find(part), std::string::npos) << part;
}

// The rows show where the methods part on a-b+c. At step 4 this program stacks + on top of -,
// leaving #-+ and ab, and ends with abc+-. The textbook first pops -, leaving #+ and ab-, and ends
// with ab-c+.
INSTANTIATE_TEST_SUITE_P(
    Table, Win32StepCopy,
    ::testing::Values(CopyCase{"this program's steps then the comparison",
                               Form1::idCopyProgramSteps,
                               {u"步骤\t读入\t动作\t运算符栈\t输出", u"4\t+\t优先级不低于栈顶，“+”入栈\t#-+\tab", u"",
                                u"本程序：abc+-"},
                               {"<caption>中缀表达式 a-b+c 的转换步骤（本程序）</caption>",
                                std::string(spreadsheetTextCell) + "abc+-</td>", "<p>教科书算法：ab-c+</p>"}},
                      CopyCase{"the textbook's steps",
                               Form1::idCopyTextbookSteps,
                               {u"4\t+\t“-”出栈，“+”入栈\t#+\tab-", u"6\t（结束）\t读完：全部出栈\t#\tab-c+"},
                               {"<caption>中缀表达式 a-b+c 的转换步骤（教科书算法）</caption>",
                                std::string(spreadsheetTextCell) + "ab-c+</td>"}}),
    [](const auto &row) { return testNameFrom(row.param.behaviour); });

// Another program, started beside this test, holding the clipboard open from
// now for the given time.
class ClipboardHolder {
public:
    // Returns once the helper has the clipboard open, or once that has failed; `started` tells
    // which. The helper sets the event after opening the clipboard, so from then on it is known to
    // be held.
    explicit ClipboardHolder(DWORD milliseconds)
    {
        // The process id in the name keeps test runs that go on side by side from waking each
        // other.
        const std::wstring eventName = L"infix2postfix-test-clipboard-held-" + std::to_wstring(GetCurrentProcessId());
        // Created before the helper starts, because the helper opens the event by name and gives
        // up if there is none. It is a manual-reset event and begins unset.
        const HANDLE held = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring helper(path, length);
        // The helper is expected in the same directory as the test program.
        helper = helper.substr(0, helper.find_last_of(L"\\/") + 1) + L"hold_clipboard.exe";
        // Not const, because CreateProcessW may write into the command line it is given.
        std::wstring commandLine = L"\"" + helper + L"\" " + std::to_wstring(milliseconds) + L" " + eventName;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        started = CreateProcessW(helper.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &process) &&
                  WaitForSingleObject(held, 10000) == WAIT_OBJECT_0;
        CloseHandle(held);
    }
    // Waits for the helper to end, up to 20 seconds, so that the clipboard is free again once the
    // holder's block is left. If the process couldn't be started its handles are still null and
    // there is nothing to wait for.
    ~ClipboardHolder()
    {
        if (process.hProcess) {
            WaitForSingleObject(process.hProcess, 20000);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
    }
    // A copy would wait for and close the same process handles a second time.
    ClipboardHolder(const ClipboardHolder &) = delete;
    ClipboardHolder &operator=(const ClipboardHolder &) = delete;

    bool started = false;

private:
    PROCESS_INFORMATION process{};
};

// A copy is tried again while another program holds the clipboard, and the
// window keeps answering meanwhile; one that never gets it says so, and the
// next copy puts the conversion's own message back.
TEST_F(Win32Window, ACopyWaitsForABusyClipboardAndSaysSoWhenItStaysBusy)
{
    convert(u"a b"); // with a message of its own, which a failed copy covers and the next copy brings back
    setClipboardText(form, u"before");
    // Built directly from the input as this program's table with CR LF line ends, which is how the
    // copy is expected to arrive on the clipboard.
    const std::u16string table = copyStepTable(u"a b", StepMethod::Program, LineEnd::CrLf).plainText;
    constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
    const HWINEVENTHOOK hook = SetWinEventHook(liveRegionChanged, liveRegionChanged, nullptr, recordLiveRegionChange,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    {
        // Busy for half a second: the copy lands once the clipboard is free.
        ClipboardHolder holder(500);
        ASSERT_TRUE(holder.started);
        liveRegionChanges.clear();
        // The command returns although the clipboard is taken; the check after it shows that it
        // still is. The copy must therefore be tried again later, from the message loop, and not
        // by blocking here.
        SendMessageW(form, WM_COMMAND, Form1::idCopyProgramSteps, 0);
        EXPECT_EQ(clipboardText(form), u"(clipboard busy)");
        // Meanwhile the window converts.
        convert(u"a b");
        // The space drops the a, so b is all that is left of the output.
        EXPECT_EQ(textOf(TH), u"b");
        // Each look opens the clipboard and closes it again before more messages are handled, so
        // it doesn't stand in the way of the window's own attempt. While the helper holds on, the
        // marker text simply compares unequal.
        EXPECT_TRUE(pumpUntil([&] { return clipboardText(form) == table; }));
        EXPECT_EQ(textOf(message), error);
    }
    {
        // Busy for longer than the copy waits: it fails and says so.
        ClipboardHolder holder(2500);
        ASSERT_TRUE(holder.started);
        pumpUntil([] { return false; }, 100); // the conversion's announcement
        liveRegionChanges.clear();
        SendMessageW(form, WM_COMMAND, Form1::idCopyTextbookSteps, 0);
        // The limit of 2000 milliseconds is shorter than the 2500 the helper holds on, so the
        // failure has to be reported while the clipboard is still busy.
        EXPECT_TRUE(pumpUntil([&] { return textOf(message) == u"复制失败！！"; }, 2000));
        EXPECT_EQ(tipText(message), copyFailureNotice(CopyFailure::ClipboardBusy).reason.plainText);
        if (!window->announcements().raisesNotifications()) {
            EXPECT_TRUE(pumpUntil([this] { return liveRegionChanges == std::vector<HWND>{message}; }, 500));
        }
        // Nothing else changed.
        EXPECT_EQ(textOf(TH), u"b");
        EXPECT_EQ(textOf(TZ), u"");
    }
    UnhookWinEvent(hook);
    // Free again: the next copy works, and the conversion's message is back.
    SendMessageW(form, WM_COMMAND, Form1::idCopyProgramSteps, 0);
    // Compared at once, without pumping: with a free clipboard the copy must succeed within the
    // command itself.
    EXPECT_EQ(clipboardText(form), table);
    EXPECT_EQ(textOf(message), error);
    EXPECT_EQ(tipText(message), convertAction(u"a b").reason.plainText);
}

TEST(HtmlClipboardFormat, OffsetsPointAtTheDocumentAndTheFragment)
{
    const std::string fragment = "<table><caption>中缀表达式</caption></table>";
    const std::string data = htmlClipboardFormat(fragment);
    // Reads the ten digits that follow the name and its colon in the header. A name that isn't
    // there gives npos.
    const auto offset = [&data](const std::string &name) {
        const std::size_t at = data.find(name + ":");
        return at == std::string::npos ? std::string::npos : std::stoul(data.substr(at + name.size() + 1, 10));
    };
    EXPECT_EQ(data.rfind("Version:0.9\r\n", 0), 0u);
    EXPECT_EQ(data.substr(offset("StartHTML"), 6), "<html>");
    // The offsets count bytes from the start of the header. The Chinese caption takes three bytes
    // a character in UTF-8, so offsets counted in characters would cut the fragment at the wrong
    // place.
    EXPECT_EQ(offset("EndHTML"), data.size());
    EXPECT_EQ(data.substr(offset("StartFragment"), offset("EndFragment") - offset("StartFragment")), fragment);
    EXPECT_NE(data.find("<meta charset=\"utf-8\">"), std::string::npos);
}

TEST_F(Win32Window, MessageIsRedAndSeeThroughWhileTheOutputBoxIsNot)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const auto brush =
        SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(message));
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(brush), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    // TH asks with the same message as a static control because it is read-only. The form must
    // answer by the handle in lParam, or the output box would turn see-through too.
    const auto other =
        SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(TH));
    EXPECT_NE(reinterpret_cast<HGDIOBJ>(other), GetStockObject(NULL_BRUSH));
    DeleteDC(dc);
    // Without SS_NOTIFY a static control lets the mouse through to its parent, and a tooltip tied
    // to the message would have no pointer to react to.
    EXPECT_TRUE(GetWindowLongPtrW(message, GWL_STYLE) & SS_NOTIFY);
}

// Wine's High Contrast is never on: the window is given the setting, then
// told of the change as Windows tells it.
TEST_F(Win32Window, InHighContrastShowsTheSystemColoursAndTheCaptionsAsTextAndFollowsTheSetting)
{
    const UINT d = expectedDpi();
    // Right and bottom are converted as edges, not as a rounded left plus a rounded width, so the
    // rectangle meets its neighbours where the layout puts them.
    const auto place = [d](const layout::Rect &r) {
        const auto pixels = [d](int twips) { return layout::toPixels(twips, static_cast<int>(d)); };
        return RECT{pixels(r.left), pixels(r.top), pixels(r.left + r.width), pixels(r.top + r.height)};
    };
    // Asks the form afresh each time with a new DC, so the colour reflects the setting at the
    // moment of the call.
    const auto messageColour = [this] {
        const HDC dc = CreateCompatibleDC(nullptr);
        SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(message));
        const COLORREF colour = GetTextColor(dc);
        DeleteDC(dc);
        return colour;
    };
    const COLORREF ground = GetSysColor(COLOR_WINDOW);
    const RECT inputCaption = place(layout::inputCaption), outputCaption = place(layout::outputCaption);
    // Left of the boxes, between the rows and below them: nothing but the
    // captions is drawn there.
    const RECT between{0, inputCaption.bottom + 2, place(layout::TZ).left, outputCaption.top - 2};
    const RECT below{0, outputCaption.bottom + 2, place(layout::TZ).left, place(layout::TH).bottom};
    // Taken before the setting changes, as the picture to return to. The check after it makes sure
    // the corner isn't the system's colour already, or the later one would prove nothing.
    const PaintedClient pictured(form);
    EXPECT_NE(pictured.at(2, 2), ground);

    highContrastForTest = true;
    SendMessageW(form, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    const PaintedClient contrast(form);
    EXPECT_EQ(contrast.at(2, 2), ground);
    EXPECT_EQ(contrast.at(contrast.width - 2, contrast.height - 2), ground);
    // A caption drawn as text leaves more than a handful of pixels in another colour, whatever the
    // font's exact shapes.
    EXPECT_GT(contrast.otherThan(ground, inputCaption), 20);
    EXPECT_GT(contrast.otherThan(ground, outputCaption), 20);
    EXPECT_EQ(contrast.otherThan(ground, between), 0);
    EXPECT_EQ(contrast.otherThan(ground, below), 0);
    EXPECT_EQ(contrast.otherThan(ground, RECT{0, 0, inputCaption.left - 2, contrast.height}), 0);
    EXPECT_EQ(messageColour(), GetSysColor(COLOR_WINDOWTEXT));

    highContrastForTest = false;
    // The way back is announced by a different message from the way in, so both are seen to make
    // the form read the setting again.
    SendMessageW(form, WM_SYSCOLORCHANGE, 0, 0);
    const PaintedClient again(form);
    EXPECT_TRUE(again == pictured) << "the picture is back as it was";
    EXPECT_EQ(messageColour(), RGB(255, 0, 0));
}

// The walk, opened from TH's menu and driven through its controls' own
// messages and the keys the message loop hands it first.
class Win32Walk : public Win32Window {
protected:
    // The conversion has to come first, because the walk shows what was last converted. The
    // pointer may still be asked isOpen() after the walk has closed, as several tests do.
    StepWalkWindow *open(const std::u16string &input)
    {
        convert(input);
        SendMessageW(form, WM_COMMAND, Form1::idWalkSteps, 0);
        return window->stepWalk();
    }

    // Goes the way the program's loop sends a key, before any control sees it. `focus` is the
    // window the key is addressed to, null standing for the walk itself, and the real focus isn't
    // moved. The result says whether the walk took the key.
    bool press(StepWalkWindow *walk, HWND focus, WPARAM key)
    {
        const MSG msg{focus ? focus : walk->handle(), WM_KEYDOWN, key, 0, 0, {}};
        return window->translateWalkKey(msg);
    }

    HWND part(StepWalkWindow *walk, int id) { return GetDlgItem(walk->handle(), id); }

    // Closes a walk left open, also when a failed assertion ended the test early.
    void TearDown() override
    {
        if (StepWalkWindow *walk = window->stepWalk())
            walk->close(false);
    }
};

TEST_F(Win32Walk, OpensFromTheMenuBesideTheWindowWithTheFocusInIt)
{
    HMENU menu = window->createOutputMenu();
    EXPECT_EQ(entryOf(menu, Form1::idWalkSteps).caption, u"逐步演示(&Z)");
    EXPECT_FALSE(entryOf(menu, Form1::idWalkSteps).enabled); // nothing converted yet
    DestroyMenu(menu);

    StepWalkWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    EXPECT_TRUE(walk->isOpen());
    EXPECT_EQ(GetWindow(walk->handle(), GW_OWNER), form); // no taskbar entry, gone with Form1
    EXPECT_FALSE(GetWindowLongPtrW(walk->handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_TRUE(IsChild(walk->handle(), GetFocus()));
    // Five characters and the end of the input make six steps.
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idPosition)), u"转换 第 1 / 6 步");
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idRead)), u"a");
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idProgramStack)), u"运算符栈 #，只有栈底 #");
    // Beside or below Form1, over none of its controls, where the screen
    // holds both.
    RECT walkPlace, formPlace;
    GetWindowRect(walk->handle(), &walkPlace);
    GetWindowRect(form, &formPlace);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &screen = monitor.rcWork;
    const auto width = [](const RECT &r) { return r.right - r.left; };
    const auto height = [](const RECT &r) { return r.bottom - r.top; };
    // Skipped only if the working area is too narrow for the two side by side and also too low for
    // one above the other. Otherwise the walk must find a place clear of the controls, though it
    // may cover other parts of Form1.
    if (width(screen) < width(formPlace) + width(walkPlace) && height(screen) < height(formPlace) + height(walkPlace))
        GTEST_SKIP() << "the screen holds Form1 and the walk neither side by side nor one above the other";
    for (HWND control : {TZ, TH, Crun, message}) {
        RECT place, overlap;
        GetWindowRect(control, &place);
        EXPECT_FALSE(IntersectRect(&overlap, &place, &walkPlace));
    }
}

TEST_F(Win32Walk, MovesByKeysButtonsAndTheTrackbar)
{
    StepWalkWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    const HWND timeline = part(walk, StepWalkWindow::idTimeline);
    const HWND next = part(walk, StepWalkWindow::idNext);
    // The moves build on each other, each starting where the one before stopped. The last step is
    // 11: six for the conversion, five for reading the result back.
    const struct {
        const char *how;
        std::function<void()> act;
        std::size_t expected;
    } moves[] = {
        {"right arrow on the trackbar", [&] { press(walk, timeline, VK_RIGHT); }, 2},
        {"end: the reading's last step", [&] { press(walk, next, VK_END); }, 11},
        {"left arrow on a button", [&] { press(walk, part(walk, StepWalkWindow::idPlay), VK_LEFT); }, 10},
        {"home", [&] { press(walk, nullptr, VK_HOME); }, 1},
        {"next button", [&] { SendMessageW(next, BM_CLICK, 0, 0); }, 2},
        {"previous button", [&] { SendMessageW(part(walk, StepWalkWindow::idPrevious), BM_CLICK, 0, 0); }, 1},
        {"the trackbar dragged",
         [&] {
             // Setting a trackbar's position from a program doesn't notify its parent, so the
             // message that dragging would send is sent by hand.
             SendMessageW(timeline, TBM_SETPOS, TRUE, 4);
             SendMessageW(walk->handle(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 4), reinterpret_cast<LPARAM>(timeline));
         },
         4},
    };
    for (const auto &move : moves) {
        move.act();
        EXPECT_EQ(walk->current(), move.expected) << move.how;
        EXPECT_EQ(SendMessageW(timeline, TBM_GETPOS, 0, 0), static_cast<LRESULT>(move.expected)) << move.how;
    }
    // A model built apart from the window supplies the expected texts for step 4, where the drag
    // ended.
    const WalkStep step = StepWalk(u"a-b+c").step(4);
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idNote)), step.note);
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idProgramStack)), step.program.stack.description);
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idTextbookStack)), step.textbook->stack.description);
    EXPECT_FALSE(press(walk, TZ, VK_RIGHT)) << "keys in Form1 are Form1's";
}

TEST_F(Win32Walk, PlaysAStepAtATimeAndPauses)
{
    StepWalkWindow *walk = open(u"(a+b)*c");
    ASSERT_TRUE(walk);
    walk->setPlayInterval(20);
    const HWND play = part(walk, StepWalkWindow::idPlay);
    SendMessageW(play, BM_CLICK, 0, 0);
    EXPECT_TRUE(walk->playing());
    EXPECT_EQ(textOf(play), u"暂停");
    // At least 3, not exactly 3: at 20 milliseconds a step, more than one may pass between two
    // looks.
    EXPECT_TRUE(pumpUntil([walk] { return walk->current() >= 3; }));
    SendMessageW(play, BM_CLICK, 0, 0);
    EXPECT_FALSE(walk->playing());
    EXPECT_EQ(textOf(play), u"播放");
    const std::size_t paused = walk->current();
    // Five intervals' worth of waiting, during which a timer still running would have moved the
    // walk on.
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(walk->current(), paused);
    SendMessageW(play, BM_CLICK, 0, 0);
    // Through the conversion's 8 steps and the reading's 5.
    EXPECT_TRUE(pumpUntil([walk] { return walk->current() == 13 && !walk->playing(); }));
    walk->setPlayInterval(1000);
}

TEST_F(Win32Walk, EscClosesItAndGivesTheFocusBackToTH)
{
    StepWalkWindow *walk = open(u"a+(b)");
    ASSERT_TRUE(walk);
    EXPECT_TRUE(press(walk, GetFocus(), VK_ESCAPE));
    EXPECT_FALSE(walk->isOpen());
    EXPECT_EQ(GetFocus(), TH);
    // Opened a second time to leave by the button, which has to hand the focus back just as Esc
    // does.
    walk = open(u"a+(b)");
    SendMessageW(part(walk, StepWalkWindow::idClose), BM_CLICK, 0, 0);
    EXPECT_FALSE(walk->isOpen());
    EXPECT_EQ(GetFocus(), TH);
}

TEST_F(Win32Walk, FollowsItselfToAScreenOfAnotherResolution)
{
    StepWalkWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    // Tells the walk of a new resolution with its present rectangle as the suggestion, so the
    // client size measured afterwards must follow from the resolution.
    const auto clientAt = [walk](UINT dpi) {
        RECT place;
        GetWindowRect(walk->handle(), &place);
        SendMessageW(walk->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
        RECT client;
        GetClientRect(walk->handle(), &client);
        return SIZE{client.right, client.bottom};
    };
    // The run's own resolution comes last, which checks the way back as well and leaves the walk
    // as it was.
    for (const UINT dpi : {192u, expectedDpi()}) {
        const SIZE size = clientAt(dpi);
        EXPECT_EQ(size.cx, layout::toPixels(layout::walk::width, static_cast<int>(dpi))) << dpi;
        EXPECT_EQ(size.cy, layout::toPixels(layout::walk::height, static_cast<int>(dpi))) << dpi;
    }
}

TEST_F(Win32Walk, FollowsANewConversionFromItsFirstStepAndSaysEveryMove)
{
    StepWalkWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    walk->moveTo(9); // reading the forms back
    EXPECT_TRUE(IsWindowVisible(part(walk, StepWalkWindow::idProgramFormRead)));
    convert(u"a b");
    EXPECT_TRUE(walk->isOpen());
    EXPECT_EQ(walk->current(), 1u);
    // The three characters and the end make four steps; the invalid one counts like the others.
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idPosition)), u"转换 第 1 / 4 步");
    EXPECT_FALSE(IsWindowVisible(part(walk, StepWalkWindow::idProgramFormRead)));
    EXPECT_TRUE(IsWindowVisible(part(walk, StepWalkWindow::idRead)));
    if (!window->announcements().raisesNotifications()) {
        constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
        const HWINEVENTHOOK hook =
            SetWinEventHook(liveRegionChanged, liveRegionChanged, nullptr, recordLiveRegionChange,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        // Lets announcements of the conversion arrive before the list is cleared, so that the two
        // counted below belong to the two moves.
        pumpUntil([] { return false; }, 100);
        liveRegionChanges.clear();
        walk->moveTo(2);
        walk->moveTo(3);
        EXPECT_TRUE(pumpUntil([] { return liveRegionChanges.size() >= 2; }));
        UnhookWinEvent(hook);
    }
    walk->moveTo(2);
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idNote)), u"第 2 个字符“空格”不是字母、数字或运算符");
    click(); // TZ was emptied: nothing left to walk
    EXPECT_FALSE(walk->isOpen());
}

TEST_F(Win32Walk, ReadsBothFormsBackAfterTheConversion)
{
    StepWalkWindow *walk = open(u"9-3+2");
    ASSERT_TRUE(walk);
    const StepWalk model(u"9-3+2");
    // The timeline marks where the reading begins, right of the parting.
    const HWND readingMark = part(walk, StepWalkWindow::idReadingMark);
    EXPECT_TRUE(IsWindowVisible(readingMark));
    EXPECT_EQ(textOf(readingMark), u"▲ 读回");
    // Both places are measured from Form1, so they can be compared although the marks belong to
    // the walk.
    EXPECT_GE(placeOf(readingMark).left, placeOf(part(walk, StepWalkWindow::idPartingMark)).right);

    walk->moveTo(6);
    press(walk, part(walk, StepWalkWindow::idTimeline), VK_RIGHT);
    EXPECT_EQ(walk->current(), 7u);
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idPosition)), u"读回 第 1 / 5 步");
    EXPECT_FALSE(IsWindowVisible(part(walk, StepWalkWindow::idRead)));
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idProgramFormRead)), u"9");
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idTextbookFormRead)), u"9");

    press(walk, nullptr, VK_END);
    press(walk, nullptr, VK_LEFT);
    // END goes to step 11 and LEFT back to 10, the fourth of the reading. This program's form is
    // 932+-: three numbers are stacked, then + joins 3 and 2, which leaves two items with 3+2 = 5
    // on top.
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idProgramStack)), u"运算数栈 2 项，栈顶 3+2 = 5");
    EXPECT_FALSE(IsWindowVisible(part(walk, StepWalkWindow::idProgramTrees)));

    // The last step: each stack gives its place to its form's tree, named
    // by its reading, the first part the other tree lacks drawn in the
    // highlight.
    press(walk, nullptr, VK_END);
    const WalkStep last = model.step(model.stepCount());
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idNote)), last.note);
    EXPECT_EQ(last.note, u"本程序：- 的右边是 3+2；教科书算法：+ 的左边是 9-3");
    EXPECT_EQ(textOf(part(walk, StepWalkWindow::idPosition)), u"读回 第 5 / 5 步");
    const std::pair<int, const WalkMethod *> columns[] = {{StepWalkWindow::idProgramTrees, &last.program},
                                                          {StepWalkWindow::idTextbookTrees, &*last.textbook}};
    for (const auto &[id, method] : columns) {
        const HWND trees = part(walk, id);
        ASSERT_TRUE(IsWindowVisible(trees));
        EXPECT_EQ(textOf(trees), method->trees->name);
        const RECT place = placeOf(trees);
        EXPECT_EQ(place.left, placeOf(part(walk, id == StepWalkWindow::idProgramTrees ? StepWalkWindow::idProgramStack
                                                                                     : StepWalkWindow::idTextbookStack))
                                  .left);
        // Drawn into a bitmap of its own: the marked node's fill, a
        // quarter in from its left, is the highlight.
        const int width = place.right - place.left, height = place.bottom - place.top;
        // The bitmap is made to match the screen's DC. One matching a new memory DC would be
        // monochrome and could not hold the highlight colour.
        const HDC screen = GetDC(nullptr);
        const HDC dc = CreateCompatibleDC(screen);
        const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        const HGDIOBJ old = SelectObject(dc, bitmap);
        SendMessageW(trees, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        // The model says which node is marked and where its box lies in layout units; px() turns
        // that into pixels at the resolution of the tree's own window.
        const auto marked = std::find_if(method->trees->shapes.begin(), method->trees->shapes.end(),
                                         [](const TreeShape &shape) { return shape.marked; });
        ASSERT_NE(marked, method->trees->shapes.end());
        const UINT dpi = windowDpi(trees);
        const auto px = [dpi](int twips) { return layout::toPixels(twips, static_cast<int>(dpi)); };
        EXPECT_EQ(GetPixel(dc, px(marked->box.left + marked->box.width / 4), px(marked->box.top + marked->box.height / 2)),
                  GetSysColor(COLOR_HIGHLIGHT));
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    EXPECT_FALSE(IsWindowVisible(part(walk, StepWalkWindow::idProgramStack)));

    // By the keyboard: Shift+Tab from the timeline reaches each tree above
    // it; a move away from the end hides them and gives the focus back to
    // the timeline.
    const HWND timeline = part(walk, StepWalkWindow::idTimeline);
    const HWND programTrees = part(walk, StepWalkWindow::idProgramTrees);
    EXPECT_EQ(GetNextDlgTabItem(walk->handle(), timeline, TRUE), part(walk, StepWalkWindow::idTextbookTrees));
    EXPECT_EQ(GetNextDlgTabItem(walk->handle(), part(walk, StepWalkWindow::idTextbookTrees), TRUE), programTrees);
    SetFocus(programTrees);
    ASSERT_EQ(GetFocus(), programTrees);
    // Leaving the last step hides the tree that has the focus. Without handing it on, the focus
    // would stay on a hidden window and the keys would seem dead.
    press(walk, programTrees, VK_LEFT);
    EXPECT_FALSE(IsWindowVisible(part(walk, StepWalkWindow::idProgramTrees)));
    EXPECT_EQ(GetFocus(), timeline);
}

// A few forms' trees, each in its stack's place, named by its reading.
TEST_F(Win32Walk, DrawsBothTreesAtTheLastStep)
{
    struct Case {
        std::u16string input, program, textbook;
    };
    // In the last row all operators have equal rank, so this program groups from the right: 4+5 =
    // 9, 3-9 = -6, 2+(-6) = -4, 1-(-4) = 5. The textbook goes from the left: -1, 2, -2, 3. The row
    // before it shows a form that ends in two trees instead of one.
    for (const Case &c : std::vector<Case>{
             {u"(a+b)*c", u"表达式树 (a+b)*c", u"表达式树 (a+b)*c"},
             {u"a+(b)", u"表达式树 2 棵：a、b", u"表达式树 a+b"},
             {u"1-2+3-4+5", u"表达式树 1-(2+(3-(4+5))) = 5", u"表达式树 1-2+3-4+5 = 3"},
         }) {
        SCOPED_TRACE(toUtf8ForDisplay(c.input));
        StepWalkWindow *walk = open(c.input);
        ASSERT_TRUE(walk);
        press(walk, nullptr, VK_END);
        const HWND program = part(walk, StepWalkWindow::idProgramTrees);
        const HWND textbook = part(walk, StepWalkWindow::idTextbookTrees);
        EXPECT_TRUE(IsWindowVisible(program) && IsWindowVisible(textbook));
        EXPECT_FALSE(IsWindowVisible(part(walk, StepWalkWindow::idProgramStack)));
        EXPECT_EQ(textOf(program), c.program);
        EXPECT_EQ(textOf(textbook), c.textbook);
        walk->close(false);
    }
}

TEST_F(Win32Walk, TheStepTooltipNeverCoversIt)
{
    StepWalkWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    RECT place;
    GetWindowRect(walk->handle(), &place);
    // Shown where the pointer rests, over the walk: moved clear of it.
    const HWND tooltip = window->tooltipHandle();
    // Put over the walk on purpose. The tooltip has to be moved clear while this call is handled,
    // as its place is read straight afterwards without pumping.
    SetWindowPos(tooltip, nullptr, place.left + 10, place.top + 10, 200, 80, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT tip, overlap;
    GetWindowRect(tooltip, &tip);
    EXPECT_FALSE(IntersectRect(&overlap, &tip, &place));
}

TEST_F(Win32Walk, GrowsWithItsWindow)
{
    StepWalkWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    const HWND stack = part(walk, StepWalkWindow::idProgramStack);
    const HWND note = part(walk, StepWalkWindow::idNote);
    // lfHeight is negative when it gives a character height, so the sizes are compared without the
    // sign.
    const auto fontHeight = [](HWND control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
        return std::abs(font.lfHeight);
    };
    const auto height = [](const RECT &r) { return r.bottom - r.top; };
    const int stackHeight = height(placeOf(stack));
    const int noteFont = fontHeight(note);
    // Nothing in the walk is smaller than the window's own font.
    EXPECT_GE(noteFont, fontHeight(TZ));

    // As a teacher maximises it on a projector's screen.
    const auto style = GetWindowLongPtrW(walk->handle(), GWL_STYLE);
    EXPECT_TRUE((style & WS_THICKFRAME) && (style & WS_MAXIMIZEBOX));
    // The size wanted is that of the client area; AdjustWindowRectEx adds the frame, since
    // SetWindowPos takes the outer size.
    RECT frame{0, 0, MulDiv(1800, expectedDpi(), 96), MulDiv(1000, expectedDpi(), 96)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(style), FALSE, 0);
    SetWindowPos(walk->handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The screen may hold less than asked: everything grows as much as the
    // client area it got.
    RECT client, close, overlap;
    GetClientRect(walk->handle(), &client);
    // The factor is worked out from the client area actually obtained, against the default size,
    // and serves for heights and fonts alike. Both are rounded to whole pixels, hence the
    // tolerances below.
    const double scale =
        layout::walkScale(client.right, client.bottom, layout::toPixels(layout::walk::width, expectedDpi()),
                          layout::toPixels(layout::walk::height, expectedDpi()));
    if (scale < 1.02)
        GTEST_SKIP() << "the screen leaves the walk no room to grow";
    EXPECT_NEAR(height(placeOf(stack)), stackHeight * scale, 3);
    EXPECT_NEAR(fontHeight(note), noteFont * scale, 2);
    // Brought to screen coordinates, in which the button's rectangle is given.
    MapWindowPoints(walk->handle(), nullptr, reinterpret_cast<POINT *>(&client), 2);
    GetWindowRect(part(walk, StepWalkWindow::idClose), &close);
    EXPECT_TRUE(IntersectRect(&overlap, &close, &client) && EqualRect(&overlap, &close)) << "within the walk";

    // Made small again: its default size, no smaller.
    SetWindowPos(walk->handle(), nullptr, 0, 0, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE);
    // The walk refuses the 50 by 50 asked for and stops at its default size, so the stack has its
    // first height again.
    EXPECT_EQ(height(placeOf(stack)), stackHeight);
}

TEST_F(Win32Walk, TheKeysStillWorkWhenNextReachesTheLastStep)
{
    StepWalkWindow *walk = open(u"a-b+c");
    ASSERT_TRUE(walk);
    const HWND next = part(walk, StepWalkWindow::idNext);
    EXPECT_EQ(GetFocus(), next);
    // From step 1 to step 10, one short of the last, so that the click itself makes the move that
    // disables the button.
    walk->moveTo(walk->current() + 9);
    SendMessageW(next, BM_CLICK, 0, 0); // to the last step, where 下一步 is disabled
    // A disabled window gets no keyboard input. Had the focus stayed on it, Home and Esc below
    // would go nowhere.
    EXPECT_FALSE(IsWindowEnabled(next));
    EXPECT_EQ(GetFocus(), part(walk, StepWalkWindow::idTimeline)) << "the focus handed on, not lost";
    EXPECT_TRUE(press(walk, GetFocus(), VK_HOME));
    EXPECT_EQ(walk->current(), 1u);
    EXPECT_TRUE(press(walk, GetFocus(), VK_ESCAPE));
    EXPECT_FALSE(walk->isOpen());
}

TEST_F(Win32Window, IsFoundByItsClassAndCarriesItsCaptionAndIcon)
{
    // The class name is what other programs find the window by. The search goes by class and title
    // together and must lead to this very window.
    EXPECT_EQ(FindWindowW(L"infix2postfix.Form1", L"Form1"), form);
    EXPECT_EQ(textOf(Crun), u"转换");
    EXPECT_TRUE(GetClassLongPtrW(form, GCLP_HICON));
    const auto style = GetWindowLongPtrW(form, GWL_STYLE);
    EXPECT_TRUE((style & WS_THICKFRAME) && (style & WS_MINIMIZEBOX) && (style & WS_MAXIMIZEBOX));
}

// Where each control sits, in pixels at 96 dots per inch.
struct Place {
    const char *name;
    int id;
    RECT at96;
};

// Pairs the shared window with one row of the table, so a misplaced control fails under its own
// name.
class Win32Layout : public Win32Window, public ::testing::WithParamInterface<Place> {
protected:
    // "Give or take a pixel" from rounding half pixels.
    static void expectNear(const RECT &actual, const RECT &at96, UINT dpi)
    {
        // Width and height are checked apart from the edges, so two errors of a pixel in opposite
        // directions can't add up unnoticed.
        EXPECT_NEAR(actual.left, MulDiv(at96.left, dpi, 96), 1);
        EXPECT_NEAR(actual.top, MulDiv(at96.top, dpi, 96), 1);
        EXPECT_NEAR(actual.right - actual.left, MulDiv(at96.right - at96.left, dpi, 96), 1);
        EXPECT_NEAR(actual.bottom - actual.top, MulDiv(at96.bottom - at96.top, dpi, 96), 1);
    }

    void expectLaidOutAt(UINT dpi)
    {
        const Place &p = GetParam();
        RECT client;
        GetClientRect(form, &client);
        EXPECT_NEAR(client.right, MulDiv(605, dpi, 96), 1);
        EXPECT_NEAR(client.bottom, MulDiv(186, dpi, 96), 1);
        const HWND control = GetDlgItem(form, p.id);
        expectNear(placeOf(control), p.at96, dpi);

        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
        // Points times resolution over 72, with the size held in hundredths: 14.25 points gives 19
        // pixels at 96 dots per inch and 29 at 144.
        EXPECT_EQ(font.lfHeight, -MulDiv(1425, dpi, 7200));
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
        EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t *>(font.lfFaceName)), u"宋体");
    }
};

TEST_P(Win32Layout, SitsWhereItIsDrawnAtTheScreensResolution)
{
    expectLaidOutAt(expectedDpi());
    if (expectedDpi() == 96) {
        // Exactly the pixels of the layout.
        EXPECT_EQ(layout::toPixels(layout::clientWidth, 96), 605);
    }
}

TEST_P(Win32Layout, FollowsTheWindowToAScreenOfAnotherResolution)
{
    // Picks the resolution this run doesn't start with, so the change is a real one in both runs.
    // The next SetUp() puts the window back.
    const UINT other = expectedDpi() == 96 ? 144 : 96;
    RECT suggested;
    GetWindowRect(form, &suggested);
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
    expectLaidOutAt(other);
}

TEST_P(Win32Layout, ResizingMovesNothing)
{
    const RECT before = placeOf(GetDlgItem(form, GetParam().id));
    // The window grows to 1000 by 500 while its position and place in the stacking order are kept.
    // The controls must stay where they were, measured from the form's client area.
    SetWindowPos(form, nullptr, 0, 0, 1000, 500, SWP_NOMOVE | SWP_NOZORDER);
    const RECT after = placeOf(GetDlgItem(form, GetParam().id));
    EXPECT_TRUE(EqualRect(&before, &after));
}

INSTANTIATE_TEST_SUITE_P(Table, Win32Layout,
                         ::testing::Values(Place{"input box", Form1::idTZ, {272, 48, 465, 81}},
                                           Place{"output box", Form1::idTH, {272, 120, 465, 153}},
                                           Place{"button", Form1::idCrun, {496, 144, 601, 177}},
                                           Place{"message", Form1::idMessage, {480, 48, 609, 81}}),
                         [](const auto &row) { return testNameFrom(row.param.name); });

TEST_F(Win32Window, TheWindowHasTheResolutionTheTestExpects)
{
    const HDC dc = GetDC(form);
    // Checks the run's own footing: if the system's resolution and the variable disagreed, the
    // sizes expected elsewhere would be worked out for the wrong one.
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), static_cast<int>(expectedDpi()));
    ReleaseDC(form, dc);
}

} // namespace
