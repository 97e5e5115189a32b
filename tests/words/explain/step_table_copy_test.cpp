/*
 * Copies the step table of a text in both forms, plain text and HTML, and reads each back with the
 * small parsers below. The plain text is checked against the row's expected values, and the HTML
 * is then checked cell by cell against the plain text, so expected cells are written only once.
 * Every row runs with both line ends. Separate tests cover the escaping of markup and the
 * shortening of the text in the caption.
 */
#include "tests/engine/test_support.h"
#include "words/explain/step_table_copy.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::u16string>;

// The plain text read back as a spreadsheet would: the caption, then rows
// of tab-separated cells up to the first empty line, then the lines after.
struct PlainTable {
    std::u16string caption;
    std::vector<Cells> rows; // the header first
    std::vector<std::u16string> after;
};

// The newline must be the one the copy was made with, since lines are split on exactly that
// string.
PlainTable readPlain(std::u16string_view text, std::u16string_view newline)
{
    std::vector<std::u16string> lines = split(text, newline);
    // Splitting a text that ends with a line end leaves one empty piece at the back. It is checked
    // and dropped, or it would count as a line after the table.
    EXPECT_TRUE(lines.back().empty()) << "the text ends with a line end";
    lines.pop_back();
    PlainTable table;
    table.caption = lines.front();
    std::size_t i = 1;
    // The header goes in as row 0, so that rows[n] is step n.
    for (; i < lines.size() && !lines[i].empty(); ++i)
        table.rows.push_back(split(lines[i], u"\t"));
    // The step past i skips the empty line. Where there was none, i is already at the end, the
    // loop does not run and after stays empty.
    for (++i; i < lines.size(); ++i)
        table.after.push_back(lines[i]);
    return table;
}

