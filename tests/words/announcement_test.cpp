/*
 * Checks the sentences handed to a screen reader after a conversion, an undo and a failed copy,
 * comparing each as a whole with the text expected for it. The conversion rows go through
 * convertAction, so one input covers output, error message and reason together, while spokenBox is
 * also called directly to test a cut that falls inside a surrogate pair. The spoken texts are
 * compared as UTF-8, so that a mismatch prints as readable text.
 */
#include "engine/convert.h"
#include "tests/engine/test_support.h"
#include "words/announcement.h"
#include "words/convert/convert_action.h"
#include "words/explain/copy_failure.h"
#include "words/explain/step_table.h"
#include "words/layout.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a screen reader says after converting a text.
struct SpokenCase {
    const char *behaviour;
    std::u16string input;
    std::u16string said;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpokenCase.
void PrintTo(const SpokenCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class Spoken : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(Spoken, AfterConverting)
{
    EXPECT_EQ(toUtf8(convertAction(GetParam().input).announcement), toUtf8(GetParam().said));
}

// 10 + 21 + 10 = 41 characters, one more than the row of forty that is spoken whole, so the two
// rows hold the limit from both sides.
const std::u16string ends = u"abcdefghij" + std::u16string(21, u'x') + u"0123456789";

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Spoken,
    ::testing::ValuesIn(std::vector<SpokenCase>{
        {"the output with the box's name", u"(a+b)*c", u"后缀表达式 ab+c*"},
        {"an empty output in words", u"", u"后缀表达式为空"},
        {"forty characters whole", std::u16string(40, u'a'), u"后缀表达式 " + std::u16string(40, u'a')},
        {"a longer output by its ends and length", ends, u"后缀表达式共 41 个字符，开头 abcdefghij，结尾 0123456789"},
        {"an invalid character with the message and the space named", u"a b",
         u"后缀表达式 b。输入错误！！ 第 2 个字符“空格”不是字母、数字或运算符"},
        {"a full stack with the output so far and the limit", u"ab+" + std::u16string(20, u'(') + u"c",
         u"后缀表达式 ab。栈已满！！ " + failureReason(ConversionFailure::StackFull)},
        {"a text too long", std::u16string(maxInputLength + 1, u'a'),
         u"后缀表达式为空。输入过长！！ " + failureReason(ConversionFailure::InputTooLong)},
    }),
    [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST(SpokenBox, KeepsASurrogatePairWholeAtEitherCut)
{
    const std::u16string smile = u"\U0001F600";
    // 9 + 2 + 30 + 2 + 9 = 52 UTF-16 units, which is the count spoken. The tenth unit from the
    // front is a high surrogate and the tenth from the end a low one, so ten units at either end
    // would split a pair; nine letters are left.
    const std::u16string text = std::u16string(9, u'a') + smile + std::u16string(30, u'b') + smile + u"ccccccccc";
    EXPECT_EQ(toUtf8(spokenBox(u"框", text)), toUtf8(u"框共 52 个字符，开头 aaaaaaaaa，结尾 ccccccccc"));
}

TEST(UndoAnnouncement, SaysWhatCameBack)
{
    EXPECT_EQ(toUtf8(undoAnnouncement(u"a b")), toUtf8(u"撤销：中缀表达式 a b"));
    EXPECT_EQ(toUtf8(undoAnnouncement(u"")), toUtf8(u"撤销：中缀表达式为空"));
}

// A copy that did not reach the clipboard: the label says so in words that
// fit it, and a screen reader hears the label and why.
struct CopyFailureCase {
    const char *behaviour;
    CopyFailure failure;
    std::u16string said;
};

void PrintTo(const CopyFailureCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class CopyFailureSpoken : public ::testing::TestWithParam<CopyFailureCase> {};

TEST_P(CopyFailureSpoken, SaysTheCopyFailedAndWhy)
{
    const CopyFailureNotice notice = copyFailureNotice(GetParam().failure);
    EXPECT_EQ(toUtf8(notice.announcement), toUtf8(GetParam().said));
    EXPECT_NE(notice.message.find(u"复制"), std::u16string::npos);
    // The announcement is the label, one separator and the reason: 复制失败！！ takes six units, so the
    // reason starts at index 7.
    EXPECT_EQ(notice.reason.plainText, GetParam().said.substr(notice.message.size() + 1));
    // One em per character: the label is as wide as the layout made it.
    const double fontPixels = layout::fontPoints * 96 / 72;
    // Points are 1/72 inch and the width is taken at 96 dpi: a 9-point font, for example, makes 12
    // pixels a character, 72 for a label of six.
    EXPECT_LE(static_cast<double>(notice.message.size()) * fontPixels, layout::toPixels(layout::message.width, 96));
}

INSTANTIATE_TEST_SUITE_P(Failures, CopyFailureSpoken,
                         ::testing::ValuesIn(std::vector<CopyFailureCase>{
                             {"another program holds the clipboard", CopyFailure::ClipboardBusy,
                              u"复制失败！！ 剪贴板正被其他程序使用，没有复制上，请稍后再试"},
                             {"the system refuses the data", CopyFailure::ClipboardRefused,
                              u"复制失败！！ 系统没有接受要复制的内容，请再试一次"},
                             {"the browser refuses the page", CopyFailure::BrowserRefused,
                              u"复制失败！！ 浏览器不允许本页写入剪贴板，剪贴板未改变"},
                         }),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

} // namespace
