/*
 * Gives the reason a character is rejected and, where one exists, the character to type instead.
 * invalidCharacterReason asks acceptedTwin for the replacement, and acceptedTwin asks the
 * conversion's own classifier, so a full-width form is matched only with an ASCII character the
 * conversion takes.
 */
#include "words/explain/invalid_character.h"

#include "engine/characters.h"
#include "words/explain/character_display.h"

namespace {

// Full-width forms U+FF01-U+FF5E stand for ASCII U+0021-U+007E.
constexpr char16_t fullWidthFirst = u'\uFF01';
constexpr char16_t fullWidthLast = u'\uFF5E';
constexpr char16_t fullWidthOffset = fullWidthFirst - u'!';

constexpr char16_t ideographicSpace = u'\u3000';
constexpr char16_t multiplicationSign = u'\u00D7';
constexpr char16_t divisionSign = u'\u00F7';

constexpr std::u16string_view notTaken = u"不是字母、数字或运算符";

bool taken(char16_t c)
{
    return characters::classify(c).charClass != characters::CharClass::Invalid;
}

} // namespace

std::optional<char16_t> acceptedTwin(char16_t c)
{
    if (c == multiplicationSign)
        return u'*';
    if (c == divisionSign)
        return u'/';
    // The offset is 0xFEE0, so “（” U+FF08 gives “(” U+0028. A full-width form whose ASCII twin is
    // itself invalid gets none.
    if (c >= fullWidthFirst && c <= fullWidthLast && taken(static_cast<char16_t>(c - fullWidthOffset)))
        return static_cast<char16_t>(c - fullWidthOffset);
    return std::nullopt;
}

std::u16string invalidCharacterReason(char16_t c)
{
    // U+3000 lies outside the full-width range, so without this test it would get the general
    // reason.
    if (c == ideographicSpace)
        return u"是全角空格，请删去（式子里不能有空格）";
    const std::optional<char16_t> twin = acceptedTwin(c);
    if (!twin)
        return std::u16string(notTaken);
    if (c == multiplicationSign)
        return u"是乘号，请换成“*”";
    if (c == divisionSign)
        return u"是除号，请换成“/”";
    return u"是全角字符，请换成半角的" + quoted(*twin) + u"（切换到英文输入）";
}