std::string unescape(std::string s)
{
    // The ampersand comes last: were it first, "&amp;lt;" would become "&lt;" and then "<", though
    // the text it stands for is "&lt;".
    for (const auto &[entity, character] :
         {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
        for (std::size_t at; (at = s.find(entity)) != std::string::npos;)
            s.replace(at, std::string(entity).size(), character);
    return s;
}

// Every element's text between <tag> and </tag>, in order.
std::vector<std::string> elements(const std::string &html, const std::string &tag)
{
    // Only a tag without attributes matches, bracket included, so asking for "th" does not find
    // "<thead>". Cells, whose tags may carry attributes, are read by tableCells instead.
    std::vector<std::string> found;
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    for (std::size_t at = 0; (at = html.find(open, at)) != std::string::npos;) {
        const std::size_t end = html.find(close, at);
        found.push_back(html.substr(at + open.size(), end - at - open.size()));
        at = end;
    }
    return found;
}

// Every <td>'s opening tag and text, in order.
struct HtmlCell {
    std::string opening;
    std::string text;
};

// Looks for "<td" without the closing bracket so that attributes may follow, and keeps the whole
// opening tag for the caller to compare: "<td>5</td>" gives "<td>" and "5". The first ">" is taken
// as the tag's end, so no attribute value may hold one.
std::vector<HtmlCell> tableCells(const std::string &html)
{
    std::vector<HtmlCell> found;
    for (std::size_t at = 0; (at = html.find("<td", at)) != std::string::npos;) {
        const std::size_t textStart = html.find('>', at) + 1;
        const std::size_t end = html.find("</td>", textStart);
        found.push_back({html.substr(at, textStart - at), html.substr(textStart, end - textStart)});
        at = end;
    }
    return found;
}

// Only one row of the table is spelled out in full, the one that shows the behaviour; the rest is
// held by the step count, the last output and the checks made on every row.
struct Case {
    const char *behaviour;
    std::u16string text;
    StepMethod method;
    // Rows below the header: one for each character read, plus one for the end if the conversion
    // gets there. "(a+b)*c" has 7 characters and so 8 steps, while the textbook's "a+b)" stops at
    // its fourth character and has 4.
    std::size_t steps;
    std::size_t checkedRow; // 1-based step whose cells are given
    // In column order: step, character read, action, operator stack, output.
    Cells checkedCells;
    std::u16string lastOutput;
    bool comparison;        // the comparison lines follow the table
    std::u16string reading; // the last line after it, what the forms read back as; none where empty
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.text) << "]";
}

// With the row for the end this makes 32,768 steps.
const std::u16string longest(32767, u'x');
// A long stack or output cell shows its last forty characters after an ellipsis.
const std::u16string lastForty = u"…" + std::u16string(40, u'x');

// 32,767 operands and no operator: every one is left on the stack.
std::u16string longestVerdict(std::u16string_view method)
{
    // Both methods leave the same operands here, so one verdict serves both and only the method's
    // name differs.
    return std::u16string(method) + u"的后缀式 " + lastForty +
           u" 读完后栈中剩 32767 项（x、x、x、x、x、…），不是一个表达式";
}

// The comparison lines are expected only for the program's method, and there only where the text
// has no invalid character. The reading is empty where the textbook's method stops early, as it
// then has no finished postfix form to read back. The two deep rows differ in their limit: the
// program stops at the 21st "(" with 20 on its stack, while the textbook's method takes all 60,
// and its cell is cut to the last forty.
const std::vector<Case> cases = {
    {"program, parentheses",
     u"(a+b)*c",
     StepMethod::Program,
     8,
     5,
     {u"5", u")", u"优先级低于栈顶：出栈到优先级为 0 的项为止，弃去“(”", u"#", u"ab+"},
     u"ab+c*",
     true,
     u"读回：本程序 (a+b)*c；教科书算法 (a+b)*c"},
    {"textbook, parentheses",
     u"(a+b)*c",
     StepMethod::Textbook,
     8,
     5,
     {u"5", u")", u"“)”：出栈到“(”，弃去这对括号", u"#", u"ab+"},
     u"ab+c*",
     false,
     u"读回：教科书算法 (a+b)*c"},
    {"textbook names what it pops before the push",
     u"a-b*c+d",
     StepMethod::Textbook,
     8,
     6,
     {u"6", u"+", u"“*”“-”出栈，“+”入栈", u"#+", u"abc*-"},
     u"abc*-d+",
     false,
     u"读回：教科书算法 a-b*c+d"},
    {"textbook pushes without popping",
     u"a+b*c",
     StepMethod::Textbook,
     6,
     4,
     {u"4", u"*", u"“*”入栈", u"#+*", u"ab"},
     u"abc*+",
     false,
     u"读回：教科书算法 a+b*c"},
    {"textbook ends by popping everything",
     u"a+b*c",
     StepMethod::Textbook,
     6,
     6,
     {u"6", u"（结束）", u"读完：全部出栈", u"#", u"abc*+"},
     u"abc*+",
     false,
     u"读回：教科书算法 a+b*c"},
    {"textbook stops at a ( left open",
     u"a*(b+c",
     StepMethod::Textbook,
     7,
     7,
     {u"7", u"（结束）", u"括号不配对", u"#*(+", u"abc"},
     u"abc",
     false,
     u""},
    {"textbook stops at a stray )",
     u"a+b)",
     StepMethod::Textbook,
     4,
     4,
     {u"4", u")", u"括号不配对", u"#", u"ab+"},
     u"ab+",
     false,
     u""},
    {"program keeps the stray ) rules of its own",
     u"a+b)",
     StepMethod::Program,
     5,
     4,
     {u"4", u")", u"优先级低于栈顶：出栈到优先级为 0 的项为止", u"#", u"ab+"},
     u"ab+",
     true,
     u"读回：本程序 a+b"},
    {"program empties the output at an invalid character, the space named",
     u"a b",
     StepMethod::Program,
     4,
     2,
     {u"2", u"空格", u"不是字母、数字或运算符，清空输出", u"#", u"（清空）"},
     u"b",
     false,
     u"读回：本程序 b"},
    {"textbook stops at an invalid character, the space named",
     u"a b",
     StepMethod::Textbook,
     2,
     2,
     {u"2", u"空格", u"不是字母、数字或运算符", u"#", u"a"},
     u"a",
     false,
     u""},
    {"program names a full-width twin and the character to type instead",
     u"a＋b",
     StepMethod::Program,
     4,
     2,
     {u"2", u"＋", u"是全角字符，请换成半角的“+”（切换到英文输入），清空输出", u"#", u"（清空）"},
     u"b",
     false,
     u"读回：本程序 b"},
    {"textbook stops at a full-width twin, naming it the same way",
     u"a＋b",
     StepMethod::Textbook,
     2,
     2,
     {u"2", u"＋", u"是全角字符，请换成半角的“+”（切换到英文输入）", u"#", u"a"},
     u"a",
     false,
     u""},
    {"a tab is read by its code",
     u"a\t",
     StepMethod::Program,
     3,
     2,
     {u"2", u"U+0009", u"不是字母、数字或运算符，清空输出", u"#", u"（清空）"},
     u"",
     false,
     u"读回：本程序的后缀式为空"},
    {"program stops when the stack is full",
     std::u16string(21, u'(') + u"a",
     StepMethod::Program,
     21,
     21,
     {u"21", u"(", u"运算符栈已满：最多只能有 20 个未处理的运算符和括号，转换停止", u"#" + std::u16string(20, u'('),
      u""},
     u"",
     true,
     u"读回：本程序的后缀式为空"},
    {"textbook's stack has no limit",
     std::u16string(60, u'(') + u"a" + std::u16string(60, u')'),
     StepMethod::Textbook,
     122,
     60,
     {u"60", u"(", u"“(”入栈", u"…" + std::u16string(40, u'('), u""},
     u"a",
     false,
     u"读回：教科书算法 a"},
    {"program, every step of the longest text",
     longest,
     StepMethod::Program,
     32768,
     32768,
     {u"32768", u"（结束）", u"读完：出栈到优先级为 0 的项为止", u"#", lastForty},
     lastForty,
     true,
     u"读回：" + longestVerdict(u"本程序") + u"；" + longestVerdict(u"教科书算法")},
    {"textbook, every step of the longest text",
     longest,
     StepMethod::Textbook,
     32768,
     32767,
     {u"32767", u"x", u"操作数，直接输出", u"#", lastForty},
     lastForty,
     false,
     u"读回：" + longestVerdict(u"教科书算法")},
};

class StepTableCopyTable : public ::testing::TestWithParam<Case> {};

TEST_P(StepTableCopyTable, HoldsEveryStepInBothForms)
{
    const Case &c = GetParam();
    // The line end may change only how lines are separated, so the same expectations are run for
    // both.
    for (const LineEnd lineEnd : {LineEnd::Lf, LineEnd::CrLf}) {
        const StepTableCopy copy = copyStepTable(c.text, c.method, lineEnd);
        const PlainTable plain = readPlain(copy.plainText, lineEnd == LineEnd::CrLf ? u"\r\n" : u"\n");

        EXPECT_EQ(plain.caption, stepTableCaption(c.text, c.method));
        // One more than the steps, for the header. It must hold before checkedRow is used as an
        // index, so a failure ends the test here.
        ASSERT_EQ(plain.rows.size(), c.steps + 1);
        EXPECT_EQ(plain.rows.front(), (Cells{u"步骤", u"读入", u"动作", u"运算符栈", u"输出"}));
        EXPECT_EQ(plain.rows[c.checkedRow], c.checkedCells);
        EXPECT_EQ(plain.rows.back()[4], c.lastOutput);
        for (std::size_t i = 1; i < plain.rows.size(); ++i) {
            ASSERT_EQ(plain.rows[i].size(), 5u) << "row " << i;
            EXPECT_EQ(plain.rows[i][0], decimal(static_cast<std::int64_t>(i)));
            // The stack is written from its bottom mark "#". A cell cut to its last forty
            // characters has lost that mark and begins with the ellipsis instead.
            const std::u16string &stack = plain.rows[i][3];
            EXPECT_TRUE(stack.starts_with(u"#") || stack.starts_with(u"…")) << "row " << i;
        }
        if (c.comparison) {
            ASSERT_FALSE(plain.after.empty());
            EXPECT_TRUE(plain.after.front().starts_with(u"本程序："));
        } else {
            // Without a comparison the reading is the only line that may follow the table.
            EXPECT_LE(plain.after.size(), 1u);
        }
        // With no line after the table this compares an empty string, so a reading that is
        // expected but absent still fails.
        EXPECT_EQ(plain.after.empty() ? u"" : plain.after.back(), c.reading);

        // The HTML carries the same caption, cells and lines.
        const std::vector<std::string> captions = elements(copy.html, "caption");
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(unescape(captions.front()), toUtf8(plain.caption));
        const std::vector<std::string> headers = elements(copy.html, "th");
        const std::vector<HtmlCell> cells = tableCells(copy.html);
        ASSERT_EQ(headers.size(), 5u);
        // The headers are th elements and so are not among these cells.
        ASSERT_EQ(cells.size(), 5 * c.steps);
        // Cells come row by row, five to a step: cell 12 is row 1 + 12 / 5 = 3, column 12 % 5 = 2,
        // the action of step 3. The checks are ASSERTs because the longest text has 163,840 cells,
        // and one fault could otherwise be reported for each of them.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ASSERT_EQ(unescape(cells[i].text), toUtf8(plain.rows[1 + i / 5][i % 5])) << "cell " << i;
            // A spreadsheet keeps every cell but the step's number as text.
            ASSERT_EQ(cells[i].opening, i % 5 == 0 ? "<td>" : spreadsheetTextCell) << "cell " << i;
        }
        // The counts must agree before the lines are compared by index.
        const std::vector<std::string> paragraphs = elements(copy.html, "p");
        ASSERT_EQ(paragraphs.size(), plain.after.size());
        for (std::size_t i = 0; i < paragraphs.size(); ++i)
            EXPECT_EQ(unescape(paragraphs[i]), toUtf8(plain.after[i]));
    }
}

