// TH's menu, the step tables it copies, and a copy the clipboard refuses.

#include "tests/win32/main_window_fixture.h"

#include "words/quiz/quiz_result_row.h"
#include "words/quiz/quiz_sheet.h"
#include "words/walk/step_picture.h"
#include "words/walk_layout.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Gives the clipboard's HTML as raw bytes, empty if there is none. A clipboard that cannot be
// opened gives a marker text instead, so that a failure shows the reason.
std::string clipboardHtml(HWND owner)
{
    std::string html;
    if (!OpenClipboard(owner))
        return "(clipboard busy)";
    if (const HANDLE data = GetClipboardData(RegisterClipboardFormatW(L"HTML Format"))) {
        // Copied while locked and before the clipboard is closed, since the memory belongs to the
        // clipboard and must not be used or freed afterwards. The copy runs up to the first zero
        // byte.
        html = static_cast<const char *>(GlobalLock(data));
        GlobalUnlock(data);
    }
    // Needed on each path that opened it: while it stays open here, no other window can open it.
    CloseClipboard();
    return html;
}

TEST_F(Win32Window, OutputMenuHasTheBoxsEntriesInChineseAsTheBoxAllowsThem)
{
    convert(u"a+b");
    // One of the three characters: something to copy, and still something more to select, so both
    // entries are enabled.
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
    // The caller owns each menu that createOutputMenu returns. Its entries are set for the
    // selection at that moment, so a new one is made after each change below.
    DestroyMenu(menu);

    // Everything selected: nothing more to select, and no selection, no copy.
    SendMessageW(TH, EM_SETSEL, 0, -1);
    HMENU again = window->createOutputMenu();
    EXPECT_FALSE(entryOf(again, Form1::idSelectAll).enabled);
    DestroyMenu(again);
    SendMessageW(TH, EM_SETSEL, 0, 0);
    again = window->createOutputMenu();
    EXPECT_FALSE(entryOf(again, Form1::idCopy).enabled);
    DestroyMenu(again);

    // The menu's commands act on TH.
    SendMessageW(form, WM_COMMAND, Form1::idSelectAll, 0);
    // Nothing was selected before these two commands, so the copy has a text only if the first one
    // really selected it.
    SendMessageW(form, WM_COMMAND, Form1::idCopy, 0);
    EXPECT_EQ(clipboardText(form), u"ab+");
}

TEST_F(Win32Window, OutputMenuOffersNothingToCopyWithoutAConversion)
{
    // True only when both step tables can be copied, judged on a new menu each time.
    const auto copyEnabled = [this] {
        const HMENU menu = window->createOutputMenu();
        const bool enabled =
            entryOf(menu, Form1::idCopyProgramSteps).enabled && entryOf(menu, Form1::idCopyTextbookSteps).enabled;
        DestroyMenu(menu);
        return enabled;
    };
    EXPECT_FALSE(copyEnabled()); // after converting the empty box, as at start
    convert(u"a$b");
    // A conversion that ended in an error still has steps to show, so its table can be copied.
    EXPECT_TRUE(copyEnabled());
    click(); // the box was emptied
    EXPECT_FALSE(copyEnabled());
}

struct CopyCase {
    const char *behaviour;
    int command;
    // Whole lines of the plain text, without their line ends; an empty one stands for a blank
    // line.
    std::vector<std::u16string> lines;
    // Pieces that must occur somewhere in the HTML, compared as UTF-8 bytes.
    std::vector<std::string> htmlParts;
};

