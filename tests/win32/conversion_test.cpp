// The form and its conversion: typing, pasting, the button, Enter and Esc,
// the focus, and the outcome in TH and message.

#include "tests/win32/main_window_fixture.h"

namespace {

// The same cases as the Linux window's.
struct ConversionCase {
    // Also the source of the test's name, so it must differ from row to row.
    const char *behaviour;
    std::u16string input;
    std::u16string output;
    // Empty when the conversion succeeds. When an invalid character and a full stack occur in one
    // text, the full stack is what is reported.
    std::u16string message;
    // An invalid character empties the box, even if the message is about the stack. A full stack
    // alone, or a text that is too long, leaves the input for the user to shorten.
    std::u16string inputAfter;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. It shows the input when a case fails.
void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.input) << "]";
}

// An invalid character clears the output so far but not the operator stack, and reading goes on.
// In a + b the first space drops a, the + is stacked, the second space clears again, and b and the
// stacked + give b+. Both stack full rows bring 21 entries, a + with 20 parentheses or 21
// parentheses; conversion stops there, so the c after them is never output.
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
    click();
    EXPECT_EQ(textOf(TH), c.output);
    EXPECT_EQ(textOf(message), c.message);
    EXPECT_EQ(textOf(TZ), c.inputAfter);
}

// GoogleTest allows only letters, digits and underscores in names, so the descriptions are turned
// into that form first.
INSTANTIATE_TEST_SUITE_P(Table, Win32Conversion, ::testing::ValuesIn(conversions),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

// Each click converts the box's present text afresh, so output and message are replaced and never
// added to.
TEST_F(Win32Window, RepeatedClicksDoNotAccumulateAndAClickAfterAnErrorRemovesTheMessage)
{
    convert(u"a*(b+c)");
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
    convert(u"a + b");
    EXPECT_EQ(textOf(TZ), u"");
    // This works only if the emptying was an edit the box can undo. Setting the text with
    // WM_SETTEXT would clear the undo state and leave nothing to bring back.
    SendMessageW(TZ, EM_UNDO, 0, 0); // what Ctrl+Z sends
    EXPECT_EQ(textOf(TZ), u"a + b");
}

TEST_F(Win32Window, EnterConvertsThroughTheDefaultButtonAndEscDoesNothing)
{
    // The dialog keyboard handling asks the form for its default button with this message; the
    // high word says that the low word really holds an identifier.
    EXPECT_EQ(LOWORD(SendMessageW(form, DM_GETDEFID, 0, 0)), Form1::idCrun);
    EXPECT_EQ(HIWORD(SendMessageW(form, DM_GETDEFID, 0, 0)), DC_HASDEFID);
    type(u"a-b+c");
    EXPECT_TRUE(pressInDialog(form, TZ, VK_RETURN));
    EXPECT_EQ(textOf(TH), u"abc+-");

    // In a dialog Esc becomes a cancel command. The form must neither close nor touch the boxes on
    // receiving it.
    EXPECT_TRUE(pressInDialog(form, TZ, VK_ESCAPE));
    EXPECT_TRUE(IsWindow(form));
    EXPECT_EQ(textOf(TH), u"abc+-");
    EXPECT_EQ(textOf(TZ), u"a-b+c");
}

TEST_F(Win32Window, StartsWithFocusInTheInputTabsInOrderAndGetsItBackOnActivation)
{
    EXPECT_EQ(GetFocus(), TZ);
    EXPECT_EQ(GetNextDlgTabItem(form, TZ, FALSE), TH);
    EXPECT_EQ(GetNextDlgTabItem(form, TH, FALSE), Crun);
    // The order wraps round from the button to the input, passing over message, which is not a tab
    // stop.
    EXPECT_EQ(GetNextDlgTabItem(form, Crun, FALSE), TZ);
    EXPECT_FALSE(GetWindowLongPtrW(message, GWL_STYLE) & WS_TABSTOP);
    // Created in tab order.
    EXPECT_EQ(GetWindow(TZ, GW_HWNDNEXT), TH);
    // The sibling order is what the dialog's tab search follows, so creating the controls in
    // another order would change the Tab key's path.
    EXPECT_EQ(GetWindow(TH, GW_HWNDNEXT), Crun);
    EXPECT_EQ(GetWindow(Crun, GW_HWNDNEXT), message);
    // Dialog handling gives these two identifiers to Enter and Esc, so a control using one would
    // receive their commands.
    for (int id : {Form1::idTZ, Form1::idTH, Form1::idCrun, Form1::idMessage})
        EXPECT_TRUE(id != IDOK && id != IDCANCEL);

    SetFocus(TH);
    // Sent while TH still has the focus, because this is when the form can note which control to
    // return to. The focus is then taken away, so that only the activation can put it back.
    SendMessageW(form, WM_ACTIVATE, WA_INACTIVE, 0);
    SetFocus(nullptr);
    SendMessageW(form, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), TH);
}

TEST_F(Win32Window, OutputIsReadOnlyButSelectableAndCopyable)
{
    convert(u"a+b");
    EXPECT_TRUE(GetWindowLongPtrW(TH, GWL_STYLE) & ES_READONLY);
    // Sent straight to the box, as if typed, to show that the read-only style refuses it.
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
    SendMessageW(TZ, WM_PASTE, 0, 0);
    EXPECT_EQ(GetWindowTextLengthW(TZ), 32767);
    click();
    // 40000 digits were cut to 32767, and that many are still converted: the box's limit and the
    // conversion's meet exactly. The 40000 characters in the table above get past the box and are
    // refused.
    EXPECT_EQ(textOf(TH), std::u16string(32767, u'7'));
    EXPECT_EQ(textOf(message), u"");
}

// Covers what the box itself does to a paste, which setting the text directly does not show.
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

// The expected outcome is worked out from the text kept, not the text pasted: a+b, a line break
// and c leave a+b in the box, which converts to ab+ without a message.
TEST_P(Win32Paste, KeepsWhatTheBoxLetsThroughAndConvertsIt)
{
    const PasteCase &c = GetParam();
    setClipboardText(form, c.pasted);
    SendMessageW(TZ, WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(TZ), c.kept);
    click();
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

} // namespace