// The behaviour, not the text, makes the test's name, because several rows share a text.
INSTANTIATE_TEST_SUITE_P(Texts, StepTableCopyTable, ::testing::ValuesIn(cases),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST(StepTableCopy, EscapesWhatHtmlWouldReadAsMarkup)
{
    // The text holds all four characters that are escaped. The caption shows them together, while
    // in the table each is read alone, so the "<" has a cell to itself.
    const StepTableCopy copy = copyStepTable(u"a<b&\"c>", StepMethod::Program, LineEnd::Lf);
    EXPECT_NE(copy.html.find("<caption>中缀表达式 a&lt;b&amp;&quot;c&gt; 的转换步骤（本程序）</caption>"),
              std::string::npos);
    EXPECT_NE(copy.html.find(std::string(spreadsheetTextCell) + "&lt;</td>"), std::string::npos);
    // The same cell must not be there unescaped as well.
    EXPECT_EQ(copy.html.find(std::string(spreadsheetTextCell) + "<</td>"), std::string::npos);
    // The plain text is no markup, so there the characters stay as they are.
    EXPECT_NE(copy.plainText.find(u"中缀表达式 a<b&\"c> 的转换步骤（本程序）"), std::u16string::npos);
    // The document around the table declares its encoding, without which the Chinese text could be
    // read wrongly.
    EXPECT_NE(htmlDocument(copy.html).find("<meta charset=\"utf-8\">"), std::string::npos);
}

// Here shown is only the part of the caption that stands for the text; the words around it are
// added by the test.
struct CaptionCase {
    const char *behaviour;
    std::u16string text;
    std::u16string shown;
};

void PrintTo(const CaptionCase &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.text) << "]";
}

