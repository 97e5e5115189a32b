// The line that names an invalid character tells a full-width twin of an
// accepted character, as a Chinese input method types it, by what it is and
// names the character to type instead; every other invalid character keeps
// the plain reason. (The step tables' rows say the same: see their copies'
// tests.)

#include "words/convert/convert_action.h"
#include "words/explain/invalid_character.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NamedCase {
    const char *behaviour;
    std::u16string input;
    std::u16string reason; // the message's tooltip
};

void PrintTo(const NamedCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class InvalidCharacterNamed : public ::testing::TestWithParam<NamedCase> {};

TEST_P(InvalidCharacterNamed, InTheMessagesTooltipAndWhatIsHeard)
{
    const ConvertOutcome outcome = convertAction(GetParam().input);
    EXPECT_EQ(outcome.message, invalidInputMessage);
    EXPECT_TRUE(outcome.inputCleared);
    EXPECT_EQ(outcome.reason.plainText, GetParam().reason);
    EXPECT_NE(outcome.announcement.find(GetParam().reason), std::u16string::npos) << "heard";
}

INSTANTIATE_TEST_SUITE_P(
    Twins, InvalidCharacterNamed,
    ::testing::Values(
        NamedCase{"a full-width opening parenthesis", u"（a+b)*c",
                  u"第 1 个字符“（”是全角字符，请换成半角的“(”（切换到英文输入）"},
        NamedCase{"a full-width closing parenthesis", u"(a+b）*c",
                  u"第 5 个字符“）”是全角字符，请换成半角的“)”（切换到英文输入）"},
        NamedCase{"full-width plus", u"a＋b", u"第 2 个字符“＋”是全角字符，请换成半角的“+”（切换到英文输入）"},
        NamedCase{"full-width minus", u"a－b", u"第 2 个字符“－”是全角字符，请换成半角的“-”（切换到英文输入）"},
        NamedCase{"full-width asterisk", u"a＊b", u"第 2 个字符“＊”是全角字符，请换成半角的“*”（切换到英文输入）"},
        NamedCase{"full-width solidus", u"a／b", u"第 2 个字符“／”是全角字符，请换成半角的“/”（切换到英文输入）"},
        NamedCase{"full-width percent sign", u"a％b", u"第 2 个字符“％”是全角字符，请换成半角的“%”（切换到英文输入）"},
        NamedCase{"a full-width letter", u"ａ+b", u"第 1 个字符“ａ”是全角字符，请换成半角的“a”（切换到英文输入）"},
        NamedCase{"a full-width capital", u"a+Ｚ", u"第 3 个字符“Ｚ”是全角字符，请换成半角的“Z”（切换到英文输入）"},
        NamedCase{"a full-width digit", u"９-3", u"第 1 个字符“９”是全角字符，请换成半角的“9”（切换到英文输入）"},
        NamedCase{"the multiplication sign", u"a×b", u"第 2 个字符“×”是乘号，请换成“*”"},
        NamedCase{"the division sign", u"a÷b", u"第 2 个字符“÷”是除号，请换成“/”"},
        NamedCase{"the ideographic space", u"a\u3000+b", u"第 2 个字符“U+3000”是全角空格，请删去（式子里不能有空格）"},
        NamedCase{"only the first invalid character is named", u"a$（b", u"第 2 个字符“$”不是字母、数字或运算符"},
        NamedCase{"a full-width twin of an invalid character keeps the plain reason", u"a？b",
                  u"第 2 个字符“？”不是字母、数字或运算符"},
        NamedCase{"the plain space keeps the plain reason", u"a b", u"第 2 个字符“空格”不是字母、数字或运算符"}));

TEST(AcceptedTwin, EdgesOfTheFullWidthBlock)
{
    EXPECT_EQ(acceptedTwin(u'\uFF01'), std::nullopt); // ！ stands for "!", which is not taken
    EXPECT_EQ(acceptedTwin(u'\uFF10'), u'0');
    EXPECT_EQ(acceptedTwin(u'\uFF5A'), u'z');
    EXPECT_EQ(acceptedTwin(u'\uFF5E'), std::nullopt); // ～
    EXPECT_EQ(acceptedTwin(u'\uFF5F'), std::nullopt); // past the block
    EXPECT_EQ(acceptedTwin(u'a'), std::nullopt);      // an accepted character has no twin
}

} // namespace