void PrintTo(const CopyCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class Win32StepCopy : public Win32Window, public ::testing::WithParamInterface<CopyCase> {};

// Sends the menu's command to the form and reads both formats back from the one copy.
TEST_P(Win32StepCopy, PutsTheTableOnTheClipboardAsTextAndHtml)
{
    const CopyCase &c = GetParam();
    convert(u"a-b+c");
    type(u"a-b+c*z"); // the table is of what was converted
    SendMessageW(form, WM_COMMAND, static_cast<WPARAM>(c.command), 0);

    const std::u16string text = clipboardText(form);
    // The line end after the last line also lets the search below find that line, as it looks for
    // a line end on both sides.
    EXPECT_TRUE(text.ends_with(u"\r\n"));
    for (const std::u16string &line : c.lines)
        EXPECT_NE(text.find(u"\r\n" + line + u"\r\n"), std::u16string::npos) << toUtf8ForDisplay(line);
    // With CR LF even a blank line has a CR between its two LFs, so two LFs in a row mean a bare
    // LF.
    EXPECT_EQ(text.find(u"\n\n"), std::u16string::npos) << "every line ends in CR LF";

    const std::string html = clipboardHtml(form);
    for (const std::string &part : c.htmlParts)
        EXPECT_NE(html.find(part), std::string::npos) << part;
}

// Step 4 is where the methods part. This program stacks the + above the -, giving #-+ and in the
// end abc+-; the textbook takes the - off first, giving #+ and ab-c+. With 5, 2 and 1 for a, b and
// c the first form is worth 5-(2+1)=2 and the second (5-2)+1=4.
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
    // Returns once the helper has signalled, or after 10 seconds without a signal. Check started
    // before relying on a busy clipboard.
    explicit ClipboardHolder(DWORD milliseconds)
    {
        // The process number keeps test runs going on at the same time from signalling each other.
        const std::wstring eventName = L"infix2postfix-test-clipboard-held-" + std::to_wstring(GetCurrentProcessId());
        // Created before the helper starts, so the name exists when the helper looks for it. It
        // stays signalled once set, so a signal given before the wait begins is not lost.
        const HANDLE held = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring helper(path, length);
        helper = helper.substr(0, helper.find_last_of(L"\\/") + 1) + L"hold_clipboard.exe";
        // The path is quoted because its folder may contain spaces.
        std::wstring commandLine = L"\"" + helper + L"\" " + std::to_wstring(milliseconds) + L" " + eventName;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        // The command line is passed as a writable buffer because CreateProcessW may change it. If
        // the process does not start, the wait is skipped and started stays false.
        started = CreateProcessW(helper.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &process) &&
                  WaitForSingleObject(held, 10000) == WAIT_OBJECT_0;
        CloseHandle(held);
    }
    // Waits for the helper to end, so that after the holder's scope the clipboard is free for the
    // next step of the test.
    ~ClipboardHolder()
    {
        if (process.hProcess) {
            WaitForSingleObject(process.hProcess, 20000);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
    }
    // A copy would close the same process handles a second time.
    ClipboardHolder(const ClipboardHolder &) = delete;
    ClipboardHolder &operator=(const ClipboardHolder &) = delete;

    bool started = false;

private:
    // Zeroed from the start, which is how the destructor knows that no process was started.
    PROCESS_INFORMATION process{};
};

// A copy is tried again while another program holds the clipboard, and the
// window keeps answering meanwhile; one that never gets it says so, and the
// next copy puts the conversion's own message back.
TEST_F(Win32Window, ACopyWaitsForABusyClipboardAndSaysSoWhenItStaysBusy)
{
    convert(u"a b"); // with a message of its own, which a failed copy covers and the next copy brings back
    setClipboardText(form, u"before");
    const std::u16string table = copyStepTable(u"a b", StepMethod::Program, LineEnd::CrLf).plainText;
    constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
    // Events of this kind of hook arrive through the message loop, so they are recorded only while
    // the test pumps messages. The hook is limited to this process.
    const HWINEVENTHOOK hook = SetWinEventHook(liveRegionChanged, liveRegionChanged, nullptr, recordLiveRegionChange,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    {
        // Busy for half a second: the copy lands once the clipboard is free.
        ClipboardHolder holder(500);
        ASSERT_TRUE(holder.started);
        liveRegionChanges.clear();
        SendMessageW(form, WM_COMMAND, Form1::idCopyProgramSteps, 0);
        // The command has returned while the holder still has the clipboard: the copy waits
        // without blocking the window.
        EXPECT_EQ(clipboardText(form), u"(clipboard busy)");
        // Meanwhile the window converts.
        convert(u"a b");
        EXPECT_EQ(textOf(TH), u"b");
        // Pumping lets the waiting copy try again. The conversion in between did not cancel it.
        EXPECT_TRUE(pumpUntil([&] { return clipboardText(form) == table; }));
        EXPECT_EQ(textOf(message), error);
    }
    {
        // Busy for longer than the copy waits: it fails and says so.
        ClipboardHolder holder(2500);
        ASSERT_TRUE(holder.started);
        pumpUntil([] { return false; }, 100); // the conversion's announcement
        // Cleared after the pumping, so that what is recorded from here on belongs to the failed
        // copy alone.
        liveRegionChanges.clear();
        SendMessageW(form, WM_COMMAND, Form1::idCopyTextbookSteps, 0);
        EXPECT_TRUE(pumpUntil([&] { return textOf(message) == u"复制失败！！"; }, 2000));
        EXPECT_EQ(tipText(message), copyFailureNotice(CopyFailure::ClipboardBusy).reason.plainText);
        // The live region event is expected only where the window does not raise notifications for
        // its announcements. There it must come exactly once, from message.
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
    // Checked without pumping: with the clipboard free the copy is done before the command
    // returns.
    EXPECT_EQ(clipboardText(form), table);
    EXPECT_EQ(textOf(message), error);
    // The tip has to change back with the message, or it would still explain the failed copy.
    EXPECT_EQ(tipText(message), convertAction(u"a b").reason.plainText);
}

// The quiz's 复制成绩 waits out another program's hold on the clipboard as
// every other copy does, the quiz answering meanwhile; one that never
// gets it says so in the note, under what the note said.
TEST_F(Win32Walk, TheQuizsResultCopyWaitsForABusyClipboardAndSaysSoWhenItStaysBusy)
{
    convert(u"a-b+c*d");
    SendMessageW(form, WM_COMMAND, Form1::idQuiz, 0);
    LearningWindow *walk = window->learningWindow();
    ASSERT_TRUE(walk);
    const HWND note = part(walk, QuizControls::idNote), copy = part(walk, QuizControls::idCopyResult);
    const std::u16string graded = textOf(note);
    const QuizResultRow row = quizResultRow(walk->quiz().session());
    setClipboardText(form, u"before");
    {
        // Busy for half a second: the copy lands once the clipboard is free.
        ClipboardHolder holder(500);
        ASSERT_TRUE(holder.started);
        SendMessageW(copy, BM_CLICK, 0, 0);
        EXPECT_EQ(clipboardText(form), u"(clipboard busy)");
        EXPECT_EQ(textOf(note), graded) << "nothing said before the copy is made";
        // Meanwhile the quiz answers; the line copied is the one asked for.
        EXPECT_TRUE(press(walk, GetFocus(), '1' + walk->quiz().session().question()->right));
        EXPECT_EQ(textOf(note), u"对");
        EXPECT_TRUE(pumpUntil([&] { return clipboardText(form) == row.plainText; }));
        EXPECT_NE(clipboardHtml(form).find(row.htmlFragment), std::string::npos) << "a spreadsheet's row";
        EXPECT_TRUE(pumpUntil([&] { return textOf(note).ends_with(u"成绩已复制"); }, 500))
            << toUtf8ForDisplay(textOf(note));
    }
    {
        // Busy for longer than the copy waits: it fails and says why.
        ClipboardHolder holder(2500);
        ASSERT_TRUE(holder.started);
        SendMessageW(copy, BM_CLICK, 0, 0);
        const CopyFailureNotice notice = copyFailureNotice(CopyFailure::ClipboardBusy);
        EXPECT_TRUE(
            pumpUntil([&] { return textOf(note).ends_with(notice.message + u"\n" + notice.reason.plainText); }, 2000))
            << toUtf8ForDisplay(textOf(note));
    }
}

// The quiz's 复制试卷, by P while a question waits, or by its button:
// the set 题组 shows as text and as HTML, its key once each question is
// answered or skipped; a held clipboard waited out, or said.
TEST_F(Win32Walk, TheQuizCopiesTheSetOnPaperItsKeyOnceTheSetIsDoneWaitingOutAHeldClipboard)
{
    convert(u"a-b+c*d");
    SendMessageW(form, WM_COMMAND, Form1::idQuiz, 0);
    LearningWindow *walk = window->learningWindow();
    ASSERT_TRUE(walk);
    const HWND note = part(walk, QuizControls::idNote), copy = part(walk, QuizControls::idCopySheet);
    ASSERT_TRUE(copy);
    EXPECT_EQ(textOf(copy), u"复制试卷");
    EXPECT_TRUE(IsWindowVisible(copy));
    const QuizSession &session = walk->quiz().session();
    const auto expectCopied = [&](bool keyShown) {
        const QuizSheet sheet = quizSheet(session.set(), false, keyShown, LineEnd::CrLf);
        EXPECT_TRUE(pumpUntil([&] { return clipboardText(form) == sheet.plainText; }))
            << toUtf8ForDisplay(clipboardText(form));
        EXPECT_NE(clipboardHtml(form).find(sheet.htmlFragment), std::string::npos);
        EXPECT_TRUE(textOf(note).ends_with(u"试卷已复制")) << toUtf8ForDisplay(textOf(note));
    };
    EXPECT_TRUE(press(walk, GetFocus(), 'P'));
    expectCopied(false);
    EXPECT_TRUE(session.waits()) << "copying answers nothing";
    EXPECT_TRUE(session.records().empty());
    for (int i = 0; i < 9; ++i) {
        press(walk, GetFocus(), VK_RIGHT); // skipped
        press(walk, GetFocus(), VK_RIGHT);
    }
    SendMessageW(copy, BM_CLICK, 0, 0);
    expectCopied(false);
    EXPECT_TRUE(press(walk, GetFocus(), 'A'));
    setClipboardText(form, u"before");
    {
        // Busy for half a second: the set lands, with its key, once the
        // clipboard is free.
        ClipboardHolder holder(500);
        ASSERT_TRUE(holder.started);
        SendMessageW(copy, BM_CLICK, 0, 0);
        EXPECT_EQ(clipboardText(form), u"(clipboard busy)");
        EXPECT_FALSE(textOf(note).ends_with(u"试卷已复制")) << "nothing said before the copy is made";
        expectCopied(true);
    }
    {
        // Busy for longer than the copy waits: it fails and says why.
        ClipboardHolder holder(2500);
        ASSERT_TRUE(holder.started);
        EXPECT_TRUE(press(walk, GetFocus(), 'P'));
        const CopyFailureNotice notice = copyFailureNotice(CopyFailure::ClipboardBusy);
        EXPECT_TRUE(
            pumpUntil([&] { return textOf(note).ends_with(notice.message + u"\n" + notice.reason.plainText); }, 2000))
            << toUtf8ForDisplay(textOf(note));
    }
}

TEST(HtmlClipboardFormat, OffsetsPointAtTheDocumentAndTheFragment)
{
    const std::string fragment = "<table><caption>中缀表达式</caption></table>";
    const std::string data = htmlClipboardFormat(fragment);
    // Reads the ten digits after a header name as a decimal number; leading zeros do not matter. A
    // missing name gives npos.
    const auto offset = [&data](const std::string &name) {
        const std::size_t at = data.find(name + ":");
        return at == std::string::npos ? std::string::npos : std::stoul(data.substr(at + name.size() + 1, 10));
    };
    EXPECT_EQ(data.rfind("Version:0.9\r\n", 0), 0u);
    EXPECT_EQ(data.substr(offset("StartHTML"), 6), "<html>");
    // The offsets count bytes from the start of the data, header included, so the end of the
    // document is the size of the whole.
    EXPECT_EQ(offset("EndHTML"), data.size());
    // Bytes and characters differ here: the five Chinese characters take 15 bytes in UTF-8, so the
    // fragment is 49 bytes long but only 39 characters. Offsets counted in characters would cut it
    // short.
    EXPECT_EQ(data.substr(offset("StartFragment"), offset("EndFragment") - offset("StartFragment")), fragment);
    EXPECT_NE(data.find("<meta charset=\"utf-8\">"), std::string::npos);
}

// The picture on the clipboard as CF_DIB: its size, and each pixel's
// colour counted from the top.
struct ClipboardPicture {
    int width = 0, height = 0, bitCount = 0;
    std::vector<unsigned char> rows; // bottom first, as the DIB stores them
    COLORREF at(int x, int y) const
    {
        const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        const unsigned char *p = rows.data() + static_cast<std::size_t>(height - 1 - y) * row + 3 * x;
        return RGB(p[2], p[1], p[0]);
    }
};

ClipboardPicture clipboardPicture(HWND owner)
{
    ClipboardPicture picture;
    if (!OpenClipboard(owner))
        return picture;
    if (const HANDLE data = GetClipboardData(CF_DIB)) {
        const auto *header = static_cast<const BITMAPINFOHEADER *>(GlobalLock(data));
        picture.width = header->biWidth;
        picture.height = header->biHeight;
        picture.bitCount = header->biBitCount;
        const auto *bits = reinterpret_cast<const unsigned char *>(header) + header->biSize;
        const std::size_t size = GlobalSize(data) - header->biSize;
        picture.rows.assign(bits, bits + size);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return picture;
}

// The same picture as a PNG file, where office programs look first.
std::string clipboardPng(HWND owner)
{
    std::string png;
    if (!OpenClipboard(owner))
        return "(clipboard busy)";
    if (const HANDLE data = GetClipboardData(RegisterClipboardFormatW(L"PNG"))) {
        png.assign(static_cast<const char *>(GlobalLock(data)), GlobalSize(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return png;
}

// The picture at 192 dots per inch, on white, something drawn in each
// column's stack place.
void expectTheStepsPicture(const ClipboardPicture &picture)
{
    const auto px = [](int twips) { return layout::toPixels(twips, pictureDotsPerInch); };
    ASSERT_EQ(picture.width, px(layout::walk::picture.width));
    ASSERT_EQ(picture.height, px(layout::walk::picture.height));
    ASSERT_EQ(picture.bitCount, 24);
    ASSERT_GE(picture.rows.size(), (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4 * picture.height);
    const COLORREF white = RGB(255, 255, 255);
    for (const auto &[x, y] : {std::pair{0, 0}, std::pair{picture.width - 1, 0}, std::pair{0, picture.height - 1},
                               std::pair{picture.width - 1, picture.height - 1}})
        EXPECT_EQ(picture.at(x, y), white) << x << "," << y;
    for (const int column : {layout::walk::programColumn, layout::walk::textbookColumn}) {
        const int left = px(column - layout::walk::picture.left);
        const int top = px(layout::walk::stack.top - layout::walk::picture.top);
        int drawn = 0;
        for (int y = top; y < top + px(layout::walk::stack.height); y += 2)
            for (int x = left; x < left + px(layout::walk::columnWidth); x += 2)
                drawn += picture.at(x, y) != white;
        EXPECT_GT(drawn, 200) << column;
    }
}

class Win32PictureCopy : public Win32Walk, public ::testing::WithParamInterface<const char *> {};

// 复制图片 and Ctrl+C put the step shown on the clipboard as a picture, and
// say so under the step's note.
TEST_P(Win32PictureCopy, PutsTheStepShownOnTheClipboard)
{
    LearningWindow *walk = open(u"(a+b)*c");
    ASSERT_TRUE(walk);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
    const HWND button = part(walk, StepWalkView::idCopyPicture);
    ASSERT_TRUE(button && IsWindowVisible(button));
    EXPECT_EQ(textOf(button), u"复制图片");
    setClipboardText(form, u"before");
    if (std::string_view(GetParam()) == "button") {
        SendMessageW(button, BM_CLICK, 0, 0);
    } else {
        std::array<BYTE, 256> state{};
        GetKeyboardState(state.data());
        std::array<BYTE, 256> control = state;
        control[VK_CONTROL] = 0x80;
        SetKeyboardState(control.data());
        EXPECT_TRUE(press(walk, GetFocus(), 'C'));
        SetKeyboardState(state.data());
    }
    expectTheStepsPicture(clipboardPicture(form));
    EXPECT_EQ(clipboardPng(form).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_TRUE(textOf(part(walk, StepStage::idNote)).ends_with(u"图片已复制"));
}

INSTANTIATE_TEST_SUITE_P(Table, Win32PictureCopy, ::testing::Values("button", "ctrl_c"),
                         [](const auto &row) { return std::string(row.param); });

// The picture waits out another program's hold on the clipboard, the walk
// moving meanwhile; one that never gets it says why under the note.
TEST_F(Win32Walk, ThePictureCopyWaitsForABusyClipboardAndSaysSoWhenItStaysBusy)
{
    LearningWindow *walk = open(u"(a+b)*c");
    ASSERT_TRUE(walk);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(press(walk, GetFocus(), VK_RIGHT));
    const HWND copy = part(walk, StepWalkView::idCopyPicture), note = part(walk, StepStage::idNote);
    setClipboardText(form, u"before");
    {
        ClipboardHolder holder(500);
        ASSERT_TRUE(holder.started);
        SendMessageW(copy, BM_CLICK, 0, 0);
        EXPECT_EQ(clipboardPicture(form).width, 0);
        EXPECT_FALSE(textOf(note).ends_with(u"图片已复制")) << "nothing said before the copy is made";
        EXPECT_TRUE(pumpUntil([&] { return clipboardPicture(form).width > 0; }));
        EXPECT_TRUE(pumpUntil([&] { return textOf(note).ends_with(u"图片已复制"); }, 500));
        expectTheStepsPicture(clipboardPicture(form));
    }
    {
        ClipboardHolder holder(2500);
        ASSERT_TRUE(holder.started);
        SendMessageW(copy, BM_CLICK, 0, 0);
        const CopyFailureNotice notice = copyFailureNotice(CopyFailure::ClipboardBusy);
        EXPECT_TRUE(pumpUntil([&] { return textOf(note).ends_with(notice.message + notice.reason.plainText); }, 2000))
            << toUtf8ForDisplay(textOf(note));
    }
}

} // namespace