class Caption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, ShowsTheTextReadablyAndAtMostFortyCharacters)
{
    EXPECT_EQ(stepTableCaption(GetParam().text, StepMethod::Textbook),
              u"中缀表达式 " + GetParam().shown + u" 的转换步骤（教科书算法）");
}

// The limit counts UTF-16 units of the text, before hidden characters are replaced by their codes.
// After 39 letters a surrogate pair would fill units 40 and 41, so the cut falls before it, at 39.
// After 38 letters the pair ends exactly at 40 and is kept, shown as two codes, and only the b is
// cut. What is shown can therefore be longer than forty characters.
INSTANTIATE_TEST_SUITE_P(Texts, Caption,
                         ::testing::ValuesIn(std::vector<CaptionCase>{
                             {"short text whole", u"(a+b)*c", u"(a+b)*c"},
                             {"forty characters whole", std::u16string(40, u'a'), std::u16string(40, u'a')},
                             {"longer cut at forty", std::u16string(41, u'a'), std::u16string(40, u'a') + u"…"},
                             {"hidden characters by their code", u"a\tb\n", u"aU+0009bU+000A"},
                             {"a space within the text stays a space", u"a + b", u"a + b"},
                             {"a surrogate pair is not split", std::u16string(39, u'a') + u"\U0001F600b",
                              std::u16string(39, u'a') + u"…"},
                             {"a whole pair within forty", std::u16string(38, u'a') + u"\U0001F600b",
                              std::u16string(38, u'a') + u"U+D83DU+DE00…"},
                         }),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

} // namespace
