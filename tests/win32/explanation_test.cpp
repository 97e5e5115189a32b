// The explanations in the boxes' tooltips.

#include "tests/win32/main_window_fixture.h"

namespace {

TEST_F(Win32Window, TooltipsCarryThePlainTextExplanations)
{
    convert(u"(a+b)*c");
    const ConvertOutcome expected = convertAction(u"(a+b)*c");
    const std::u16string steps = tipText(TH);
    EXPECT_EQ(steps, expected.steps.plainText);
    EXPECT_NE(steps.find(u"步骤 5：读入 )"), std::u16string::npos);
    EXPECT_NE(steps.find(u"结果：相同，每一步的输出和运算符栈都一样"), std::u16string::npos);
    EXPECT_EQ(tipText(message), u"");

    convert(u"a b");
    EXPECT_EQ(tipText(message), u"第 2 个字符“空格”不是字母、数字或运算符");
    // "&" and tabs survive: the tooltip takes no prefixes.
    EXPECT_TRUE(GetWindowLongPtrW(window->tooltipHandle(), GWL_STYLE) & TTS_NOPREFIX);
    convert(u"a&b");
    EXPECT_EQ(tipText(message), u"第 2 个字符“&”不是字母、数字或运算符");
    // A Chinese input method's full-width twin is named, with the character to type.
    convert(u"a＋b");
    EXPECT_EQ(tipText(message), u"第 2 个字符“＋”是全角字符，请换成半角的“+”（切换到英文输入）");

    // With nothing converted, TH's menu is named alone; after a
    // conversion, last.
    EXPECT_EQ(steps.substr(steps.rfind(u'\n') + 1),
              u"右键本框（或按 Shift+F10、长按）：复制步骤表、逐步演示、练习、测验");
    convert(u"");
    EXPECT_EQ(tipText(TH), u"右键本框（或按 Shift+F10、长按）：复制步骤表、逐步演示、练习、测验");
    EXPECT_EQ(tipText(message), u"");
}

TEST_F(Win32Window, THsMenuIsNamedBeforeTheFirstConversion)
{
    EXPECT_EQ(tipText(TH), u"右键本框（或按 Shift+F10、长按）：复制步骤表、逐步演示、练习、测验");
}

TEST_F(Win32Window, TheShownStepTooltipIsSizedForItsTable)
{
    convert(u"a+(b)*c-d");
    const HWND tip = window->tooltipHandle();
    RECT th;
    GetWindowRect(TH, &th);
    // The pointer comes to rest on TH.
    const POINT centre{(th.left + th.right) / 2, (th.top + th.bottom) / 2};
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
    EXPECT_GT(shown.bottom - shown.top, 15 * lineHeight);
    EXPECT_LE(shown.right - shown.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    // WM_GETTEXT on the shown tooltip is what screen readers read.
    wchar_t text[1024] = {};
    GetWindowTextW(tip, text, 1024);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t *>(text)).substr(0, 20),
              convertAction(u"a+(b)*c-d").steps.plainText.substr(0, 20));
    SendMessageW(tip, TTM_POP, 0, 0);
}

} // namespace
